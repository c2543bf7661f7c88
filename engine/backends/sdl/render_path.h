// Which SDL renderer the window draws with. OpenGL pays off only on a real
// GPU: with none, Mesa stands in with its software GL (llvmpipe), which takes
// the launch about 100 ms to load, relocate and compile shaders for and holds
// about 26 MB of heap, to draw what SDL's own software renderer draws alike
// for a 2-D game. So the window uses the accelerated renderer only where the
// machine can accelerate it, and SDL's software renderer elsewhere; a renderer
// the user names through SDL_RENDER_DRIVER always wins.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace eng::sdl {

enum class RenderPath {
  Accelerated,  // SDL's accelerated renderer on a window made for GL
  Software,     // SDL's software renderer into the window's own framebuffer
  UserChoice,   // the renderer SDL_RENDER_DRIVER names
};

// What the choice rests on.
struct GraphicsFacts {
  std::string userDriver;        // SDL_RENDER_DRIVER, empty when unset
  std::string videoDriver;       // SDL's video driver ("x11", "wayland", ...)
  bool renderNode = false;       // a GPU render node can be opened
  bool directRendering = false;  // the X server lets clients render on the GPU (DRI)
};

// Accelerated when a GPU render node is there and, on X11, the server offers
// direct rendering (a virtual framebuffer such as Xvfb offers none, so GL
// there is Mesa's software GL even on a machine with a GPU).
RenderPath choosePath(const GraphicsFacts& facts);

// True when one of the DRM render nodes ("renderD*") in `dir` opens for reading and writing.
bool hasRenderNode(const std::filesystem::path& dir = "/dev/dri");

// The window and the renderer it draws with, made together.
struct WindowAndRenderer {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// Creates a window of `flags` and `width` x `height` pixels and its renderer
// on the path the machine calls for; the window shows once its renderer is
// made. On failure both are null and *error (may be null) says why.
WindowAndRenderer createWindowAndRenderer(const char* title, int width, int height, Uint32 flags,
                                          std::string* error);

}  // namespace eng::sdl
