// The picture drawn for an image that has no file: a rounded box in a colour
// of its own (from a hash of the name), a darker border, and the file name
// written across it, so a missing asset is easy to spot and tell apart.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/core/math.h"

namespace eng::sdl {

// The fill colour of the placeholder of `name` (opaque).
Color4 placeholderColour(const std::string& name);

// A new surface of `size` (rounded, at least 1 x 1) with the placeholder of
// `name`; the name is left out when no font is available. Null on failure.
SDL_Surface* makePlaceholder(const std::string& name, Size size);

}  // namespace eng::sdl
