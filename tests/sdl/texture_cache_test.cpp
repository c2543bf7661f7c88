// The renderer's texture cache lets go of the pictures and texts no frame
// has drawn for a while, and makes them again when they come back; a
// placeholder is a small box texture with its lines of text kept beside it.
#include "engine/backends/sdl/texture_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

TEST_F(TextureCacheTest, APlaceholderIsASmallBoxOfTheImagesShapeWithItsLinesBeside) {
  struct Case {
    const char* name;
    eng::Size size;
    int width, height;
  };
  const Case cases[] = {
      {"screen.png", {1024, 768}, 256, 192},
      {"tall.png", {80, 460}, 45, 256},
      {"small.png", {100, 80}, 100, 80},
      {"sliver.png", {4096, 2}, 256, 1},
  };
  TextureCache cache(renderer_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    director().imageCache().addManifestEntry(c.name, c.size, {std::nullopt, "Caption"});
    const auto& texture = cache.image(c.name);
    EXPECT_EQ(texture.width, c.width);
    EXPECT_EQ(texture.height, c.height);
    const auto* lines = cache.placeholderLines(c.name);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0].text, "Caption");
    EXPECT_EQ((*lines)[1].text, c.name);
  }
}

TEST_F(TextureCacheTest, ADecodedImageHasNoPlaceholderLines) {
  director().imageCache().setAssetDir(PINECAMP_TEST_DATA);
  TextureCache cache(renderer_);
  EXPECT_EQ(cache.image("tiny.png").width, 12);
  EXPECT_EQ(cache.placeholderLines("tiny.png"), nullptr);
  EXPECT_EQ(cache.placeholderLines("never_drawn.png"), nullptr);
}

// Placeholder text is rendered for the size it takes on screen, in steps of
// two, so it stays sharp in a large window and a pulsing sprite keeps one size.
TEST(PlaceholderTextTest, IsRenderedAtTheScreenSizeInStepsOfTwo) {
  const eng::sdl::PlaceholderLine line{"name.png", 28, 50, {}};
  struct Case {
    const char* what;
    float pixelsPerUnit;
    int points;
  };
  const Case cases[] = {
      {"design-sized window", 1, 28},
      {"pulsing up to 1.1", 1.1f, 28},
      {"2048 x 1152 window", std::sqrt(2.0f * 1.5f), 56},
      {"twice the design size", 2, 56},
      {"half-scale picture", 0.5f, 14},
      {"half-scale picture pulsing down to 0.45", 0.45f, 14},
      {"huge", 1000, 192},
      {"flattened to nothing", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(eng::sdl::placeholderTextPoints(line, c.pixelsPerUnit), c.points);
  }
}

TEST(PlaceholderTextTest, ALineIsCentredAndNarrowedToFitTheBox) {
  const eng::sdl::PlaceholderLine line{"a_very_long_file_name.png", 20, 40, {}};
  // Rendered at twice its points: 600 x 48 pixels, 300 x 24 units.
  const eng::Rect wide = eng::sdl::placeholderLineRect(line, {200, 80}, {600, 48}, 40);
  EXPECT_FLOAT_EQ(wide.size.width, 180);  // 90 % of the box
  EXPECT_FLOAT_EQ(wide.size.height, 24 * 180 / 300.0f);
  EXPECT_FLOAT_EQ(wide.midX(), 100);
  EXPECT_FLOAT_EQ(wide.midY(), 40);
  const eng::Rect fits = eng::sdl::placeholderLineRect(line, {400, 80}, {600, 48}, 40);
  EXPECT_FLOAT_EQ(fits.size.width, 300);
  EXPECT_FLOAT_EQ(fits.size.height, 24);
}

}  // namespace
