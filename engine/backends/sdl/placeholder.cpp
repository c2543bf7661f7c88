#include "engine/backends/sdl/placeholder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng::sdl {
namespace {

// The box, in the image's content units.
constexpr float kBorderShare = 0.04f;  // border width, share of the shorter side
constexpr float kMaxBorder = 6;
constexpr float kRadiusShare = 0.12f;  // corner radius, share of the shorter side
constexpr float kMaxRadius = 24;
// The text over it.
constexpr float kNameShare = 0.2f;  // the name alone: its height, share of the box height
constexpr float kMaxNamePoints = 28;
constexpr float kCaptionShare = 0.22f;  // a caption: its height, share of the box height
constexpr float kMaxCaptionPoints = 40;
constexpr float kSmallNameShare = 0.5f;  // the name under a caption, share of the caption
constexpr float kLineHeight = 1.2f;      // a line's height, share of its points
constexpr float kTextWidthShare = 0.9f;  // a line's width at most, share of the box width
constexpr int kMaxRenderedPoints = 192;
// Fills darker than this (0..255 luma) carry light text.
constexpr float kDarkFill = 110;
constexpr Color4 kLightText{240, 240, 240, 255};

std::uint32_t fnv1a(const std::string& text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char ch : text) h = (h ^ ch) * 16777619u;
  return h;
}

// A saturated, medium-light colour from a hue in 0..360.
Color4 fromHue(float hue) {
  constexpr float s = 0.55f, v = 0.85f;
  float c = v * s;
  float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue / 60.0f) % 6) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  auto to8 = [&](float f) { return static_cast<std::uint8_t>(std::lround((f + v - c) * 255)); };
  return {to8(r), to8(g), to8(b), 255};
}

Color4 darker(Color4 c) {
  auto part = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 45 / 100); };
  return {part(c.r), part(c.g), part(c.b), c.a};
}

Color4 fillOf(const std::string& name, const PlaceholderLook& look) {
  return look.colour ? *look.colour : placeholderColour(name);
}

Color4 textColour(Color4 fill) {
  const float luma = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
  if (luma < kDarkFill) return kLightText;
  Color4 text = darker(fill);
  text.a = 255;
  return text;
}

// Distance from the centre of pixel (x, y) to the outside of a w x h box with
// corners of `radius`; negative outside the rounded shape.
float insideDepth(int x, int y, int w, int h, float radius) {
  float px = x + 0.5f, py = y + 0.5f;
  float dx = std::min(px, w - px), dy = std::min(py, h - py);
  if (dx >= radius || dy >= radius) return std::min(dx, dy);
  float cx = radius - dx, cy = radius - dy;
  return radius - std::sqrt(cx * cx + cy * cy);
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
  return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

// The rounded box with its border, edges smoothed over one pixel. Pixels
// outside keep the border's colour at alpha 0, so that stretching the
// texture fades the edge out instead of darkening it.
void paintBox(SDL_Surface* surface, float radius, float borderWidth, Color4 fill, Color4 border) {
  const int w = surface->w, h = surface->h;
  const SDL_PixelFormat* fmt = surface->format;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 y * surface->pitch);
    for (int x = 0; x < w; ++x) {
      const float depth = insideDepth(x, y, w, h, radius);
      const float cover = std::clamp(depth + 0.5f, 0.0f, 1.0f);
      const float inner = std::clamp(depth - borderWidth + 0.5f, 0.0f, 1.0f);
      row[x] =
          SDL_MapRGBA(fmt, mix(border.r, fill.r, inner), mix(border.g, fill.g, inner),
                      mix(border.b, fill.b, inner), mix(0, mix(border.a, fill.a, inner), cover));
    }
  }
}

}  // namespace

Color4 placeholderColour(const std::string& name) {
  return fromHue(static_cast<float>(fnv1a(name) % 360));
}

SDL_Surface* makePlaceholder(const std::string& name, Size size, const PlaceholderLook& look) {
  const float longer = std::max(size.width, size.height);
  const float k = longer > kMaxBoxSide ? kMaxBoxSide / longer : 1.0f;
  const int w = std::clamp(static_cast<int>(std::lround(size.width * k)), 1, kMaxBoxSide);
  const int h = std::clamp(static_cast<int>(std::lround(size.height * k)), 1, kMaxBoxSide);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  const float shorter = std::max(0.0f, std::min(size.width, size.height));
  const float radius = std::min(shorter * kRadiusShare, kMaxRadius) * k;
  const float border = std::clamp(shorter * kBorderShare, 1.0f, kMaxBorder) * k;
  const Color4 fill = fillOf(name, look);
  paintBox(surface, radius, border, fill, darker(fill));
  return surface;
}

std::vector<PlaceholderLine> placeholderLines(const std::string& name, Size size,
                                              const PlaceholderLook& look) {
  const float h = size.height;
  const Color4 colour = textColour(fillOf(name, look));
  if (!look.caption)
    return {{name, std::clamp(h * kNameShare, 1.0f, kMaxNamePoints), h / 2, colour}};
  const float caption = std::clamp(h * kCaptionShare, 1.0f, kMaxCaptionPoints);
  const float small = std::max(1.0f, caption * kSmallNameShare);
  if (look.caption->empty()) return {{name, small, h / 2, colour}};
  // The caption over the name, the pair centred in the box.
  const float captionHeight = caption * kLineHeight, smallHeight = small * kLineHeight;
  const float top = h / 2 + (captionHeight + smallHeight) / 2;
  return {{*look.caption, caption, top - captionHeight / 2, colour},
          {name, small, top - captionHeight - smallHeight / 2, colour}};
}

int placeholderTextPoints(const PlaceholderLine& line, float pixelsPerUnit) {
  const float step = std::exp2(std::round(std::log2(std::max(pixelsPerUnit, 1e-3f))));
  return std::clamp(static_cast<int>(std::lround(line.points * step)), 1, kMaxRenderedPoints);
}

Rect placeholderLineRect(const PlaceholderLine& line, Size content, Size textPixels, int points) {
  const float k = line.points / static_cast<float>(std::max(1, points));
  float w = textPixels.width * k, h = textPixels.height * k;
  if (w > 0) {
    const float fit = std::min(1.0f, content.width * kTextWidthShare / w);
    w *= fit;
    h *= fit;
  }
  return {(content.width - w) / 2, line.centreY - h / 2, w, h};
}

}  // namespace eng::sdl
