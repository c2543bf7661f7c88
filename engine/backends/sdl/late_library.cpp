/*
 * Opens the library at the first lookup and keeps the outcome, so a failed open is neither retried
 * nor its reason overwritten.
 */
#include "engine/backends/sdl/late_library.h"

#include <dlfcn.h>

namespace eng::sdl {

void* LateLibrary::symbol(const char* name) {
  if (!opened_) {
    opened_ = true;
    handle_ = dlopen(file_, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) error_ = dlerror();
  }
  if (!handle_) return nullptr;
  void* found = dlsym(handle_, name);
  if (!found) error_ = std::string(file_) + " has no " + name;
  return found;
}

}  // namespace eng::sdl
