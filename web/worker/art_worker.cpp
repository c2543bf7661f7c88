// The art worker of the browser build: a module of its own, run in a Web
// Worker, that rasterises one drawing at a time for the page, with the same
// code as the desktop's rasteriser threads (so the pixels are the same).
// art_worker_pre.js takes the page's messages and hands the pixels back.
#include <SDL_image.h>
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/backends/sdl/art_rasteriser.h"
#include "engine/backends/sdl/late_library.h"

// The worker links SDL_image alone: the library's handle is the table of its
// functions the backend binds.
void* eng::sdl::LateLibrary::symbol(const char* name) {
  using Linked = std::pair<const char*, void*>;
  static const Linked linked[] = {
      {"IMG_Load", reinterpret_cast<void*>(&IMG_Load)},
      {"IMG_SavePNG_RW", reinterpret_cast<void*>(&IMG_SavePNG_RW)},
      {"IMG_LoadSizedSVG_RW", reinterpret_cast<void*>(&IMG_LoadSizedSVG_RW)},
  };
  if (!opened_) {
    opened_ = true;
    handle_ = const_cast<Linked*>(linked);
  }
  for (const Linked* entry = static_cast<const Linked*>(handle_); entry != std::end(linked);
       ++entry)
    if (std::strcmp(entry->first, name) == 0) return entry->second;
  error_ = std::string(file_) + " has no " + name + " in the art worker";
  return nullptr;
}

namespace {

// Where the drawing handed over is written for the rasteriser to read.
constexpr const char* kDrawingFile = "/drawing.svg";

// The last drawing made, read by the page's side until the next one.
struct Drawn {
  std::uint8_t* pixels = nullptr;
  std::int32_t width = 0, height = 0, pitch = 0;
  std::uint32_t format = 0;
  std::int32_t opaque = 0;
  const char* error = nullptr;
};

Drawn drawn;
eng::sdl::ArtRasteriser::Raster raster;

}  // namespace

// Rasterises the SVG text `svg` (`size` bytes) over `width` x `height`
// pixels; the result stays until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const Drawn* pinecamp_art_draw(const char* svg, int size, int width,
                                                               int height) {
  SDL_FreeSurface(raster.surface);
  raster = {};
  {
    std::ofstream out(kDrawingFile, std::ios::binary | std::ios::trunc);
    out.write(svg, size);
  }
  raster = eng::sdl::ArtRasteriser::draw(kDrawingFile, width, height);
  drawn = {};
  if (SDL_Surface* surface = raster.surface) {
    drawn.pixels = static_cast<std::uint8_t*>(surface->pixels);
    drawn.width = surface->w;
    drawn.height = surface->h;
    drawn.pitch = surface->pitch;
    drawn.format = surface->format->format;
    drawn.opaque = raster.opaque;
  } else {
    drawn.error = raster.error.c_str();
  }
  return &drawn;
}
