/*
 * Exports, under an unmangled name that dlsym can find, one static table of SDL entry points.
 */
#include "engine/backends/sdl_module/runtime_entries.h"

extern "C" const eng::sdl::RuntimeEntries* pinecamp_sdl_runtime_entries() {
  static constexpr eng::sdl::RuntimeEntries entries{&eng::sdl::runWindow, &eng::sdl::writeFramePng,
                                                    &eng::sdl::installFontMeasurer};
  return &entries;
}
