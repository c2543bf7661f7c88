// The renderer's texture cache lets go of the pictures and texts no frame
// has drawn for a while, and makes them again when they come back.
#include "engine/backends/sdl/texture_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/scene_fixture.h"

namespace {

using eng::sdl::TextureCache;

class TextureCacheTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    test::SceneFixture::SetUp();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    test::SceneFixture::TearDown();
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(TextureCacheTest, AnImageNotDrawnForTheIdleFramesIsDroppedAndMadeAgainWhenDrawn) {
  TextureCache cache(renderer_);
  cache.beginFrame();
  EXPECT_NE(cache.image("left_behind.png").sdl, nullptr);
  // The cache looks once per idle span, so within two spans it lets go.
  for (std::uint64_t i = 0; i < 2 * TextureCache::kIdleFrames; ++i) {
    cache.beginFrame();
    EXPECT_NE(cache.image("on_screen.png").sdl, nullptr);
  }
  EXPECT_EQ(cache.imageCount(), 1u);
  EXPECT_NE(cache.image("left_behind.png").sdl, nullptr);
  EXPECT_EQ(cache.imageCount(), 2u);
}

TEST_F(TextureCacheTest, TextsACounterShowedAreDroppedOnceNoFrameShowsThem) {
  TextureCache cache(renderer_);
  const std::string font = cache.fontFile("");
  const eng::Color4 white{255, 255, 255, 255};
  // A counter going from 0 to 9, a frame each, then staying at 9.
  for (std::uint64_t i = 0; i < 2 * TextureCache::kIdleFrames; ++i) {
    cache.beginFrame();
    cache.text(font, 20, std::to_string(std::min<std::uint64_t>(i, 9)), white);
  }
  EXPECT_EQ(cache.textCount(), 1u);
  EXPECT_NE(cache.text(font, 20, "9", white).sdl, nullptr);
}

TEST_F(TextureCacheTest, AnImageDrawnEveryFrameStays) {
  TextureCache cache(renderer_);
  const SDL_Texture* first = nullptr;
  for (std::uint64_t i = 0; i < 3 * TextureCache::kIdleFrames; ++i) {
    cache.beginFrame();
    const SDL_Texture* now = cache.image("kept.png").sdl;
    if (!first) first = now;
    ASSERT_EQ(now, first) << "frame " << i;
  }
}

}  // namespace
