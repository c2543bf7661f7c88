// Our SVG art in the renderer: an image with a drawing under art/ and no PNG
// is rasterised at the size it takes on screen, again when the window changes
// size; a PNG of the name wins; a broken drawing is its placeholder, with one
// warning.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backends/sdl/placeholder.h"
#include "engine/backends/sdl/renderer.h"
#include "engine/core/layer.h"
#include "engine/core/log.h"
#include "engine/core/sprite.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::Color4;
using eng::Size;

// A 100 x 80 image drawn 50 x 40 in its view box: blue, with a red square in
// its top-right corner, so a stretched or shrunken raster shows.
constexpr const char* kProbeSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 40">
  <rect x="0" y="0" width="50" height="40" fill="#2060c0"/>
  <rect x="40" y="0" width="10" height="10" fill="#e02020"/>
</svg>)";
constexpr Color4 kBlue{0x20, 0x60, 0xc0, 255};
constexpr Color4 kRed{0xe0, 0x20, 0x20, 255};
constexpr Color4 kGreen{0x20, 0xc0, 0x40, 255};
constexpr Size kDesign{1024, 768};
constexpr Size kProbeSize{100, 80};

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A PNG of `size` in one colour.
void writePng(const fs::path& file, Size size, Color4 colour) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(size.width), static_cast<int>(size.height), 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, 255));
  IMG_SavePNG(surface, file.string().c_str());
  SDL_FreeSurface(surface);
}

class SvgArtTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // Room for the largest window of the tests; a frame draws into its top left.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 2048, 1536, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    director().imageCache().setAssetDir(assets_.path());
    director().imageCache().addManifestEntry("Probe.png", kProbeSize);
    scene_ = eng::Scene::create();
    run(scene_);
  }
  void TearDown() override {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
    SceneFixture::TearDown();
  }

  eng::sdl::Renderer& renderer(eng::sdl::ArtWait wait = eng::sdl::ArtWait::Complete) {
    if (!renderer_) renderer_ = std::make_unique<eng::sdl::Renderer>(sdl_, wait);
    return *renderer_;
  }
  // The probe at the centre of the design, drawn at its size.
  void showProbe() { scene_->addChild(eng::Sprite::create("Probe.png"))->setPosition(512, 384); }
  void draw(Size window) { renderer().drawFrame(window, nullptr); }
  const eng::sdl::Texture& probeTexture() { return renderer().textures().image("Probe.png"); }
  // The colour drawn at design point (x, y) of a frame of `window` pixels.
  Color4 at(Size window, float x, float y) {
    SDL_Rect pixel{static_cast<int>(x * window.width / kDesign.width),
                   static_cast<int>((kDesign.height - y) * window.height / kDesign.height), 1, 1};
    Uint32 value = 0;
    SDL_RenderReadPixels(sdl_, &pixel, SDL_PIXELFORMAT_ARGB8888, &value, 4);
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value), 255};
  }

  test::ScratchDir assets_{"art"};
  std::shared_ptr<eng::Scene> scene_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<eng::sdl::Renderer> renderer_;
};

void expectColour(Color4 actual, Color4 expected) {
  EXPECT_NEAR(actual.r, expected.r, 8);
  EXPECT_NEAR(actual.g, expected.g, 8);
  EXPECT_NEAR(actual.b, expected.b, 8);
}

TEST_F(SvgArtTest, AnImageIsRasterisedAtTheSizeItTakesOnScreenAndAgainAfterAResize) {
  write(assets_ / "art/ui/Probe.svg", kProbeSvg);
  showProbe();
  struct Case {
    Size window;
    int width, height;
  };
  // The window's scale on each axis: 2048 x 1152 is twice the design across, 1.5 times down.
  const Case cases[] = {
      {{1024, 768}, 100, 80}, {{2048, 1152}, 200, 120}, {{2048, 1536}, 200, 160},
      {{512, 384}, 50, 40},   {{1024, 768}, 100, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width << " x " << c.window.height);
    draw(c.window);
    EXPECT_EQ(probeTexture().width, c.width);
    EXPECT_EQ(probeTexture().height, c.height);
    // The drawing fills the box it is drawn in, stretched as the window is:
    // blue over the box, the red corner square at its top right.
    expectColour(at(c.window, 512 - 40, 384 - 30), kBlue);
    expectColour(at(c.window, 512 + 45, 384 + 35), kRed);
    expectColour(at(c.window, 512 + 20, 384 + 35), kBlue);
    expectColour(at(c.window, 512 + 55, 384 + 35), {0, 0, 0, 255});
  }
  EXPECT_TRUE(warnings().empty());
}

