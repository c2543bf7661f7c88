/*
 * Makes textures on first request and keeps them until they fall idle, are flushed or the cache
 * ends. A surface, whether from an image file, a placeholder, a font or the dot, goes through
 * fromSurface, which turns it into a texture and frees it. Image and text requests stamp their
 * entry with the frame number that beginFrame advances, and its sweep compares those stamps. The
 * returned references point into the cache, so they hold only until the entry is dropped.
 */
#include "engine/backends/sdl/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backends/sdl/fonts.h"
#include "engine/backends/sdl/image_files.h"
#include "engine/backends/sdl/placeholder.h"
#include "engine/core/log.h"
#include "engine/runtime/director.h"

namespace eng::sdl {
namespace {

// Texts shown by a game change often (counters); past this many the cache restarts.
constexpr std::size_t kMaxTexts = 512;
constexpr int kDotSize = 32;

void destroy(Texture& texture) {
  if (texture.sdl) SDL_DestroyTexture(texture.sdl);
  texture = {};
}

// Destroys the textures of `held` that no frame since `frame` - `idle` has asked for.
template <class Map>
void dropIdle(Map& held, std::uint64_t frame, std::uint64_t idle) {
  for (auto it = held.begin(); it != held.end();) {
    // Added on the left so that the unsigned values cannot go below zero. In the sweep at frame
    // 240 with an idle of 120, an entry last used in frame 120 stays and one from frame 119 goes.
    if (it->second.lastFrame + idle >= frame) {
      ++it;
      continue;
    }
    destroy(it->second.texture);
    it = held.erase(it);
  }
}

SDL_Surface* makeSoftDot() {
  SDL_Surface* dot =
      SDL_CreateRGBSurfaceWithFormat(0, kDotSize, kDotSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!dot) return nullptr;
  const float r = kDotSize / 2.0f;
  for (int y = 0; y < kDotSize; ++y) {
    auto* row =
        reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dot->pixels) + y * dot->pitch);
    for (int x = 0; x < kDotSize; ++x) {
      // Offsets from the middle in radii, measured at pixel centres: the corners lie more than 1
      // away, which the clamp below makes fully transparent.
      float dx = (x + 0.5f - r) / r, dy = (y + 0.5f - r) / r;
      float fall = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // Squaring softens the edge: halfway out, 0.5 squared times 255 is 63.75, so alpha is 64.
      auto alpha = static_cast<std::uint8_t>(std::lround(255 * fall * fall));
      row[x] = SDL_MapRGBA(dot->format, 255, 255, 255, alpha);
    }
  }
  return dot;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

// SDL_DestroyRenderer frees its textures too, so the cache has to be destroyed before the
// renderer.
TextureCache::~TextureCache() {
  dropImages();
  dropText();
  destroy(dot_);
}

void TextureCache::beginFrame() {
  auto& images = Director::instance().imageCache();
  // Pixels go when the game empties the image cache or the assets move.
  if (images.assetDir() != assetDir_ || images.clearCount() != clearsSeen_) {
    dropImages();
    assetDir_ = images.assetDir();
    clearsSeen_ = images.clearCount();
  }
  if (++frame_ % kIdleFrames != 0) return;
  dropIdle(images_, frame_, kIdleFrames);
  dropIdle(texts_, frame_, kIdleFrames);
}

Texture TextureCache::fromSurface(SDL_Surface* surface) {
  if (!surface) return {};
  Texture texture{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!texture.sdl) {
    log::warnOnce("texture", std::string("cannot make a texture: ") + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(texture.sdl, SDL_BLENDMODE_BLEND);
  return texture;
}

// A file that does not decode falls through to the placeholder, with one warning per name. The
// frame stamp of 0 is replaced by image() right after.
TextureCache::Held TextureCache::load(const std::string& name) {
  auto& images = Director::instance().imageCache();
  if (auto file = images.fileOf(name)) {
    std::string why;
    if (SDL_Surface* decoded = decodeImageFile(file->string(), &why))
      return {fromSurface(decoded), 0, {}};
    log::warnOnce("decode:" + name, "cannot decode image " + file->string() + ": " + why);
  }
  const Size size = images.sizeOf(name);
  const PlaceholderLook look = images.lookOf(name);
  Held held{fromSurface(makePlaceholder(name, size, look)), 0,
            sdl::placeholderLines(name, size, look)};
  // The box is stretched to the image's size: smoothly, whatever the renderer's default.
  if (held.texture.sdl) SDL_SetTextureScaleMode(held.texture.sdl, SDL_ScaleModeLinear);
  return held;
}

const Texture& TextureCache::image(const std::string& name) {
  auto found = images_.find(name);
  // A load that gave no texture is stored as well, so it is not tried again every frame.
  if (found == images_.end()) found = images_.emplace(name, load(name)).first;
  found->second.lastFrame = frame_;
  return found->second.texture;
}

const std::vector<PlaceholderLine>* TextureCache::placeholderLines(const std::string& name) const {
  const auto found = images_.find(name);
  if (found == images_.end() || found->second.lines.empty()) return nullptr;
  return &found->second.lines;
}

const Texture& TextureCache::text(const std::string& fontFile, int points, const std::string& text,
                                  Color4 colour) {
  // Packed into one number so the colour can be part of the key: opaque red is 0xFF0000FF.
  std::uint32_t rgba = (std::uint32_t{colour.r} << 24) | (std::uint32_t{colour.g} << 16) |
                       (std::uint32_t{colour.b} << 8) | colour.a;
  TextKey key{fontFile, points, text, rgba};
  auto found = texts_.find(key);
  if (found == texts_.end()) {
    // Emptied before the insert, so the new entry survives; references handed out for earlier
    // texts end here.
    if (texts_.size() >= kMaxTexts) dropText();
    TTF_Font* font = openFont(fontFile, points);
    found = texts_.emplace(std::move(key), Held{}).first;
    if (font) found->second.texture = fromSurface(renderText(font, text, colour));
  }
  found->second.lastFrame = frame_;
  return found->second.texture;
}

const std::string& TextureCache::fontFile(const std::string& name) {
  auto found = fontFiles_.find(name);
  if (found != fontFiles_.end()) return found->second;
  return fontFiles_.emplace(name, resolveFontFile(name)).first->second;
}

const Texture& TextureCache::softDot() {
  // A dot that could not be made is tried again on the next call.
  if (!dot_.sdl) dot_ = fromSurface(makeSoftDot());
  return dot_;
}

// Font names are forgotten too, since another asset directory may resolve them differently; texts
// stay, being keyed by the resolved file.
void TextureCache::dropImages() {
  for (auto& [name, held] : images_) destroy(held.texture);
  images_.clear();
  fontFiles_.clear();
}

void TextureCache::dropText() {
  for (auto& [key, held] : texts_) destroy(held.texture);
  texts_.clear();
}

}  // namespace eng::sdl
