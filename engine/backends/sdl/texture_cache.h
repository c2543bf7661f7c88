// Textures of one SDL renderer: images by name (decoded from the asset
// directory, or their placeholder), rendered text, and the soft dot drawn
// for particles without a texture. Images are dropped when the engine's
// image cache is emptied or its asset directory changes; images and texts
// alike when they have not been drawn for kIdleFrames frames, looked for once
// every kIdleFrames frames (the scenes left behind let go of their pictures,
// a counter of the texts it showed), and texts past a bound.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backends/sdl/placeholder.h"
#include "engine/core/math.h"

namespace eng::sdl {

struct Texture {
  SDL_Texture* sdl = nullptr;  // null when nothing can be drawn
  int width = 0, height = 0;
};

class TextureCache {
 public:
  // About two seconds of frames.
  static constexpr std::uint64_t kIdleFrames = 120;

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Hooks into the current director's image cache and lets go of the images
  // no frame has drawn for a while; call once per frame.
  void beginFrame();
  // The picture of image `name`: its file when it decodes, else its placeholder.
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
  std::size_t textCount() const { return texts_.size(); }

 private:
  struct Held {
    Texture texture;
    std::uint64_t lastFrame = 0;         // the last frame that asked for it
    std::vector<PlaceholderLine> lines;  // over a placeholder image; empty otherwise
  };
  Texture fromSurface(SDL_Surface* surface);
  Held load(const std::string& name);
  void dropText();

  using TextKey = std::tuple<std::string, int, std::string, std::uint32_t>;
  SDL_Renderer* renderer_;
  std::filesystem::path assetDir_;
  std::uint64_t clearsSeen_ = 0;
  std::uint64_t frame_ = 0;
  std::map<std::string, Held> images_;
  std::map<TextKey, Held> texts_;
  std::map<std::string, std::string> fontFiles_;
  Texture dot_;
};

}  // namespace eng::sdl
