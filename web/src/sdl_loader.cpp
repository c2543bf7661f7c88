// The browser build links the SDL runtime into the program, so the loader's
// calls go straight to it.
#include "engine/backends/sdl_loader/sdl_loader.h"

namespace eng::sdl_loader {

int runWindow(Application& app, const sdl::WindowOptions& options, Overlay* overlay,
              std::string* error) {
  return sdl::runWindow(app, options, overlay, error);
}

bool writeFramePng(Size pixels, const std::string& file, Overlay* overlay) {
  return sdl::writeFramePng(pixels, file, overlay);
}

void installFontMeasurer() {
  sdl::installFontMeasurer();
}

}  // namespace eng::sdl_loader
