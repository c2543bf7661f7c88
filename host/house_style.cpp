/*
 * Paints buttons, panels, glyphs and tags as flat shapes laid one over another, each smaller layer
 * leaving a rim of the one beneath in view. The painting functions keep no state: the caller
 * passes the painter, the rectangle and usually the scale `k`, which turns the constants below
 * into window pixels. Because nothing is outlined as such, the order of the fill calls inside a
 * function is what makes borders, lips and highlights appear. Y grows downwards here, so taking
 * height off a face bares the strip at its bottom.
 */
#include "host/house_style.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace desktop::style {
namespace {

// Line weights and insets at a window 768 pixels tall.
constexpr float kOutlineWidth = 4;
constexpr float kPanelRadius = 28, kPanelEdge = 10;
constexpr float kLip = 7;
constexpr float kGlyphStroke = 0.16f;  // of the glyph's box
constexpr float kTagHeight = 26, kTagWidth = 46, kTagText = 18;
// The RGB of kOutline at alpha 150 of 255, about 59 % opaque.
constexpr eng::Color4 kVeil{0x3B, 0x2A, 0x20, 150};

// There is no clamp: a side shorter than 2 * by comes out negative, so callers pass rectangles
// wider and taller than twice the line.
eng::Rect inset(const eng::Rect& r, float by) {
  return {r.minX() + by, r.minY() + by, r.size.width - 2 * by, r.size.height - 2 * by};
}

// A round-capped stroke from a to b, `width` wide.
void stroke(eng::Painter& p, eng::Vec2 a, eng::Vec2 b, float width, eng::Color4 c) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length = std::hypot(dx, dy);
  // Guards the division by length below; a stroke whose ends coincide draws nothing, not even its
  // caps.
  if (length <= 0) return;
  // Half the width, at right angles to the stroke. From (0,0) to (10,0) at width 4, n is (0,2):
  // the quad spans y -2 to 2, and the caps carry the ends out to x -2 and 12.
  const eng::Vec2 n{-dy / length * width / 2, dx / length * width / 2};
  p.fillPolygon({a + n, b + n, b - n, a - n}, c);
  for (eng::Vec2 end : {a, b})
    p.fillRoundedRect({end.x - width / 2, end.y - width / 2, width, width}, width / 2, c);
}

// Ten points, 36 degrees apart, starting straight up. Even indices are the tips and odd ones the
// inner corners, an order fillStar relies on.
std::vector<eng::Vec2> starPoints(eng::Vec2 centre, float outer, float inner) {
  std::vector<eng::Vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 ? inner : outer;
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    points.push_back({centre.x + r * static_cast<float>(std::cos(a)),
                      centre.y + r * static_cast<float>(std::sin(a))});
  }
  return points;
}

// A five-pointed star: its inner pentagon and a triangle on each side.
void fillStar(eng::Painter& p, const std::vector<eng::Vec2>& points, eng::Color4 c) {
  std::vector<eng::Vec2> pentagon;
  for (int i = 1; i < 10; i += 2) pentagon.push_back(points[i]);
  // The whole star is concave, but this pentagon and the five triangles are each convex.
  p.fillPolygon(pentagon, c);
  // Each tip joins the inner corners beside it. Only tip 0 needs the wrap: (0 + 9) % 10 gives
  // corner 9, with corner 1 on its other side.
  for (int i = 0; i < 10; i += 2)
    p.fillPolygon({points[(i + 9) % 10], points[i], points[i + 1]}, c);
}

}  // namespace

eng::Color4 shade(eng::Color4 c) {
  // Multiplied before dividing, in int, so nothing overflows a byte: 255 gives 1020 / 5 = 204.
  auto darker = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 4 / 5); };
  return {darker(c.r), darker(c.g), darker(c.b), c.a};
}

eng::Color4 muted(eng::Color4 c) {
  auto halfway = [](std::uint8_t v, std::uint8_t to) {
    // The sum is an int and may pass 255 before it is halved: 92 towards the cream's green 246
    // gives 338 / 2 = 169.
    return static_cast<std::uint8_t>((v + to) / 2);
  };
  return {halfway(c.r, kCream.r), halfway(c.g, kCream.g), halfway(c.b, kCream.b), c.a};
}

eng::Color4 withAlpha(eng::Color4 c, std::uint8_t alpha) {
  c.a = alpha;
  return c;
}

