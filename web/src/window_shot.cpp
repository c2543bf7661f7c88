// A shot drawn by the software renderer, as the native build takes it,
// would rasterise all of the frame's art again on the page's one thread and
// deflate the PNG there too: the frame that takes it would stall for tens of
// milliseconds. The canvas's renderer has the art already, and the browser
// encodes PNGs on threads of its own.
#include "web/src/window_shot.h"

#include <emscripten/emscripten.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/durable_file.h"

namespace web {
namespace {

struct TextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

// Hands RGBA `pixels` to the browser's encoder; once it is done (or has
// failed: no bytes), pinecamp_shot_encoded takes the PNG for `file`.
EM_JS(void, encodePng, (const unsigned char* pixels, int width, int height, std::string* file), {
  const rgba = new Uint8ClampedArray(HEAPU8.subarray(pixels, pixels + width * height * 4));
  const canvas = new OffscreenCanvas(width, height);
  canvas.getContext('2d').putImageData(new ImageData(rgba, width, height), 0, 0);
  canvas.convertToBlob({type : 'image/png'})
      .then(function(blob) { return blob.arrayBuffer(); })
      .then(
          function(buffer) {
            const bytes = new Uint8Array(buffer);
            const at = _malloc(bytes.length);
            HEAPU8.set(bytes, at);
            _pinecamp_shot_encoded(file, at, bytes.length);
            _free(at);
          },
          function(error) {
            console.warn('pinecamp: the browser could not encode a PNG: ' + error);
            _pinecamp_shot_encoded(file, 0, 0);
          });
});

}  // namespace

bool writeWindowShot(eng::sdl::Renderer& window, eng::Size pixels, const std::string& file,
                     eng::Overlay* overlay) {
  const int width = static_cast<int>(std::lround(pixels.width));
  const int height = static_cast<int>(std::lround(pixels.height));
  if (width <= 0 || height <= 0) {
    eng::log::warn("shot " + file + ": the frame size is empty");
    return false;
  }
  // Checked now, as the native shot checks before it writes.
  if (!eng::replaceable(file)) {
    eng::log::warn("shot " + file + ": cannot write the PNG: not a regular file");
    return false;
  }
  SDL_Renderer* sdl = window.sdl();
  const std::unique_ptr<SDL_Texture, TextureDeleter> target(
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height));
  std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
  bool read = false;
  if (target && SDL_SetRenderTarget(sdl, target.get()) == 0) {
    auto& textures = window.textures();
    const eng::sdl::ArtWait wait = textures.artWait();
    textures.setArtWait(eng::sdl::ArtWait::Complete);
    window.drawFrame(pixels, overlay);
    textures.setArtWait(wait);
    read =
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4) == 0;
    SDL_SetRenderTarget(sdl, nullptr);
  }
  if (!read) {
    eng::log::warn("shot " + file + ": cannot draw the frame: " + SDL_GetError());
    return false;
  }
  // The frame is opaque (cleared to black), but opaque art is copied into it
  // without alpha: the canvas's encoder would drop the colour of any pixel
  // left transparent.
  for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 255;
  encodePng(rgba.data(), width, height, new std::string(file));
  return true;
}

}  // namespace web

// The browser's PNG of the shot of `file` (taken over from encodePng),
// written whole through a file beside it; no bytes when the encoder failed.
extern "C" EMSCRIPTEN_KEEPALIVE void pinecamp_shot_encoded(std::string* file, const char* bytes,
                                                           int size) {
  const std::unique_ptr<std::string> name(file);
  errno = 0;
  if (!bytes || size <= 0)
    eng::log::warn("shot " + *name + ": cannot write the PNG: the browser could not encode it");
  else if (!eng::replaceFile(*name, std::string(bytes, static_cast<std::size_t>(size))))
    eng::log::warn("shot " + *name + ": cannot write the PNG: " +
                   (errno ? std::strerror(errno) : "the write failed"));
}
