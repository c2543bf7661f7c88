// The picture drawn for an image that has no file: a rounded box in a colour
// of its own (from a hash of the name, or the manifest's colour), a darker
// border, and the file name written across it (or the manifest's caption,
// with the file name small below), so a missing asset is easy to spot, tell
// apart and name. The box is a small texture the renderer stretches; the
// text is drawn over it as lines at the size they take on screen, so it
// stays sharp at any window size while a full-screen placeholder costs a few
// hundred kilobytes, not megabytes.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/media/manifest_entry.h"

namespace eng::sdl {

// Longest side of a placeholder's box texture, in pixels.
inline constexpr int kMaxBoxSide = 256;

// One line of text over a placeholder, in the image's content units.
struct PlaceholderLine {
  std::string text;
  float points = 0;   // text height
  float centreY = 0;  // from the bottom of the box
  Color4 colour;
};

// The fill colour of the placeholder of `name` without a manifest colour (opaque).
Color4 placeholderColour(const std::string& name);

// A new surface with the box of `name`'s placeholder for an image of `size`:
// `size` itself scaled down to fit kMaxBoxSide, at least 1 x 1. Null on failure.
SDL_Surface* makePlaceholder(const std::string& name, Size size, const PlaceholderLook& look);

// The lines written over the box, top first.
std::vector<PlaceholderLine> placeholderLines(const std::string& name, Size size,
                                              const PlaceholderLook& look);

// The point size to render `line` at for `pixelsPerUnit` screen pixels per
// content unit: a power of two times its size, so that a pulsing sprite does
// not render its text again every frame.
int placeholderTextPoints(const PlaceholderLine& line, float pixelsPerUnit);

// Where `line` goes over a box of `content` size, in content units, once
// rendered at `points` into `textPixels`: centred, and narrowed to fit the box.
Rect placeholderLineRect(const PlaceholderLine& line, Size content, Size textPixels, int points);

}  // namespace eng::sdl
