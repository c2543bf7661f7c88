// The open window's renderer, for drawing with its textures outside the
// frame loop (the browser build's shots); null while no window is open.
#pragma once

#include "engine/backends/sdl/renderer.h"

namespace eng::sdl {

Renderer* windowRenderer();

}  // namespace eng::sdl
