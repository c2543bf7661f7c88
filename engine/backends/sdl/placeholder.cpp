#include "engine/backends/sdl/placeholder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/backends/sdl/fonts.h"

namespace eng::sdl {
namespace {

// Largest side of a placeholder surface; bigger images are drawn stretched.
constexpr int kMaxSide = 2048;
constexpr float kBorderShare = 0.04f;  // border width, share of the shorter side
constexpr float kMaxBorder = 6;
constexpr float kRadiusShare = 0.12f;  // corner radius, share of the shorter side
constexpr float kMaxRadius = 24;
constexpr float kTextHeightShare = 0.2f;  // name height, share of the height
constexpr float kTextWidthShare = 0.9f;   // name width at most, share of the width
constexpr int kMaxTextPoints = 28;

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
  auto half = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 45 / 100); };
  return {half(c.r), half(c.g), half(c.b), 255};
}

// Distance from (x, y) to the outside of a w x h box with corners of `radius`;
// negative outside the rounded shape.
float insideDepth(int x, int y, int w, int h, float radius) {
  float px = x + 0.5f, py = y + 0.5f;
  float dx = std::min(px, w - px), dy = std::min(py, h - py);
  if (dx >= radius || dy >= radius) return std::min(dx, dy);
  float cx = radius - dx, cy = radius - dy;
  return radius - std::sqrt(cx * cx + cy * cy);
}

void paintBox(SDL_Surface* surface, Color4 fill, Color4 border) {
  const int w = surface->w, h = surface->h;
  const float shorter = static_cast<float>(std::min(w, h));
  const float radius = std::min(shorter * kRadiusShare, kMaxRadius);
  const float borderWidth = std::clamp(shorter * kBorderShare, 1.0f, kMaxBorder);
  const SDL_PixelFormat* fmt = surface->format;
  const std::uint32_t fillPx = SDL_MapRGBA(fmt, fill.r, fill.g, fill.b, 255);
  const std::uint32_t borderPx = SDL_MapRGBA(fmt, border.r, border.g, border.b, 255);
  const std::uint32_t clearPx = SDL_MapRGBA(fmt, 0, 0, 0, 0);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 y * surface->pitch);
    for (int x = 0; x < w; ++x) {
      float depth = insideDepth(x, y, w, h, radius);
      row[x] = depth < 0 ? clearPx : depth < borderWidth ? borderPx : fillPx;
    }
  }
}

void writeName(SDL_Surface* surface, const std::string& name, Color4 colour) {
  int points = std::clamp(static_cast<int>(surface->h * kTextHeightShare), 1, kMaxTextPoints);
  TTF_Font* font = fallbackFont(points);
  if (!font) return;
  SDL_Surface* text = renderText(font, name, colour);
  if (!text) return;
  float fit = std::min(1.0f, surface->w * kTextWidthShare / std::max(1, text->w));
  int tw = std::max(1, static_cast<int>(text->w * fit));
  int th = std::max(1, static_cast<int>(text->h * fit));
  SDL_Rect dst{(surface->w - tw) / 2, (surface->h - th) / 2, tw, th};
  SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
  SDL_BlitScaled(text, nullptr, surface, &dst);
  SDL_FreeSurface(text);
}

}  // namespace

Color4 placeholderColour(const std::string& name) {
  return fromHue(static_cast<float>(fnv1a(name) % 360));
}

SDL_Surface* makePlaceholder(const std::string& name, Size size) {
  int w = std::clamp(static_cast<int>(std::lround(size.width)), 1, kMaxSide);
  int h = std::clamp(static_cast<int>(std::lround(size.height)), 1, kMaxSide);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  Color4 fill = placeholderColour(name);
  Color4 border = darker(fill);
  paintBox(surface, fill, border);
  writeName(surface, name, border);
  return surface;
}

}  // namespace eng::sdl
