// Image files through SDL_image, opened on first use (see late_library.h):
// decoding the asset directory's pictures, rasterising our SVG art and
// writing PNG shots. Decoding and rasterising touch no renderer and may run
// on any thread.
#pragma once

#include <SDL.h>

#include <string>

namespace eng::sdl {

// The decoded picture of `path`; null on failure, with the reason in *error.
SDL_Surface* decodeImageFile(const std::string& path, std::string* error);
// The SVG drawing `path` rasterised over `width` x `height` pixels, its view
// box stretched to fill them; null on failure, with the reason in *error.
SDL_Surface* rasteriseSvgFile(const std::string& path, int width, int height, std::string* error);
// Writes `surface` to `file` as a PNG; false on failure, with the reason in *error.
bool writePngFile(SDL_Surface* surface, const std::string& file, std::string* error);

}  // namespace eng::sdl
