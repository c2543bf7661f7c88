/*
 * Turns the director's scenes into SDL draw calls. drawFrame clears the output and hands each
 * scene root to drawTree, which flattens it into a draw list, asks for the pictures on screen,
 * then passes each item to drawItem. That picks a routine by node type, and textured nodes other
 * than particles end in drawQuad: a blit when the transform is axis-aligned, two triangles
 * otherwise. Textures come from a shared cache and keep their SDL state between draws, so colour
 * and alpha modulation are set again before each use.
 */
#include "engine/backends/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/painter.h"
#include "engine/core/button.h"
#include "engine/core/label.h"
#include "engine/core/layer.h"
#include "engine/core/particle_system.h"
#include "engine/core/progress_bar.h"
#include "engine/core/sprite.h"
#include "engine/runtime/director.h"

namespace eng::sdl {
namespace {

// The cross terms are pixels of lean per content unit, so at this limit a 1000-unit side is off by
// 0.01 pixel and a plain blit looks the same.
constexpr float kAxisEpsilon = 1e-5f;

// Clamps before narrowing, since a value above 1 would wrap: 1.2 gives 306, which a byte holds as
// 50. Halves round up, so 0.5 becomes 128.
std::uint8_t toByte(float unit) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

// A half turn passes too, as it only negates a and d; drawQuad draws it as two mirrorings. A
// quarter turn does not pass and goes the triangle way.
bool axisAligned(const Affine& m) {
  return std::fabs(m.b) < kAxisEpsilon && std::fabs(m.c) < kAxisEpsilon;
}

// The pixel rectangle of `content` under an axis-aligned transform.
SDL_FRect blitRect(const Rect& content, const Affine& toPixels) {
  // The y flip puts the content's top edge at the smaller pixel y, so the corners are sorted again
  // to give SDL a positive size. Which way the image faced is lost here; drawQuad works it out
  // from the signs of a and d.
  Vec2 low = toPixels.apply(content.origin);
  Vec2 high = toPixels.apply({content.maxX(), content.maxY()});
  return {std::min(low.x, high.x), std::min(low.y, high.y), std::fabs(high.x - low.x),
          std::fabs(high.y - low.y)};
}

// The four corners of `content` in pixels, counter-clockwise from bottom-left,
// with texture coordinates and a vertex colour.
struct Corners {
  SDL_Vertex v[4];
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
};

// Texture rows run top down, so vBottom, paired with the content's lowest y, is the larger value
// for an upright image: 1 against a vTop of 0 when the whole texture is used.
Corners quadCorners(const Rect& content, const Affine& toPixels, SDL_Color colour, float u0,
                    float u1, float vBottom, float vTop) {
  auto vertex = [&](float x, float y, float u, float v) {
    Vec2 p = toPixels.apply({x, y});
    return SDL_Vertex{{p.x, p.y}, colour, {u, v}};
  };
  return {{vertex(content.minX(), content.minY(), u0, vBottom),
           vertex(content.maxX(), content.minY(), u1, vBottom),
           vertex(content.maxX(), content.maxY(), u1, vTop),
           vertex(content.minX(), content.maxY(), u0, vTop)}};
}

Rect contentRect(const Node& node) {
  Size s = node.getContentSize();
  return {0, 0, s.width, s.height};
}

// Whether any of `content` lands on an output of `pixels`.
bool onScreen(const Rect& content, const Affine& toPixels, Size pixels) {
  const Vec2 corners[4] = {toPixels.apply(content.origin),
                           toPixels.apply({content.maxX(), content.minY()}),
                           toPixels.apply({content.maxX(), content.maxY()}),
                           toPixels.apply({content.minX(), content.maxY()})};
  // Tests the bounding box of the transformed corners, so a rotated picture just past a corner of
  // the output may still count as on screen, but a visible one is not dropped. Merely touching an
  // edge counts as off.
  float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (const Vec2& c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    top = std::min(top, c.y);
    bottom = std::max(bottom, c.y);
  }
  return right > 0 && bottom > 0 && left < pixels.width && top < pixels.height;
}

// The image a sprite, button or bar shows; null for other nodes.
const std::string* pictureOf(const Node& node) {
  // Labels, layers and particle systems fall through to null, which exempts them from the
  // off-screen test in drawItem.
  if (auto* sprite = dynamic_cast<const Sprite*>(&node)) return &sprite->imageName();
  if (auto* button = dynamic_cast<const Button*>(&node))
    return button->currentImage().empty() ? nullptr : &button->currentImage();
  if (auto* bar = dynamic_cast<const ProgressBar*>(&node)) return &bar->imageName();
  return nullptr;
}

}  // namespace

void Renderer::drawFrame(Size pixels, Overlay* overlay) {
  textures_.beginFrame();
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  Director& director = Director::instance();
  Size design = director.getWinSize();
  // The outgoing scene stays at full opacity while the new one is blended over it; fading both
  // would let the black clear show through halfway.
  if (Scene* outgoing = director.outgoingScene()) drawTree(*outgoing, 1.0f, design, pixels);
  if (Scene* running = director.getRunningScene()) {
    float opacity = director.outgoingScene() ? director.fadeProgress() : 1.0f;
    drawTree(*running, opacity, design, pixels);
  }
  if (overlay) {
    SdlPainter painter(sdl_, textures_, pixels);
    overlay->draw(painter);
  }
}

void Renderer::drawTree(const Node& root, float opacity, Size design, Size pixels) {
  // Guards the divisions below. It also skips a scene whose fade is still at 0 before a list is
  // built for it.
  if (design.width <= 0 || design.height <= 0 || opacity <= 0) return;
  Affine toPixels{pixels.width / design.width,    0, 0,
                  -pixels.height / design.height, 0, pixels.height};
  // Must be set before the loops below, because drawItem culls against it.
  output_ = pixels;
  textures_.setArtScale({pixels.width / design.width, pixels.height / design.height});
  const auto list = buildDrawList(root, opacity);
  // The pictures on screen are asked for first, so that the art among them
  // is rasterised side by side while the frame draws what is ready.
  for (const DrawItem& item : list) {
    // Applies the same opacity and on-screen tests as drawItem, so what is prepared matches what
    // gets drawn.
    const std::string* picture = pictureOf(*item.node);
    if (picture && item.opacity > 0 &&
        onScreen(contentRect(*item.node), toPixels * item.world, pixels))
      textures_.prepare(*picture);
  }
  // List order is paint order: later items cover earlier ones.
  for (const DrawItem& item : list) drawItem(item, toPixels * item.world);
}

void Renderer::drawItem(const DrawItem& item, const Affine& toPixels) {
  const Node& node = *item.node;
  if (item.opacity <= 0) return;
  // Off-screen pictures are neither drawn nor rasterised.
  if (pictureOf(node) && !onScreen(contentRect(node), toPixels, output_)) return;
  // The first matching type wins. A node of none of these types draws nothing itself.
  if (auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    drawImage(sprite->imageName(), contentRect(node), toPixels, sprite->isFlippedX(),
              sprite->isFlippedY(), node.getColor(), item.opacity);
  } else if (auto* button = dynamic_cast<const Button*>(&node)) {
    if (!button->currentImage().empty())
      drawImage(button->currentImage(), contentRect(node), toPixels, false, false, node.getColor(),
                item.opacity);
  } else if (auto* bar = dynamic_cast<const ProgressBar*>(&node)) {
    drawBar(*bar, toPixels, item.opacity);
  } else if (auto* label = dynamic_cast<const Label*>(&node)) {
    drawLabel(*label, toPixels, item.opacity);
  } else if (auto* particles = dynamic_cast<const ParticleSystem*>(&node)) {
    drawParticles(*particles, toPixels, item.opacity);
  } else if (auto* layer = dynamic_cast<const ColorLayer*>(&node)) {
    Color4 colour = layer->colour();
    // Multiplies the layer's own alpha by the inherited opacity: 128 at opacity 0.5 gives 64.
    colour.a = toByte(colour.a / 255.0f * item.opacity);
    fillQuad(contentRect(node), toPixels, colour);
  }
}

void Renderer::drawBar(const ProgressBar& bar, const Affine& toPixels, float opacity) {
  const Rect filled = bar.filledRect();
  const Size size = bar.getContentSize();
  if (filled.size.width <= 0 || filled.size.height <= 0 || size.width <= 0 || size.height <= 0)
    return;
  // The filled part of the content, as texture pixels (texture rows run top down).
  const Texture& texture = textures_.image(bar.imageName());
  // Crops the texture instead of squeezing it. For a 20 x 200 bar with a 40 x 400 texture, filled
  // over its lowest 50 units, both factors are 2 and the source starts at row (200 - 50) * 2 = 300
  // and is 100 rows high.
  const float sx = texture.width / size.width, sy = texture.height / size.height;
  const SDL_FRect source{filled.minX() * sx, (size.height - filled.maxY()) * sy,
                         filled.size.width * sx, filled.size.height * sy};
  drawQuad(texture, source, filled, toPixels, false, false, bar.getColor(), opacity);
}

void Renderer::drawLabel(const Label& label, const Affine& toPixels, float opacity) {
  // The text is rendered at its font size in design units, at least 1 point, and drawQuad scales
  // the result to the screen.
  const int points = std::max(1, static_cast<int>(std::lround(label.fontSize())));
  const Texture& texture = textures_.text(textures_.fontFile(label.fontName()), points,
                                          label.getString(), label.getTextColor());
  const auto w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
  Rect content = contentRect(label);
  // drawQuad drops empty quads, so a label without a size takes the texture's, one unit per pixel.
  if (content.size.width <= 0 || content.size.height <= 0) content = {0, 0, w, h};
  drawQuad(texture, {0, 0, w, h}, content, toPixels, false, false, label.getColor(), opacity);
}

void Renderer::drawParticles(const ParticleSystem& system, const Affine& toPixels, float opacity) {
  const std::string& image = system.settings().texture;
  const Texture& texture = image.empty() ? textures_.softDot() : textures_.image(image);
  if (!texture.sdl) return;
  // Particles stay round and upright; their size follows the system's scale.
  const float scale = std::sqrt(std::fabs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
  for (const Particle& p : system.particles()) {
    // The scale is the square root of the area factor, so stretching by 2 and 8 gives 4, and a
    // particle of size 10 becomes a 40-pixel square. The determinant is negative under the y flip,
    // hence the fabs above.
    const float side = p.size * scale;
    if (side <= 0) continue;
    const Vec2 centre = toPixels.apply(p.position);
    const SDL_FRect dst{centre.x - side / 2, centre.y - side / 2, side, side};
    SDL_SetTextureColorMod(texture.sdl, toByte(p.colour[0]), toByte(p.colour[1]),
                           toByte(p.colour[2]));
    SDL_SetTextureAlphaMod(texture.sdl, toByte(p.colour[3] * opacity));
    SDL_RenderCopyF(sdl_, texture.sdl, nullptr, &dst);
  }
}

void Renderer::drawImage(const std::string& image, const Rect& content, const Affine& toPixels,
                         bool flipX, bool flipY, Color3 tint, float opacity) {
  const Texture& texture = textures_.image(image);
  SDL_FRect source{0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
  drawQuad(texture, source, content, toPixels, flipX, flipY, tint, opacity);
  if (const auto* lines = textures_.placeholderLines(image))
    drawPlaceholderLines(*lines, content, toPixels, tint, opacity);
}

void Renderer::drawPlaceholderLines(const std::vector<PlaceholderLine>& lines, const Rect& content,
                                    const Affine& toPixels, Color3 tint, float opacity) {
  // The text is rendered for the size it takes on screen and never mirrored.
  const float pixelsPerUnit =
      std::sqrt(std::fabs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
  for (const PlaceholderLine& line : lines) {
    const int points = placeholderTextPoints(line, pixelsPerUnit);
    const Texture& text = textures_.text(textures_.fontFile(""), points, line.text, line.colour);
    if (!text.sdl) continue;
    const auto w = static_cast<float>(text.width), h = static_cast<float>(text.height);
    // The rectangle is worked out for a box at the origin, so the content's own origin is added
    // after. It also sets the size on screen, as `points` moves in powers of two and seldom
    // matches that size exactly.
    Rect where = placeholderLineRect(line, content.size, {w, h}, points);
    where.origin = where.origin + content.origin;
    drawQuad(text, {0, 0, w, h}, where, toPixels, false, false, tint, opacity);
  }
}

void Renderer::drawQuad(const Texture& texture, const SDL_FRect& source, const Rect& content,
                        const Affine& toPixels, bool flipX, bool flipY, Color3 tint,
                        float opacity) {
  if (!texture.sdl || content.size.width <= 0 || content.size.height <= 0) return;
  // An opaque texture skips blending only at full alpha. The mode is set both ways because the
  // texture keeps it from its last draw, perhaps in the middle of a fade.
  const std::uint8_t alpha = toByte(opacity);
  if (texture.opaque)
    SDL_SetTextureBlendMode(texture.sdl, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (axisAligned(toPixels)) {
    // The common case: a blit, with the mirrorings the transform and the sprite ask for.
    SDL_FRect dst = blitRect(content, toPixels);
    // Pixel y grows downwards, so an upright image has d < 0.
    bool mirrorX = (toPixels.a < 0) != flipX;
    // Two mirrorings cancel out: a flipped sprite under a transform that also flips y is drawn
    // upright.
    bool mirrorY = (toPixels.d > 0) != flipY;
    // SDL blits from whole texture pixels, so a bar's cut edge is rounded to the nearest one while
    // the destination stays fractional.
    SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                 static_cast<int>(std::lround(source.w)), static_cast<int>(std::lround(source.h))};
    SDL_SetTextureColorMod(texture.sdl, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.sdl, alpha);
    if (!mirrorX && !mirrorY) {
      SDL_RenderCopyF(sdl_, texture.sdl, &src, &dst);
    } else {
      int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
      SDL_RenderCopyExF(sdl_, texture.sdl, &src, &dst, 0, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    }
    return;
  }
  // Rotated or skewed: the four corners as two triangles.
  float u0 = source.x / texture.width, u1 = (source.x + source.w) / texture.width;
  float vTop = source.y / texture.height, vBottom = (source.y + source.h) / texture.height;
  // Only the sprite's own flips are applied here; any mirroring by the transform is already in the
  // corner positions.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(vTop, vBottom);
  Corners corners =
      quadCorners(content, toPixels, {tint.r, tint.g, tint.b, alpha}, u0, u1, vBottom, vTop);
  // Tint and alpha travel in the vertices on this path, so the texture's own modulation goes back
  // to neutral.
  SDL_SetTextureColorMod(texture.sdl, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.sdl, 255);
  SDL_RenderGeometry(sdl_, texture.sdl, corners.v, 4, Corners::kIndices, 6);
}

void Renderer::fillQuad(const Rect& content, const Affine& toPixels, Color4 colour) {
  if (colour.a == 0 || content.size.width <= 0 || content.size.height <= 0) return;
  if (axisAligned(toPixels)) {
    SDL_FRect dst = blitRect(content, toPixels);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(sdl_, &dst);
    return;
  }
  // Without a texture the coordinates have no use, hence the zeros.
  Corners corners =
      quadCorners(content, toPixels, {colour.r, colour.g, colour.b, colour.a}, 0, 0, 0, 0);
  SDL_RenderGeometry(sdl_, nullptr, corners.v, 4, Corners::kIndices, 6);
}

}  // namespace eng::sdl
