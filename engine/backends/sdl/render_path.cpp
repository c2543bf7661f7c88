#include "engine/backends/sdl/render_path.h"

#include <SDL_syswm.h>
#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "engine/core/log.h"

namespace eng::sdl {
namespace {

// One round trip to the X server: DRI3 or DRI2 is how Mesa reaches the GPU.
bool xOffersDirectRendering(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  int opcode = 0, event = 0, error = 0;
  Display* display = info.info.x11.display;
  return XQueryExtension(display, "DRI3", &opcode, &event, &error) ||
         XQueryExtension(display, "DRI2", &opcode, &event, &error);
}

GraphicsFacts factsOf(SDL_Window* window) {
  GraphicsFacts facts;
  if (const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) facts.userDriver = named;
  if (const char* video = SDL_GetCurrentVideoDriver()) facts.videoDriver = video;
  facts.renderNode = hasRenderNode();
  if (facts.renderNode && facts.videoDriver == "x11")
    facts.directRendering = xOffersDirectRendering(window);
  return facts;
}

SDL_Renderer* createRenderer(SDL_Window* window, RenderPath path) {
  switch (path) {
    case RenderPath::Accelerated:
      // SDL makes the window again for GL; it is still hidden, so that costs no mapping.
      return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    case RenderPath::Software:
      // SDL would otherwise hand the window's framebuffer to a GL texture,
      // which brings the software GL back in (SDL_FRAMEBUFFER_ACCELERATION
      // set by the user still wins).
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    case RenderPath::UserChoice:
      return SDL_CreateRenderer(window, -1, 0);
  }
  return nullptr;
}

}  // namespace

RenderPath choosePath(const GraphicsFacts& facts) {
  if (facts.userDriver == "software") return RenderPath::Software;
  if (!facts.userDriver.empty()) return RenderPath::UserChoice;
  if (!facts.renderNode) return RenderPath::Software;
  if (facts.videoDriver == "x11" && !facts.directRendering) return RenderPath::Software;
  return RenderPath::Accelerated;
}

bool hasRenderNode(const std::filesystem::path& dir) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().filename().string().rfind("renderD", 0) != 0) continue;
    const int fd = open(entry.path().c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) continue;
    close(fd);
    return true;
  }
  return false;
}

WindowAndRenderer createWindowAndRenderer(const char* title, int width, int height, Uint32 flags,
                                          std::string* error) {
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, flags | SDL_WINDOW_HIDDEN);
  if (!window) {
    if (error) *error = SDL_GetError();
    return {};
  }
  const RenderPath path = choosePath(factsOf(window));
  SDL_Renderer* renderer = createRenderer(window, path);
  // A GPU whose GL does not come up still has the software renderer.
  if (!renderer && path == RenderPath::Accelerated)
    renderer = createRenderer(window, RenderPath::Software);
  if (!renderer) {
    if (error) *error = SDL_GetError();
    SDL_DestroyWindow(window);
    return {};
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    log::debug("window", std::string("drawing with SDL's ") + info.name + " renderer");
  SDL_ShowWindow(window);
  return {window, renderer};
}

}  // namespace eng::sdl
