// Image files through SDL_image, opened on first use (see late_library.h):
// decoding the asset directory's pictures and writing PNG shots.
#pragma once

#include <SDL.h>

#include <string>

namespace eng::sdl {

// The decoded picture of `path`; null on failure, with the reason in *error.
SDL_Surface* decodeImageFile(const std::string& path, std::string* error);
// Writes `surface` to `file` as a PNG; false on failure, with the reason in *error.
bool writePngFile(SDL_Surface* surface, const std::string& file, std::string* error);

}  // namespace eng::sdl
