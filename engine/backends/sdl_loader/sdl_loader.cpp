/*
 * Forwards three calls to a table of function pointers that dlopen and dlsym fetch from a shared
 * module. Each call goes through runtime(), which finds and opens the module the first time and
 * keeps the outcome. runWindow hands a failure back to its caller as text; the other two log it
 * once and do nothing.
 */
#include "engine/backends/sdl_loader/sdl_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "engine/backends/sdl_module/runtime_entries.h"
#include "engine/core/log.h"

namespace eng::sdl_loader {
namespace {

namespace fs = std::filesystem;

constexpr const char* kModuleFile = "libpinecamp_sdl_runtime.so";

struct Loaded {
  const sdl::RuntimeEntries* entries = nullptr;
  std::string error;
};

// The module next to the program, else in the install prefix's lib/pinecamp
// (the program in bin/), else where the build put it.
fs::path modulePath() {
  std::error_code ec;
  // Canonical resolves the link to the real executable, so starting the program through a symlink
  // still searches beside the real file.
  const fs::path dir = fs::canonical("/proc/self/exe", ec).parent_path();
  if (ec) return PINECAMP_SDL_MODULE;
  // For a program in /opt/x/bin this tries /opt/x/bin first, then /opt/x/lib/pinecamp.
  for (const fs::path& candidate :
       {dir / kModuleFile, dir.parent_path() / "lib" / "pinecamp" / kModuleFile})
    if (fs::exists(candidate, ec)) return candidate;
  return PINECAMP_SDL_MODULE;
}

Loaded load() {
  const fs::path path = modulePath();
  // RTLD_NOW makes an unresolved function fail here, where it can be reported, rather than at a
  // later call.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return {nullptr, dlerror()};
  using Entries = const sdl::RuntimeEntries* (*)();
  auto entries = reinterpret_cast<Entries>(dlsym(module, sdl::kRuntimeEntriesSymbol));
  if (!entries) return {nullptr, dlerror()};
  return {entries(), {}};
}

// Loaded once; the module stays until the process ends.
const Loaded& runtime() {
  // A failure is kept too: later calls get the same error without another attempt.
  static const Loaded loaded = load();
  return loaded;
}

const sdl::RuntimeEntries* entriesOrWarn() {
  const Loaded& loaded = runtime();
  if (!loaded.entries)
    log::warnOnce("sdl:module", "the SDL runtime could not be loaded: " + loaded.error);
  return loaded.entries;
}

}  // namespace

int runWindow(Application& app, const sdl::WindowOptions& options, Overlay* overlay,
              std::string* error) {
  const Loaded& loaded = runtime();
  if (loaded.entries) return loaded.entries->runWindow(app, options, overlay, error);
  if (error) *error = "the SDL runtime could not be loaded: " + loaded.error;
  return 1;
}

bool writeFramePng(Size pixels, const std::string& file, Overlay* overlay) {
  const sdl::RuntimeEntries* entries = entriesOrWarn();
  return entries && entries->writeFramePng(pixels, file, overlay);
}

void installFontMeasurer() {
  if (const sdl::RuntimeEntries* entries = entriesOrWarn()) entries->installFontMeasurer();
}

}  // namespace eng::sdl_loader
