// The overlay painter over an SDL renderer: filled rectangles, rounded
// rectangles, convex polygons and centred text in window pixels.
#pragma once

#include <SDL.h>

#include "engine/backends/sdl/texture_cache.h"
#include "engine/runtime/overlay.h"

namespace eng::sdl {

class SdlPainter : public Painter {
 public:
  SdlPainter(SDL_Renderer* renderer, TextureCache& textures, Size pixels)
      : renderer_(renderer), textures_(textures), pixels_(pixels) {}

  Size size() const override { return pixels_; }
  void fillRect(const Rect& pixels, Color4 colour) override;
  void fillRoundedRect(const Rect& pixels, float radius, Color4 colour) override;
  void fillPolygon(const std::vector<Vec2>& corners, Color4 colour) override;
  void drawText(const std::string& text, Vec2 centre, float height, Color4 colour) override;

 private:
  SDL_Renderer* renderer_;
  TextureCache& textures_;
  Size pixels_;
};

}  // namespace eng::sdl
