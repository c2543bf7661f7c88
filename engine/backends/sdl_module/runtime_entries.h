// The table of entry points the SDL runtime module hands to its loader. The
// module holds everything that links SDL (window, renderer, sound, fonts,
// PNG shots); the program loads it only when it first needs one of them.
#pragma once

#include "engine/backends/sdl/sdl_runtime.h"

namespace eng::sdl {

struct RuntimeEntries {
  int (*runWindow)(Application& app, const WindowOptions& options, Overlay* overlay,
                   std::string* error);
  bool (*writeFramePng)(Size pixels, const std::string& file, Overlay* overlay);
  void (*installFontMeasurer)();
};

// The name the loader looks up in the module.
inline constexpr const char* kRuntimeEntriesSymbol = "pinecamp_sdl_runtime_entries";

}  // namespace eng::sdl

extern "C" const eng::sdl::RuntimeEntries* pinecamp_sdl_runtime_entries();
