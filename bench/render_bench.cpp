// Drawing cost of a frame of 150 placeholder sprites through the renderer,
// beside the floor: the same textured quads (each sprite's box and its line
// of text) drawn by a plain loop of SDL_RenderCopy calls. Both run on the same SDL renderer,
// offscreen (the software renderer on a surface) and, when a display is there, in a window. The
// argument is the number of distinct images among the sprites: 1 is the floor as budgeted (one
// texture), 15 shows what texture changes cost a GPU renderer, in both loops alike. Budget: the
// renderer within 1.3x the floor.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/sdl/fonts.h"
#include "engine/backends/sdl/placeholder.h"
#include "engine/backends/sdl/render_path.h"
#include "engine/backends/sdl/renderer.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/runtime/director.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kSprites = 150;
constexpr int kSide = 80;  // every sprite is kSide x kSide
constexpr int kColumns = 15;

// Where sprite `i` goes: a grid with overlaps, whole pixels.
SDL_Rect quadOf(int i) {
  return {(i % kColumns) * 64 + 8, (i / kColumns) * 70 + 20, kSide, kSide};
}

std::string imageOf(int i, int images) {
  return "bench_quad_" + std::to_string(i % images) + ".png";
}

// An SDL renderer to draw on: offscreen or in a window.
class Target {
 public:
  explicit Target(bool window) {
    if (!window) {
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
      if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
      return;
    }
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    // The window and renderer the game's window would have on this machine.
    const eng::sdl::WindowAndRenderer made =
        eng::sdl::createWindowAndRenderer("render bench", kWidth, kHeight, 0, nullptr);
    window_ = made.window;
    renderer_ = made.renderer;
  }
  ~Target() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // Makes sure the frame's drawing is done, not just queued.
  void finish() const {
    if (window_) {
      SDL_RenderPresent(renderer_);
    } else {
      SDL_RenderFlush(renderer_);
    }
  }
  std::string name() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    return std::string(window_ ? "window/" : "offscreen/") + info.name;
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

void setUpScene(int images) {
  eng::Director::reset();
  eng::Director& director = eng::Director::instance();
  auto view = std::make_shared<eng::View>("bench", eng::Size(kWidth, kHeight));
  view->setDesignResolutionSize(kWidth, kHeight, eng::ResolutionPolicy::ExactFit);
  director.setView(view);
  director.setWindowSize({kWidth, kHeight});
  for (int i = 0; i < images; ++i)
    director.imageCache().addManifestEntry(imageOf(i, images), {kSide, kSide});
  auto scene = eng::Scene::create();
  eng::Layer* layer = scene->addChild(eng::Layer::create());
  for (int i = 0; i < kSprites; ++i) {
    SDL_Rect quad = quadOf(i);
    eng::Sprite* sprite = layer->addChild(eng::Sprite::create(imageOf(i, images)));
    // Design y is up: the quad's centre, flipped.
    sprite->setPosition(quad.x + kSide / 2.0f, kHeight - (quad.y + kSide / 2.0f));
  }
  director.runWithScene(scene);
}

void Renderer150Sprites(benchmark::State& state, bool window) {
  Target target(window);
  if (!target.renderer()) return state.SkipWithError("no renderer for this target");
  setUpScene(static_cast<int>(state.range(0)));
  {
    eng::sdl::Renderer renderer(target.renderer());
    renderer.drawFrame({kWidth, kHeight}, nullptr);  // placeholders made once, before timing
    for (auto _ : state) {
      renderer.drawFrame({kWidth, kHeight}, nullptr);
      target.finish();
    }
    state.SetLabel(target.name());
  }
  eng::Director::reset();
}

// The textures of one placeholder as the renderer draws it: the box, then
// each line of text at its place inside the quad (in quad pixels).
struct PlaceholderQuads {
  SDL_Texture* box = nullptr;
  std::vector<std::pair<SDL_Texture*, SDL_Rect>> lines;
};

SDL_Texture* toTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

PlaceholderQuads makeQuads(SDL_Renderer* renderer, const std::string& name) {
  const eng::Size size{kSide, kSide};
  PlaceholderQuads quads{toTexture(renderer, eng::sdl::makePlaceholder(name, size, {})), {}};
  for (const auto& line : eng::sdl::placeholderLines(name, size, {})) {
    const int points = eng::sdl::placeholderTextPoints(line, 1);
    TTF_Font* font = eng::sdl::fallbackFont(points);
    SDL_Surface* text = font ? eng::sdl::renderText(font, line.text, line.colour) : nullptr;
    if (!text) continue;
    const eng::Size pixels(static_cast<float>(text->w), static_cast<float>(text->h));
    const eng::Rect at = eng::sdl::placeholderLineRect(line, size, pixels, points);
    const SDL_Rect rect{static_cast<int>(at.minX()), static_cast<int>(kSide - at.maxY()),
                        static_cast<int>(at.size.width), static_cast<int>(at.size.height)};
    quads.lines.emplace_back(toTexture(renderer, text), rect);
  }
  return quads;
}

void Floor150RenderCopy(benchmark::State& state, bool window) {
  Target target(window);
  if (!target.renderer()) return state.SkipWithError("no renderer for this target");
  const int images = static_cast<int>(state.range(0));
  std::vector<PlaceholderQuads> pictures;
  for (int i = 0; i < images; ++i)
    pictures.push_back(makeQuads(target.renderer(), imageOf(i, images)));
  std::vector<SDL_Rect> quads;
  for (int i = 0; i < kSprites; ++i) quads.push_back(quadOf(i));
  for (auto _ : state) {
    SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(target.renderer());
    for (int i = 0; i < kSprites; ++i) {
      const PlaceholderQuads& picture = pictures[i % images];
      SDL_RenderCopy(target.renderer(), picture.box, nullptr, &quads[i]);
      for (const auto& [text, at] : picture.lines) {
        const SDL_Rect rect{quads[i].x + at.x, quads[i].y + at.y, at.w, at.h};
        SDL_RenderCopy(target.renderer(), text, nullptr, &rect);
      }
    }
    target.finish();
  }
  state.SetLabel(target.name());
  for (const PlaceholderQuads& picture : pictures) {
    SDL_DestroyTexture(picture.box);
    for (const auto& line : picture.lines) SDL_DestroyTexture(line.first);
  }
}

BENCHMARK_CAPTURE(Floor150RenderCopy, offscreen, false)
    ->Arg(1)
    ->Arg(15)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Renderer150Sprites, offscreen, false)
    ->Arg(1)
    ->Arg(15)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor150RenderCopy, window, true)->Arg(1)->Arg(15)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Renderer150Sprites, window, true)->Arg(1)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace
