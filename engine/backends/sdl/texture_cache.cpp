/*
 * Holds one entry per image name and per distinct text, each owning its texture and, for art, the
 * tickets of rasters under way. beginFrame numbers the frame and starts its waiting time; lookups
 * then load on first use and stamp the entry with that number, which the idle sweep compares. Art
 * passes through refreshArt, which starts rasters and swaps finished ones in. Returned references
 * last only until their entry is dropped.
 */
#include "engine/backends/sdl/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>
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

// Texture has no destructor, so its owner must call this before overwriting or erasing one. The
// reset makes a second call harmless.
void destroy(Texture& texture) {
  if (texture.sdl) SDL_DestroyTexture(texture.sdl);
  texture = {};
}

// White pixels whose alpha falls with the square of the distance left to the rim: the pixel at
// (16, 16) gets 233, and the corners, beyond the radius, are clamped to 0.
SDL_Surface* makeSoftDot() {
  SDL_Surface* dot =
      SDL_CreateRGBSurfaceWithFormat(0, kDotSize, kDotSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!dot) return nullptr;
  const float r = kDotSize / 2.0f;
  for (int y = 0; y < kDotSize; ++y) {
    // The pitch is in bytes and may exceed the row's pixels, so the offset is added before the
    // cast.
    auto* row =
        reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dot->pixels) + y * dot->pitch);
    for (int x = 0; x < kDotSize; ++x) {
      float dx = (x + 0.5f - r) / r, dy = (y + 0.5f - r) / r;
      float fall = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      auto alpha = static_cast<std::uint8_t>(std::lround(255 * fall * fall));
      row[x] = SDL_MapRGBA(dot->format, 255, 255, 255, alpha);
    }
  }
  return dot;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, ArtWait wait)
    : renderer_(renderer), wait_(wait) {}

// Textures go while the renderer still exists, and the rasteriser goes last because forget cancels
// tickets through it.
TextureCache::~TextureCache() {
  dropImages();
  dropText();
  destroy(dot_);
  rasteriser_.reset();
}

// Forgets the images or texts that no frame of the last kIdleFrames asked for.
template <class Map>
void TextureCache::dropIdle(Map& held) {
  for (auto it = held.begin(); it != held.end();) {
    // At the sweep of frame 240 an entry last used in frame 120 stays, and one from 119 goes.
    if (it->second.lastFrame + kIdleFrames >= frame_) {
      ++it;
      continue;
    }
    forget(it->second);
    it = held.erase(it);
  }
}

// Releases what the entry owns but leaves it in its map, with `drawnAt` unchanged; callers erase
// or overwrite it next. Ticket 0 means no raster is under way.
void TextureCache::forget(Held& held) {
  destroy(held.texture);
  for (ArtRasteriser::Ticket* ticket : {&held.pending, &held.preview}) {
    if (*ticket && rasteriser_) rasteriser_->cancel(*ticket);
    *ticket = 0;
  }
}

void TextureCache::beginFrame() {
  auto& images = Director::instance().imageCache();
  // Pixels go when the game empties the image cache or the assets move.
  if (images.assetDir() != assetDir_ || images.clearCount() != clearsSeen_) {
    dropImages();
    assetDir_ = images.assetDir();
    clearsSeen_ = images.clearCount();
  }
  // Taken after any dropping of images, so that work does not use up the frame's wait for art.
  frameStart_ = ArtRasteriser::Clock::now();
  if (++frame_ % kIdleFrames != 0) return;
  dropIdle(images_);
  dropIdle(texts_);
}

// Takes ownership of `surface` and frees it whether or not the texture is made; null gives an
// empty texture.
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

// A file that fails to decode goes straight to the placeholder. An art entry starts with `drawnAt`
// at 0 by 0, which artPixels never returns, so its first refresh starts a raster.
TextureCache::Held TextureCache::load(const std::string& name) {
  auto& images = Director::instance().imageCache();
  if (auto file = images.fileOf(name)) {
    std::string why;
    if (SDL_Surface* decoded = decodeImageFile(file->string(), &why))
      return {.texture = fromSurface(decoded)};
    log::warnOnce("decode:" + name, "cannot decode image " + file->string() + ": " + why);
    return placeholder(name);
  }
  if (auto art = images.artOf(name)) return {.art = std::move(art)};
  return placeholder(name);
}

TextureCache::Held TextureCache::placeholder(const std::string& name) {
  auto& images = Director::instance().imageCache();
  const Size size = images.sizeOf(name);
  const PlaceholderLook look = images.lookOf(name);
  Held held{.texture = fromSurface(makePlaceholder(name, size, look)),
            .lines = sdl::placeholderLines(name, size, look)};
  // The box is stretched to the image's size: smoothly, whatever the renderer's default.
  if (held.texture.sdl) SDL_SetTextureScaleMode(held.texture.sdl, SDL_ScaleModeLinear);
  return held;
}

TextureCache::Held& TextureCache::held(const std::string& name) {
  auto found = images_.find(name);
  // Placeholders are stored too, so a missing image is not looked up again while its entry lives.
  // Map insertion leaves references to other entries valid.
  if (found == images_.end()) found = images_.emplace(name, load(name)).first;
  found->second.lastFrame = frame_;
  return found->second;
}

void TextureCache::prepare(const std::string& name) {
  Held& art = held(name);
  if (art.art) refreshArt(name, art, false);
}

const Texture& TextureCache::image(const std::string& name) {
  Held& image = held(name);
  if (image.art) refreshArt(name, image, true);
  return image.texture;
}

