// Preloaded into the program (LD_PRELOAD), it ends the process right after
// the first frame is presented, so that timing the whole process (hyperfine,
// /usr/bin/time) times the launch to the first presented frame. The real
// present runs first.
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(void* renderer) {
  using Present = void (*)(void*);
  // SDL comes in with the runtime module, out of the global scope: look it
  // up by its library, already loaded by then.
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  auto present = sdl ? reinterpret_cast<Present>(dlsym(sdl, "SDL_RenderPresent")) : nullptr;
  if (present) present(renderer);
  _exit(present ? 0 : 3);
}
