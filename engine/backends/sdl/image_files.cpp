/*
 * Decodes pictures, rasterises SVG text at a wanted size and writes PNG files through SDL_image,
 * which is bound at run time on first use. Each public function asks imageLibrary for its entry
 * point and reports the stored binding error when there is none. Output is encoded into a string
 * before the target file is touched. The error pointers may be null, and returned surfaces belong
 * to the caller.
 */
#include "engine/backends/sdl/image_files.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/backends/sdl/late_library.h"
#include "engine/backends/sdl/svg_document.h"
#include "engine/store/durable_file.h"

namespace eng::sdl {
namespace {

struct ImageLibrary {
  decltype(&IMG_Load) load = nullptr;
  decltype(&IMG_SavePNG_RW) savePng = nullptr;
  decltype(&IMG_LoadSizedSVG_RW) loadSizedSvg = nullptr;
  std::string error;
};

// Bound once, in full or not at all.
const ImageLibrary& imageLibrary() {
  // A failed binding is kept as well, so it is not tried again in this process.
  static const ImageLibrary library = [] {
    static LateLibrary file("libSDL2_image-2.0.so.0");
    ImageLibrary bound;
    // One missing symbol leaves all three pointers null, so testing any one of them tells whether
    // the library is usable.
    if (!file.bind(bound.load, "IMG_Load") || !file.bind(bound.savePng, "IMG_SavePNG_RW") ||
        !file.bind(bound.loadSizedSvg, "IMG_LoadSizedSVG_RW"))
      return ImageLibrary{nullptr, nullptr, nullptr, "SDL_image is not available: " + file.error()};
    return bound;
  }();
  return library;
}

// A stream that appends what is written to a string, so a PNG is encoded
// whole in memory and only then written out.
SDL_RWops* stringWriter(std::string& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  // Only the address is kept: the string must outlive the stream.
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  // Ignores the requested offset and reports the end, since writes can only append.
  rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written here, not bytes.
    return count;
  };
  // Frees the stream alone; the string stays with its owner.
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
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
  // An empty file passes this test and reaches svgSizedTo as empty text.
  if (!in.is_open() || in.bad()) {
    if (error) *error = "cannot read the file";
    return nullptr;
  }
  const auto sized = svgSizedTo(text.str(), width, height, error);
  if (!sized) return nullptr;
  // The stream reads straight from the memory of `sized` without copying it, so `sized` has to
  // live until the stream is closed.
  SDL_RWops* source = SDL_RWFromConstMem(sized->data(), static_cast<int>(sized->size()));
  SDL_Surface* drawn = source ? library.loadSizedSvg(source, width, height) : nullptr;
  // The SVG loader leaves its source open, so it is closed here whether or not drawing worked.
  if (source) SDL_RWclose(source);
  if (!drawn && error) *error = SDL_GetError();
  return drawn;
}

bool writePngFile(SDL_Surface* surface, const std::string& file, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  const ImageLibrary& library = imageLibrary();
  if (!library.savePng) return fail(library.error);
  if (!replaceable(file)) return fail("not a regular file");
  std::string bytes;
  SDL_RWops* out = stringWriter(bytes);
  // The 1 hands the stream over to be closed by the encoder; `bytes` keeps the picture.
  if (!out || library.savePng(surface, out, 1) != 0) return fail(SDL_GetError());
  // Through a file beside it, renamed into place once complete: a full disk
  // leaves the old file (or none), never a cut-off picture.
  errno = 0;
  // With errno cleared beforehand, a zero after a failure means no system reason was given, hence
  // the general message.
  if (!replaceFile(file, bytes)) return fail(errno ? std::strerror(errno) : "the write failed");
  return true;
}

}  // namespace eng::sdl