// Opaque art is copied rather than blended at full opacity; it still fades,
// and a drawing with a hole still shows what is under it.
TEST_F(SvgArtTest, OpaqueArtFadesAndArtWithAHoleShowsWhatIsBelow) {
  const std::string holed = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 40">
    <rect x="0" y="0" width="25" height="40" fill="#2060c0"/></svg>)";
  struct Case {
    const char* what;
    std::string svg;
    float opacity;
    Color4 left, right;  // seen in the left and right halves of the probe
  };
  const Color4 red{255, 0, 0, 255};
  const Color4 half{(0x20 + 255) / 2, 0x60 / 2, 0xc0 / 2, 255};
  const std::string dimmer = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 40">
    <rect x="0" y="0" width="50" height="40" fill="#000000" fill-opacity="0.6"/></svg>)";
  const Color4 dimmed{102, 0, 0, 255};
  const Case cases[] = {
      {"opaque", kProbeSvg, 1, kBlue, kBlue},
      {"a dimmer, translucent all over", dimmer, 1, dimmed, dimmed},
      {"opaque, half faded", kProbeSvg, 0.5f, half, half},
      {"with a hole", holed, 1, kBlue, red},
      {"with a hole, half faded", holed, 0.5f, half, red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScratchDir assets("art-opaque");
    write(assets / "art/ui/Probe.svg", c.svg);
    director().imageCache().setAssetDir(assets.path());
    scene_->removeAllChildren();
    scene_->addChild(eng::ColorLayer::create({255, 0, 0, 255}));
    showProbe();
    scene_->getChildren().back()->setOpacity(static_cast<std::uint8_t>(c.opacity * 255));
    draw({1024, 768});
    expectColour(at({1024, 768}, 512 - 40, 384 - 30), c.left);
    expectColour(at({1024, 768}, 512 + 40, 384 - 30), c.right);
  }
}

// A background drawn in bands edge to edge leaves its seams partly covered;
// they are sealed, so no line of what is behind shows between the bands.
TEST_F(SvgArtTest, TheSeamsOfADrawingInBandsShowNothingBehindIt) {
  test::ScratchDir assets("art-seams");
  write(assets / "art/ui/Bands.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 30">
    <rect x="0" y="0" width="40" height="15.05" fill="#2060c0"/>
    <rect x="0" y="15.05" width="40" height="14.95" fill="#20c040"/></svg>)");
  director().imageCache().setAssetDir(assets.path());
  director().imageCache().addManifestEntry("Bands.png", {400, 300});
  scene_->addChild(eng::ColorLayer::create({255, 0, 0, 255}));
  scene_->addChild(eng::Sprite::create("Bands.png"))->setPosition(512, 384);
  draw({1024, 768});
  // The seam runs along the texture's row 150, the window's row 384.
  for (float x : {400.0f, 512.0f, 640.0f}) {
    const Color4 seam = at({1024, 768}, x, 383.5f);
    EXPECT_LE(seam.r, 0x20 + 8) << "red shows through the seam at x " << x;
    EXPECT_GE(seam.g + seam.b, 0x60 + 0x40) << "the bands' colours at x " << x;
  }
}

TEST_F(SvgArtTest, TheWindowDrawsWithoutArtStillRasterisedAndKeepsTheOldSizeUntilTheNewIsDone) {
  write(assets_ / "art/ui/Probe.svg", kProbeSvg);
  showProbe();
  renderer(eng::sdl::ArtWait::WithinFrame);
  // Frames until the raster is in; each waits a few milliseconds at most.
  const auto until = [&](Size window, int width) {
    const auto start = std::chrono::steady_clock::now();
    while (probeTexture().width != width) {
      const auto frameStart = std::chrono::steady_clock::now();
      draw(window);
      EXPECT_LT(std::chrono::steady_clock::now() - frameStart, std::chrono::milliseconds(500));
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
    }
    return true;
  };
  ASSERT_TRUE(until({1024, 768}, 100));
  draw({2048, 1152});
  EXPECT_NE(probeTexture().sdl, nullptr) << "the picture never goes while it is drawn again";
  ASSERT_TRUE(until({2048, 1152}, 200));
  EXPECT_EQ(probeTexture().height, 120);
}

