// PNG shots: the frame drawn by the software renderer into a surface, so no
// display is needed; a shot waits for every picture's art.
#include <cmath>
#include <memory>

#include "engine/backends/sdl/image_files.h"
#include "engine/backends/sdl/renderer.h"
#include "engine/backends/sdl/sdl_runtime.h"
#include "engine/core/log.h"

namespace eng::sdl {
namespace {

// The surface and renderer of the last shot, kept so that decoded images
// survive from one shot to the next of the same size.
class Offscreen {
 public:
  Offscreen(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        sdl_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
    if (sdl_) renderer_ = std::make_unique<Renderer>(sdl_, ArtWait::Complete);
  }
  ~Offscreen() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  bool fits(int width, int height) const {
    return surface_ && surface_->w == width && surface_->h == height;
  }
  SDL_Surface* surface() const { return surface_; }
  Renderer* renderer() const { return renderer_.get(); }
  void flush() const { SDL_RenderFlush(sdl_); }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* sdl_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace

bool writeFramePng(Size pixels, const std::string& file, Overlay* overlay) {
  const int width = static_cast<int>(std::lround(pixels.width));
  const int height = static_cast<int>(std::lround(pixels.height));
  if (width <= 0 || height <= 0) {
    log::warn("shot " + file + ": the frame size is empty");
    return false;
  }
  static std::unique_ptr<Offscreen> offscreen;
  if (!offscreen || !offscreen->fits(width, height))
    offscreen = std::make_unique<Offscreen>(width, height);
  if (!offscreen->renderer()) {
    log::warn("shot " + file + ": cannot make an offscreen renderer: " + SDL_GetError());
    offscreen.reset();
    return false;
  }
  offscreen->renderer()->drawFrame(pixels, overlay);
  offscreen->flush();
  std::string why;
  if (!writePngFile(offscreen->surface(), file, &why)) {
    log::warn("shot " + file + ": cannot write the PNG: " + why);
    return false;
  }
  return true;
}

}  // namespace eng::sdl
