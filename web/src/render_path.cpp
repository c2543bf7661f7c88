// In the browser the canvas is the window and WebGL is always there: SDL's
// accelerated renderer draws on it.
#include "engine/backends/sdl/render_path.h"

namespace eng::sdl {

WindowAndRenderer createWindowAndRenderer(const char* title, int width, int height, Uint32 flags,
                                          std::string* error) {
  SDL_Window* window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    if (error) *error = SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    return {};
  }
  return {window, renderer};
}

}  // namespace eng::sdl
