// Draws the engine's scenes with an SDL renderer, for the window and for PNG
// shots alike. The design space is stretched over the output by the exact
// fit, y flipped: pixel = (x·W / design width, (design height − y)·H / design height).
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/backends/sdl/texture_cache.h"
#include "engine/core/draw_list.h"
#include "engine/runtime/overlay.h"

namespace eng {
class Label;
class Node;
class ParticleSystem;
class ProgressBar;
}  // namespace eng

namespace eng::sdl {

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer, ArtWait wait = ArtWait::WithinFrame)
      : sdl_(renderer), textures_(renderer, wait) {}

  // The director's current frame into an output of `pixels`: cleared to
  // black, the running scene (over the outgoing one at full opacity during a
  // fade), then `overlay` (may be null).
  void drawFrame(Size pixels, Overlay* overlay);
  // One tree at `opacity`, with `design` stretched over `pixels`.
  void drawTree(const Node& root, float opacity, Size design, Size pixels);

  TextureCache& textures() { return textures_; }
  SDL_Renderer* sdl() const { return sdl_; }

 private:
  void drawItem(const DrawItem& item, const Affine& toPixels);
  void drawBar(const ProgressBar& bar, const Affine& toPixels, float opacity);
  void drawLabel(const Label& label, const Affine& toPixels, float opacity);
  void drawParticles(const ParticleSystem& system, const Affine& toPixels, float opacity);
  // Draws the `source` part (texture pixels) of `texture` over `content` (content space).
  void drawQuad(const Texture& texture, const SDL_FRect& source, const Rect& content,
                const Affine& toPixels, bool flipX, bool flipY, Color3 tint, float opacity);
  void drawImage(const std::string& image, const Rect& content, const Affine& toPixels, bool flipX,
                 bool flipY, Color3 tint, float opacity);
  // The text of a placeholder over its box.
  void drawPlaceholderLines(const std::vector<PlaceholderLine>& lines, const Rect& content,
                            const Affine& toPixels, Color3 tint, float opacity);
  void fillQuad(const Rect& content, const Affine& toPixels, Color4 colour);

  SDL_Renderer* sdl_;
  TextureCache textures_;
  Size output_;  // the pixels of the tree being drawn
};

}  // namespace eng::sdl