SDL_Point TextureCache::artPixels(const std::string& name) {
  const Size size = Director::instance().imageCache().sizeOf(name);
  float w = std::max(1.0f, size.width * std::fabs(artScale_.x));
  float h = std::max(1.0f, size.height * std::fabs(artScale_.y));
  // Both sides shrink by one factor to keep the aspect: 6000 by 2000 becomes 4096 by 1365. The
  // final minimum of 1 keeps a very thin picture from rounding to nothing.
  const float fit = std::min(1.0f, kMaxArtSide / std::max(w, h));
  return {std::max(1, static_cast<int>(std::lround(w * fit))),
          std::max(1, static_cast<int>(std::lround(h * fit)))};
}

// `drawnAt` is the size of the last full raster installed and `pendingAt` that of the one under
// way. Until a new raster is taken, the old texture stays and is returned.
void TextureCache::refreshArt(const std::string& name, Held& held, bool wait) {
  const SDL_Point wanted = artPixels(name);
  const auto same = [](SDL_Point a, SDL_Point b) { return a.x == b.x && a.y == b.y; };
  if (!rasteriser_) rasteriser_ = std::make_unique<ArtRasteriser>();
  // A raster for an outdated size is abandoned. If the scale has returned to what is already
  // drawn, no new one starts.
  if (held.pending && !same(held.pendingAt, wanted)) {
    rasteriser_->cancel(held.pending);
    held.pending = 0;
  }
  if (!held.pending && !same(held.drawnAt, wanted)) {
    // Only an entry with nothing to show gets a preview: 1024 by 512 is first drawn at 256 by 128.
    const bool previewed = wait_ == ArtWait::WithinFrame && !held.texture.sdl && !held.preview &&
                           wanted.x * wanted.y >= kPreviewFromPixels;
    if (previewed)
      held.preview = rasteriser_->start(*held.art, std::max(1, wanted.x / kPreviewDivisor),
                                        std::max(1, wanted.y / kPreviewDivisor), true);
    held.pending = rasteriser_->start(*held.art, wanted.x, wanted.y);
    held.pendingAt = wanted;
  }
  if (!wait) return;
  // Nothing to draw yet: the preview first, then as much of the wait as is left.
  if (held.preview && !held.texture.sdl) {
    if (auto preview = takeRaster(held.preview)) {
      held.preview = 0;
      // `drawnAt` is left alone, so the preview does not pass for the full raster. A failed
      // preview is ignored, as the full raster reports its own failure.
      if (preview->surface) install(held, *preview);
    }
  }
  if (!held.pending) return;
  auto raster = takeRaster(held.pending);
  if (!raster) return;
  held.pending = 0;
  if (held.preview) rasteriser_->cancel(std::exchange(held.preview, 0));
  if (!raster->surface) {
    log::warnOnce("art:" + name, "cannot draw image " + name + " from " + held.art->string() +
                                     ": " + raster->error + "; drawn as its placeholder");
    // The old entry is released before being overwritten. Its replacement has no art, so later
    // lookups do not rasterise it again.
    forget(held);
    held = placeholder(name);
    return;
  }
  install(held, *raster);
  // `wanted` equals `pendingAt` here, since a pending raster of another size was cancelled above.
  held.drawnAt = wanted;
}

// The deadline counts from the frame's start, not from this call, so all pictures share one wait:
// if the first uses 3 of the 4 milliseconds, 1 is left. No deadline means waiting until done.
std::optional<ArtRasteriser::Raster> TextureCache::takeRaster(ArtRasteriser::Ticket ticket) {
  std::optional<ArtRasteriser::Clock::time_point> deadline;
  if (wait_ == ArtWait::WithinFrame)
    deadline = frameStart_ + (frame_ <= 1 ? kFirstFrameArtWait : kFrameArtWait);
  return rasteriser_->take(ticket, deadline);
}

// Consumes the raster's surface, which must not be used afterwards.
void TextureCache::install(Held& held, const ArtRasteriser::Raster& raster) {
  destroy(held.texture);
  held.texture = fromSurface(raster.surface);
  held.texture.opaque = held.texture.sdl && raster.opaque;
}

// Neither loads nor stamps the entry, so image must be called first; that call may also turn
// failed art into a placeholder.
const std::vector<PlaceholderLine>* TextureCache::placeholderLines(const std::string& name) const {
  const auto found = images_.find(name);
  if (found == images_.end() || found->second.lines.empty()) return nullptr;
  return &found->second.lines;
}

const Texture& TextureCache::text(const std::string& fontFile, int points, const std::string& text,
                                  Color4 colour) {
  // Each channel is widened before shifting, so red cannot reach an int's sign bit; 255, 128, 0,
  // 255 packs to 0xFF8000FF.
  std::uint32_t rgba = (std::uint32_t{colour.r} << 24) | (std::uint32_t{colour.g} << 16) |
                       (std::uint32_t{colour.b} << 8) | colour.a;
  TextKey key{fontFile, points, text, rgba};
  auto found = texts_.find(key);
  if (found == texts_.end()) {
    // This invalidates every reference text returned earlier, even in the same frame.
    if (texts_.size() >= kMaxTexts) dropText();
    TTF_Font* font = openFont(fontFile, points);
    // The entry is stored even without a font, so the failed opening is not repeated on each draw.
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
  if (!dot_.sdl) dot_ = fromSurface(makeSoftDot());
  return dot_;
}

// Resolved font files go too, as they depend on the asset directory; texts and the soft dot stay.
void TextureCache::dropImages() {
  for (auto& [name, held] : images_) forget(held);
  images_.clear();
  fontFiles_.clear();
}

void TextureCache::dropText() {
  for (auto& [key, held] : texts_) forget(held);
  texts_.clear();
}

}  // namespace eng::sdl
