// The program's way to the SDL runtime: the same three calls as
// engine/backends/sdl/sdl_runtime.h, each loading the runtime module on first
// use. A headless run that takes no shot so never loads SDL, a window system,
// GL or a sound library.
#pragma once

#include <string>

#include "engine/backends/sdl/sdl_runtime.h"

namespace eng::sdl_loader {

// As eng::sdl::runWindow; when the module cannot be loaded, returns non-zero
// and sets *error to one line saying why.
int runWindow(Application& app, const sdl::WindowOptions& options, Overlay* overlay,
              std::string* error);
// As eng::sdl::writeFramePng; false and one warning when the module cannot be
// loaded.
bool writeFramePng(Size pixels, const std::string& file, Overlay* overlay);
// As eng::sdl::installFontMeasurer; without the module labels keep their
// estimated sizes (one warning).
void installFontMeasurer();

}  // namespace eng::sdl_loader
