// Shots in the page while the game's window (the canvas) is open.
#pragma once

#include <string>

#include "engine/backends/sdl/renderer.h"
#include "engine/core/math.h"
#include "engine/runtime/overlay.h"

namespace web {

// Draws the director's current frame with `window` (the canvas's renderer,
// whose textures already hold the scene's art) into a texture of `pixels`,
// waiting for every picture's art, and reads it back; the browser encodes
// the PNG off the main thread and the file is then replaced whole (as a
// native shot is), within a few frames. False and one warning when the
// frame cannot be drawn or read; a failed encode or write is one warning
// when it happens.
bool writeWindowShot(eng::sdl::Renderer& window, eng::Size pixels, const std::string& file,
                     eng::Overlay* overlay);

}  // namespace web
