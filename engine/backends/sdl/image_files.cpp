/*
 * Reads images and writes PNGs through SDL_image, which is bound at run time when either function
 * first needs it. If binding fails, both functions fail and report the stored reason.
 */
#include "engine/backends/sdl/image_files.h"

#include <SDL_image.h>

#include "engine/backends/sdl/late_library.h"

namespace eng::sdl {
namespace {

// Either both pointers are set and error is empty, or both are null and error says why.
struct ImageLibrary {
  decltype(&IMG_Load) load = nullptr;
  decltype(&IMG_SavePNG) savePng = nullptr;
  std::string error;
};

// Bound once, in full or not at all.
const ImageLibrary& imageLibrary() {
  static const ImageLibrary library = [] {
    static LateLibrary file("libSDL2_image-2.0.so.0");
    ImageLibrary bound;
    if (!file.bind(bound.load, "IMG_Load") || !file.bind(bound.savePng, "IMG_SavePNG"))
      return ImageLibrary{nullptr, nullptr, "SDL_image is not available: " + file.error()};
    return bound;
  }();
  return library;
}

}  // namespace

SDL_Surface* decodeImageFile(const std::string& path, std::string* error) {
  const ImageLibrary& library = imageLibrary();
  SDL_Surface* decoded = library.load ? library.load(path.c_str()) : nullptr;
  // SDL's own error text is used only when the library was there to set it.
  if (!decoded && error) *error = library.load ? SDL_GetError() : library.error;
  return decoded;
}

bool writePngFile(SDL_Surface* surface, const std::string& file, std::string* error) {
  const ImageLibrary& library = imageLibrary();
  if (library.savePng && library.savePng(surface, file.c_str()) == 0) return true;
  if (error) *error = library.savePng ? SDL_GetError() : library.error;
  return false;
}

}  // namespace eng::sdl
