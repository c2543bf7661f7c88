// One drawing of our art: rasterised, and kept without an alpha channel when opaque.
#include <SDL.h>

#include "engine/backends/sdl/art_rasteriser.h"
#include "engine/backends/sdl/image_files.h"

namespace eng::sdl {
namespace {

// Seams: a drawing whose pieces meet edge to edge (the bands of a
// background) leaves a few pixels along the edges partly covered. At most
// this share of the pixels, none less than half covered, are sealed: made
// opaque in the colour drawn there, rather than letting the black behind the
// picture show through as lines.
constexpr double kMostSeamPixels = 0.01;
constexpr Uint32 kLeastSeamAlpha = 128;

// Whether every pixel of `surface` is opaque once its seams are sealed; seals them if so.
bool sealOpaque(SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  if (format.Amask == 0) return true;
  if (format.BytesPerPixel != 4) return false;
  const auto row = [&](int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
  };
  const auto most = static_cast<long>(kMostSeamPixels * surface.w * surface.h);
  long seams = 0;
  for (int y = 0; y < surface.h; ++y)
    for (int x = 0; x < surface.w; ++x) {
      const Uint32 alpha = (row(y)[x] & format.Amask) >> format.Ashift;
      if (alpha == 255) continue;
      if (alpha < kLeastSeamAlpha || ++seams > most) return false;
    }
  for (int y = 0; seams > 0 && y < surface.h; ++y)
    for (int x = 0; x < surface.w; ++x) row(y)[x] |= format.Amask;
  return true;
}

// An opaque picture in the window's usual pixel format, with no alpha
// channel: the software renderer then fades it with one alpha for the whole
// picture, ten times faster than blending pixel by pixel.
SDL_Surface* withoutAlpha(SDL_Surface* surface) {
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
  if (!converted) return surface;
  SDL_FreeSurface(surface);
  return converted;
}

}  // namespace

ArtRasteriser::Raster ArtRasteriser::draw(const std::filesystem::path& file, int width,
                                          int height) {
  Raster raster;
  raster.surface = rasteriseSvgFile(file.string(), width, height, &raster.error);
  raster.opaque = raster.surface && sealOpaque(*raster.surface);
  if (raster.opaque) raster.surface = withoutAlpha(raster.surface);
  return raster;
}

}  // namespace eng::sdl