void panel(eng::Painter& p, const eng::Rect& r, float k) {
  const float radius = kPanelRadius * k, line = kOutlineWidth * k;
  p.fillRoundedRect(r, radius, kOutline);
  const eng::Rect inside = inset(r, line);
  // Taking the line off the radius as well keeps the corners concentric, so the outline is equally
  // thick all round: at k = 1, radius 28 outside and 24 inside.
  p.fillRoundedRect(inside, radius - line, kCreamEdge);
  eng::Rect face = inside;
  face.size.height -= kPanelEdge * k;
  p.fillRoundedRect(face, radius - line, kCream);
}

void button(eng::Painter& p, const eng::Rect& r, float radius, eng::Color4 accent, float k,
            bool pressed) {
  const float line = kOutlineWidth * k, lip = kLip * k;
  p.fillRoundedRect(r, radius, kOutline);
  const eng::Rect inside = inset(r, line);
  // A radius smaller than the line would go negative; it becomes a square corner instead.
  const float innerRadius = std::max(0.0f, radius - line);
  p.fillRoundedRect(inside, innerRadius, shade(accent));
  eng::Rect face = inside;
  face.size.height -= pressed ? lip / 3 : lip;
  if (pressed) face.origin.y += lip * 2 / 3;
  p.fillRoundedRect(face, innerRadius, accent);
  // The highlight: a soft white bar along the top left.
  const float h = std::max(2.0f, face.size.height * 0.16f);
  // All in proportion to the face: one of 100 by 50 gets a bar of 34 by 8, set in 14 from the left
  // and 5.6 from the top.
  const eng::Rect shine{face.minX() + face.size.width * 0.14f, face.minY() + h * 0.7f,
                        face.size.width * 0.34f, h};
  p.fillRoundedRect(shine, h / 2, withAlpha(kWhite, 150));
}

void glyph(eng::Painter& p, Glyph g, const eng::Rect& box, eng::Color4 colour, float k) {
  const float s = std::min(box.size.width, box.size.height);
  const eng::Vec2 c{box.midX(), box.midY()};
  // w has a floor of 2 * k so that strokes in a tiny box stay visible; h is half the glyph's
  // reach. A box of 50 at k = 1 gives w = 8 and h = 13.
  const float w = std::max(2.0f * k, s * kGlyphStroke), h = s * 0.26f;
  switch (g) {
    case Glyph::Cross: {
      // Its arms' round ends stay well inside a round button.
      const float arm = s * 0.2f;
      stroke(p, {c.x - arm, c.y - arm}, {c.x + arm, c.y + arm}, w, colour);
      stroke(p, {c.x - arm, c.y + arm}, {c.x + arm, c.y - arm}, w, colour);
      break;
    }
    case Glyph::Tick:
      // Both strokes meet at the same low point, where their round caps form the joint.
      stroke(p, {c.x - h, c.y}, {c.x - h * 0.25f, c.y + h * 0.7f}, w, colour);
      stroke(p, {c.x - h * 0.25f, c.y + h * 0.7f}, {c.x + h, c.y - h * 0.7f}, w, colour);
      break;
    case Glyph::Play:
      p.fillPolygon({{c.x - h * 0.7f, c.y - h}, {c.x + h, c.y}, {c.x - h * 0.7f, c.y + h}}, colour);
      break;
    case Glyph::Star:
      fillStar(p, starPoints(c, s * 0.4f, s * 0.17f), colour);
      break;
    case Glyph::Arrow:
      stroke(p, {c.x - h, c.y}, {c.x + h, c.y}, w, colour);
      stroke(p, {c.x + h * 0.2f, c.y - h * 0.75f}, {c.x + h, c.y}, w, colour);
      stroke(p, {c.x + h * 0.2f, c.y + h * 0.75f}, {c.x + h, c.y}, w, colour);
      break;
  }
}

void adTag(eng::Painter& p, const eng::Rect& r, float k) {
  // The tag shrinks with small ads, and its width and text follow h. At k = 1 an ad 100 tall gets
  // a 46 by 26 tag, while one 50 tall is held to a height of 20, about 35 wide.
  const float h = std::min(kTagHeight * k, r.size.height * 0.4f);
  const float w = h * kTagWidth / kTagHeight, line = kOutlineWidth * k / 2;
  const eng::Rect tag{r.minX() + line * 2, r.minY() + line * 2, w, h};
  p.fillRoundedRect(tag, h / 2, kOutline);
  p.fillRoundedRect(inset(tag, line), h / 2 - line, kSunshine);
  p.drawText("Ad", {tag.midX(), tag.midY()}, h * kTagText / kTagHeight, kOutline);
}

void veil(eng::Painter& p, const eng::Rect& screen) {
  p.fillRect(screen, kVeil);
}

}  // namespace desktop::style
