/*
 * Draws flat shapes and text straight into an SDL renderer, in the order the calls come. The
 * rectangle calls go through one helper that sets the renderer's blend mode and colour, while a
 * polygon carries its colour in its vertices and text in a texture from the shared cache. No call
 * relies on draw state left by an earlier one, but the blend mode and colour they set stay on the
 * renderer afterwards.
 */
#include "engine/backends/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng::sdl {
namespace {

void setColour(SDL_Renderer* renderer, Color4 colour) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
}

}  // namespace

void SdlPainter::fillRect(const Rect& pixels, Color4 colour) {
  setColour(renderer_, colour);
  SDL_FRect rect{pixels.origin.x, pixels.origin.y, pixels.size.width, pixels.size.height};
  SDL_RenderFillRectF(renderer_, &rect);
}

void SdlPainter::fillRoundedRect(const Rect& unsnapped, float radius, Color4 colour) {
  // On whole pixels, so the band and the rows of the ends meet without a seam.
  const float left = std::round(unsnapped.minX()), top = std::round(unsnapped.minY());
  // Edges are rounded rather than the size, so boxes sharing an edge still meet: 0.4 to 10.6
  // becomes 0 to 11.
  const Rect pixels{left, top, std::round(unsnapped.maxX()) - left,
                    std::round(unsnapped.maxY()) - top};
  const float w = pixels.size.width, h = pixels.size.height;
  if (w <= 0 || h <= 0) return;
  // A whole radius of at most half the shorter side keeps band and rows from overlapping, which
  // would blend a translucent colour twice. A height of 5 allows radius 2, leaving a band of 1.
  radius = std::floor(std::clamp(radius, 0.0f, std::min(w, h) / 2));
  setColour(renderer_, colour);
  // The straight middle band in one rectangle, the rounded ends row by row.
  SDL_FRect middle{pixels.origin.x, pixels.origin.y + radius, w, h - 2 * radius};
  SDL_RenderFillRectF(renderer_, &middle);
  const int rows = static_cast<int>(std::ceil(radius));
  for (int i = 0; i < rows; ++i) {
    float rowTop = static_cast<float>(i);
    float rowHeight = std::min(1.0f, radius - rowTop);
    // The circle is sampled at the row's middle: with radius 4, row 0 has dy 3.5 and an inset of
    // about 2.06.
    float dy = radius - (rowTop + rowHeight / 2);
    float inset = radius - std::sqrt(std::max(0.0f, radius * radius - dy * dy));
    SDL_FRect top{pixels.origin.x + inset, pixels.origin.y + rowTop, w - 2 * inset, rowHeight};
    SDL_FRect bottom{top.x, pixels.origin.y + h - rowTop - rowHeight, top.w, rowHeight};
    SDL_RenderFillRectF(renderer_, &top);
    SDL_RenderFillRectF(renderer_, &bottom);
  }
}

void SdlPainter::fillPolygon(const std::vector<Vec2>& corners, Color4 colour) {
  if (corners.size() < 3) return;
  // A fan of triangles from the first corner.
  const SDL_Color c{colour.r, colour.g, colour.b, colour.a};
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(corners.size());
  for (const Vec2& p : corners) vertices.push_back({{p.x, p.y}, c, {0, 0}});
  std::vector<int> fan;
  fan.reserve(3 * (corners.size() - 2));
  // Four corners give triangles 0,1,2 and 0,2,3; a concave outline could spill outside its shape.
  for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i)
    fan.insert(fan.end(), {0, i, i + 1});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     fan.data(), static_cast<int>(fan.size()));
}

void SdlPainter::drawText(const std::string& text, Vec2 centre, float height, Color4 colour) {
  if (height <= 0) return;
  int points = std::max(1, static_cast<int>(std::lround(height)));
  const Texture& texture = textures_.text(textures_.fontFile(""), points, text, colour);
  if (!texture.sdl || texture.height <= 0) return;
  // The texture's height may differ from the points asked for, so it is scaled to the exact
  // height, keeping its proportions.
  float scale = height / static_cast<float>(texture.height);
  float w = texture.width * scale;
  SDL_FRect dst{centre.x - w / 2, centre.y - height / 2, w, height};
  // Modulation persists on a cached texture, and the colour already went into the text request.
  SDL_SetTextureColorMod(texture.sdl, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.sdl, 255);
  SDL_RenderCopyF(renderer_, texture.sdl, nullptr, &dst);
}

}  // namespace eng::sdl
