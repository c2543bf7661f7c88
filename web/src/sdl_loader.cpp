// The browser build links the SDL runtime into the program, so the loader's
// calls go straight to it; a shot while the canvas is open is drawn by the
// canvas's renderer.
#include "engine/backends/sdl_loader/sdl_loader.h"

#include "engine/backends/sdl/window_renderer.h"
#include "web/src/window_shot.h"

namespace eng::sdl_loader {

int runWindow(Application& app, const sdl::WindowOptions& options, Overlay* overlay,
              std::string* error) {
  return sdl::runWindow(app, options, overlay, error);
}

bool writeFramePng(Size pixels, const std::string& file, Overlay* overlay) {
  if (sdl::Renderer* window = sdl::windowRenderer())
    return web::writeWindowShot(*window, pixels, file, overlay);
  return sdl::writeFramePng(pixels, file, overlay);
}

void installFontMeasurer() {
  sdl::installFontMeasurer();
}

}  // namespace eng::sdl_loader
