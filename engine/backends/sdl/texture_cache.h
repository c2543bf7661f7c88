// Textures of one SDL renderer: images by name (decoded from the asset
// directory, rasterised from our SVG art at the size they take on screen, or
// their placeholder), rendered text, and the soft dot drawn for particles
// without a texture. Art is rasterised on worker threads: a frame waits for
// it a few milliseconds at most (a shot waits until it is done) and is drawn
// without the pictures still being rasterised (a large one from its quick
// preview), or with their earlier size stretched after the window changed
// size. Images are dropped when the engine's
// image cache is emptied or its asset directory changes; images and texts
// alike when they have not been drawn for kIdleFrames frames, looked for once
// every kIdleFrames frames (the scenes left behind let go of their pictures,
// a counter of the texts it showed), and texts past a bound.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backends/sdl/art_rasteriser.h"
#include "engine/backends/sdl/placeholder.h"
#include "engine/core/math.h"

namespace eng::sdl {

struct Texture {
  SDL_Texture* sdl = nullptr;  // null when nothing can be drawn
  int width = 0, height = 0;
  // Every pixel opaque: drawn at full opacity it is copied, not blended
  // (several times faster for a full-screen picture on the software renderer).
  bool opaque = false;
};

// How long a frame waits for art being rasterised.
enum class ArtWait {
  WithinFrame,  // a few milliseconds in all, then it is drawn without (the window)
  Complete,     // until every picture it draws is done (shots)
};

class TextureCache {
 public:
  // About two seconds of frames.
  static constexpr std::uint64_t kIdleFrames = 120;
  // What one frame waits, in all, for art being rasterised; the first
  // frame waits longer, so that a window opens on its whole first picture.
  static constexpr std::chrono::milliseconds kFrameArtWait{4};
  static constexpr std::chrono::milliseconds kFirstFrameArtWait{50};
  // Longest side of a rasterised picture, in pixels.
  static constexpr int kMaxArtSide = 4096;
  // A large picture first rasterised is drawn meanwhile from a preview at
  // this fraction of its size (sixteen times fewer pixels, drawn first), so
  // that a scene opens on all of its pictures, a few frames soft, rather
  // than with holes; from this many pixels up.
  static constexpr int kPreviewDivisor = 4;
  static constexpr int kPreviewFromPixels = 256 * 256;

  explicit TextureCache(SDL_Renderer* renderer, ArtWait wait = ArtWait::WithinFrame);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Hooks into the current director's image cache and lets go of the images
  // no frame has drawn for a while; call once per frame.
  void beginFrame();
  // Screen pixels per design unit on each axis: art is rasterised at its
  // image size times this.
  void setArtScale(Vec2 pixelsPerUnit) { artScale_ = pixelsPerUnit; }
  // How the frames from now on wait for art (a window's renderer drawing a shot waits for all).
  void setArtWait(ArtWait wait) { wait_ = wait; }
  ArtWait artWait() const { return wait_; }
  // Starts rasterising the art of image `name` at its size on screen when it
  // is not drawn at that size yet, without waiting for it.
  void prepare(const std::string& name);
  // The picture of image `name`: its file when it decodes, else its art
  // (null while it is first rasterised), else its placeholder.
  const Texture& image(const std::string& name);
  // `text` in the font file `fontFile` at `points`, in `colour`.
  const Texture& text(const std::string& fontFile, int points, const std::string& text,
                      Color4 colour);
  // The lines written over image `name` when it is drawn as a placeholder
  // (its texture is then the bare box); null for a decoded file or an image
  // not asked for.
  const std::vector<PlaceholderLine>* placeholderLines(const std::string& name) const;
  const Texture& softDot();
  // The font file a font name resolves to, looked up once per asset directory.
  const std::string& fontFile(const std::string& name);
  void dropImages();
  std::size_t imageCount() const { return images_.size(); }
  // The pixels image `name`'s art is rasterised at for the current scale.
  SDL_Point artPixels(const std::string& name);
  std::size_t textCount() const { return texts_.size(); }

 private:
  struct Held {
    Texture texture{};
    std::uint64_t lastFrame = 0;           // the last frame that asked for it
    std::vector<PlaceholderLine> lines{};  // over a placeholder image; empty otherwise
    // Art: its drawing, the pixels `texture` was rasterised at, the raster under way.
    std::optional<std::filesystem::path> art{};
    SDL_Point drawnAt{0, 0};
    ArtRasteriser::Ticket pending = 0;
    SDL_Point pendingAt{0, 0};
    ArtRasteriser::Ticket preview = 0;  // its preview under way
  };
  Texture fromSurface(SDL_Surface* surface);
  Held load(const std::string& name);
  Held placeholder(const std::string& name);
  Held& held(const std::string& name);
  // Brings the art of `held` to the current scale: starts the raster it
  // needs, and takes a finished one when `wait` (within the frame's wait).
  void refreshArt(const std::string& name, Held& held, bool wait);
  // Takes the raster of `ticket` when done by the frame's deadline.
  std::optional<ArtRasteriser::Raster> takeRaster(ArtRasteriser::Ticket ticket);
  void install(Held& held, const ArtRasteriser::Raster& raster);
  void forget(Held& held);
  template <class Map>
  void dropIdle(Map& held);
  void dropText();

  using TextKey = std::tuple<std::string, int, std::string, std::uint32_t>;
  SDL_Renderer* renderer_;
  ArtWait wait_;
  Vec2 artScale_{1, 1};
  ArtRasteriser::Clock::time_point frameStart_{};
  std::unique_ptr<ArtRasteriser> rasteriser_;
  std::filesystem::path assetDir_;
  std::uint64_t clearsSeen_ = 0;
  std::uint64_t frame_ = 0;
  std::map<std::string, Held> images_;
  std::map<TextKey, Held> texts_;
  std::map<std::string, std::string> fontFiles_;
  Texture dot_;
};

}  // namespace eng::sdl
