#include "engine/backends/sdl/image_files.h"

#include <SDL_image.h>

#include <fstream>
#include <sstream>

#include "engine/backends/sdl/late_library.h"
#include "engine/backends/sdl/svg_document.h"

namespace eng::sdl {
namespace {

struct ImageLibrary {
  decltype(&IMG_Load) load = nullptr;
  decltype(&IMG_SavePNG) savePng = nullptr;
  decltype(&IMG_LoadSizedSVG_RW) loadSizedSvg = nullptr;
  std::string error;
};

// Bound once, in full or not at all.
const ImageLibrary& imageLibrary() {
  static const ImageLibrary library = [] {
    static LateLibrary file("libSDL2_image-2.0.so.0");
    ImageLibrary bound;
    if (!file.bind(bound.load, "IMG_Load") || !file.bind(bound.savePng, "IMG_SavePNG") ||
        !file.bind(bound.loadSizedSvg, "IMG_LoadSizedSVG_RW"))
      return ImageLibrary{nullptr, nullptr, nullptr, "SDL_image is not available: " + file.error()};
    return bound;
  }();
  return library;
}

}  // namespace

SDL_Surface* decodeImageFile(const std::string& path, std::string* error) {
  const ImageLibrary& library = imageLibrary();
  SDL_Surface* decoded = library.load ? library.load(path.c_str()) : nullptr;
  if (!decoded && error) *error = library.load ? SDL_GetError() : library.error;
  return decoded;
}

SDL_Surface* rasteriseSvgFile(const std::string& path, int width, int height, std::string* error) {
  const ImageLibrary& library = imageLibrary();
  if (!library.loadSizedSvg) {
    if (error) *error = library.error;
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in.is_open()) text << in.rdbuf();
  if (!in.is_open() || in.bad()) {
    if (error) *error = "cannot read the file";
    return nullptr;
  }
  const auto sized = svgSizedTo(text.str(), width, height, error);
  if (!sized) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(sized->data(), static_cast<int>(sized->size()));
  SDL_Surface* drawn = source ? library.loadSizedSvg(source, width, height) : nullptr;
  if (source) SDL_RWclose(source);
  if (!drawn && error) *error = SDL_GetError();
  return drawn;
}

bool writePngFile(SDL_Surface* surface, const std::string& file, std::string* error) {
  const ImageLibrary& library = imageLibrary();
  if (library.savePng && library.savePng(surface, file.c_str()) == 0) return true;
  if (error) *error = library.savePng ? SDL_GetError() : library.error;
  return false;
}

}  // namespace eng::sdl