// A large picture takes the window a while to rasterise: a preview at a
// quarter of its size, rasterised first, stands in until it is done.
TEST_F(SvgArtTest, ALargePictureIsDrawnFromAPreviewUntilItsFullRasterIsIn) {
  std::string slow = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 768">)";
  for (int i = 0; i < 1000; ++i)
    slow += "<circle cx=\"" + std::to_string(i % 1024) + "\" cy=\"" + std::to_string(i * 7 % 768) +
            "\" r=\"150\" fill=\"#2060c0\" fill-opacity=\"0.1\"/>";
  write(assets_ / "art/ui/Slow.svg", slow + "</svg>");
  director().imageCache().addManifestEntry("Slow.png", {1024, 768});
  scene_->addChild(eng::Sprite::create("Slow.png"))->setPosition(512, 384);
  renderer(eng::sdl::ArtWait::WithinFrame);
  std::vector<int> widths;  // of the picture drawn, frame by frame, as it changes
  const auto start = std::chrono::steady_clock::now();
  while ((widths.empty() || widths.back() != 2048) &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
    draw({2048, 1536});
    const int width = renderer().textures().image("Slow.png").width;
    if (widths.empty() || widths.back() != width) widths.push_back(width);
  }
  // Nothing, or the preview at once; the preview; the picture. Never a hole again.
  if (!widths.empty() && widths.front() == 0) widths.erase(widths.begin());
  EXPECT_EQ(widths, (std::vector<int>{512, 2048}));
}

TEST_F(SvgArtTest, APngOfTheNameWinsAndANameWithNeitherKeepsItsPlaceholder) {
  struct Case {
    const char* what;
    bool svg, png;
    Color4 seen;
  };
  const Color4 placeholder = eng::sdl::placeholderColour("Probe.png");
  const Case cases[] = {
      {"a drawing alone", true, false, kBlue},
      {"a PNG beside the drawing", true, true, kGreen},
      {"a PNG alone", false, true, kGreen},
      {"neither", false, false, placeholder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScratchDir assets("art-case");
    if (c.svg) write(assets / "art/screens/Probe.svg", kProbeSvg);
    if (c.png) writePng(assets / "Probe.png", kProbeSize, kGreen);
    director().imageCache().setAssetDir(assets.path());
    scene_->removeAllChildren();
    showProbe();
    draw({1024, 768});
    // Clear of the placeholder's name across its middle.
    expectColour(at({1024, 768}, 512 - 40, 384 - 30), c.seen);
  }
  EXPECT_TRUE(warnings().empty());
}

TEST_F(SvgArtTest, ABrokenDrawingIsItsPlaceholderWithOneWarning) {
  const Color4 placeholder = eng::sdl::placeholderColour("Probe.png");
  const char* broken[] = {
      "",
      "not a drawing at all",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 40"><rect width="50")",
      R"(<html><body/></html>)",
      R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="50" height="40"/></svg>)",
  };
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    eng::log::resetOnce();
    const auto before = warnings().size();
    test::ScratchDir assets("art-broken");
    write(assets / "art/ui/Probe.svg", text);
    director().imageCache().setAssetDir(assets.path());
    scene_->removeAllChildren();
    showProbe();
    for (Size window : {Size{1024, 768}, Size{1024, 768}, Size{2048, 1536}}) draw(window);
    draw({1024, 768});
    expectColour(at({1024, 768}, 512 - 40, 384 - 30), placeholder);
    ASSERT_EQ(warnings().size(), before + 1);
    EXPECT_NE(warnings().back().find("Probe.svg"), std::string::npos) << warnings().back();
  }
}

}  // namespace
