// Shots of small scenes, decoded again and read pixel by pixel: where images,
// bars, layers and overlays land in the window, in which colour.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backends/sdl/placeholder.h"
#include "engine/backends/sdl/sdl_runtime.h"
#include "engine/core/label.h"
#include "engine/core/layer.h"
#include "engine/core/particle_system.h"
#include "engine/core/progress_bar.h"
#include "engine/core/sprite.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

using eng::Color4;
using eng::Vec2;

// Shots are half the design size, so design point (x, y) is pixel (x / 2, (768 − y) / 2).
constexpr eng::Size kShot{512, 384};
// What a shot holds where nothing is drawn. expectNear leaves alpha out, so only the three colour
// channels count.
constexpr Color4 kBlack{0, 0, 0, 255};

// Owns one decoded shot, which is why it cannot be copied: two owners would free the surface
// twice. After a failed load only loaded() may be called, since the other readers go straight
// through the surface pointer.
class Picture {
 public:
  explicit Picture(const std::string& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      // One known 32-bit format, whatever the PNG holds, lets at() read each pixel as a single
      // Uint32.
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  // SDL_FreeSurface accepts null, so a picture that failed to load needs no check here.
  ~Picture() { SDL_FreeSurface(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // Pixels brighter than dark grey in the design rectangle [from, to].
  int litIn(Vec2 from, Vec2 to) const {
    int lit = 0;
    // A shot pixel covers two design units, so steps of 2 read each pixel once. The upper ends of
    // the rectangle are left out.
    for (float y = from.y; y < to.y; y += 2)
      for (float x = from.x; x < to.x; x += 2) {
        Color4 c = at({x, y});
        // The comparison binds last and adds 0 or 1. The channel sum must pass 192: grey 70 gives
        // 210 and counts, grey 60 gives 180 and does not.
        lit += c.r + c.g + c.b > 3 * 64;
      }
    return lit;
  }
  // Pixels in the design rectangle [from, to] that differ from `colour`.
  int differentIn(Vec2 from, Vec2 to, Color4 colour) const {
    int different = 0;
    for (float y = from.y; y < to.y; y += 2)
      for (float x = from.x; x < to.x; x += 2) {
        Color4 c = at({x, y});
        // Adds 1 when the three channel differences together pass 24, which lets slight shifts
        // through: against grey 224, a pixel of grey 216 is off by exactly 24 and is not counted,
        // grey 215 by 27 and is.
        different +=
            std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) > 24;
      }
    return different;
  }
  // The colour at design point `p`.
  Color4 at(Vec2 p) const {
    // Design y runs up while rows run down: (200, 600) is column 100, row (768 - 600) / 2 = 84.
    // Nothing is clamped, so x must lie in 0..1023 and y in 1..768; y = 0 would be row 384, one
    // past the last.
    int x = static_cast<int>(p.x / 2), y = static_cast<int>((768 - p.y) / 2);
    // The pitch is the row length in bytes and may include padding, so the row is found on a byte
    // pointer before the cast to whole pixels.
    auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Color4 c;
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Compares red, green and blue only. The small default tolerance absorbs rounding in blending and
// scaling.
void expectNear(Color4 actual, Color4 expected, int tolerance = 3) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// The colour c takes when drawn over black at strength f, which must stay within 0..1 to fit a
// byte. Adding 0.5 rounds to nearest: 200 at 128/255 is 100.39 and becomes 100. The result is
// opaque.
Color4 scaled(Color4 c, float f) {
  auto s = [f](std::uint8_t v) { return static_cast<std::uint8_t>(v * f + 0.5f); };
  return {s(c.r), s(c.g), s(c.b), 255};
}

// Gives each test a running, empty scene and two images that have a size but no file. A test adds
// nodes to scene_, calls shot(), and reads the result through a Picture.
class FrameShotTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // Images known only from the manifest: drawn as placeholders.
    director().imageCache().addManifestEntry("probe.png", {100, 80});
    director().imageCache().addManifestEntry("bar.png", {200, 40});
    scene_ = eng::Scene::create();
    run(scene_);
  }
  // Each call overwrites the same frame.png, so the file has to be decoded before the next shot. A
  // Picture already built keeps its own pixels and stays valid. A failed write is reported here
  // but does not stop the test.
  std::string shot(eng::Overlay* overlay = nullptr) {
    std::string file = (dir_ / "frame.png").string();
    EXPECT_TRUE(eng::sdl::writeFramePng(kShot, file, overlay));
    return file;
  }

  // The returned pointer is for use while the sprite is in the scene; loops that call
  // removeAllChildren have to ask for a new one.
  eng::Sprite* probe(Vec2 at) {
    auto* sprite = scene_->addChild(eng::Sprite::create("probe.png"));
    sprite->setPosition(at);
    return sprite;
  }

  // Declared before dir_, which is initialised from it: members are set up in declaration order.
  const test::ScratchDir scratch_{"shots"};
  const std::filesystem::path dir_ = scratch_.path();
  std::shared_ptr<eng::Scene> scene_;
  // Asked from the same function the drawing side exposes, so no test fixes a particular hue.
  const Color4 probeColour_ = eng::sdl::placeholderColour("probe.png");
};

TEST_F(FrameShotTest, PlaceholderSitsWhereTheSpriteIsWithYUp) {
  probe({200, 600});
  Picture picture(shot());
  ASSERT_TRUE(picture.loaded());
  EXPECT_EQ(picture.width(), 512);
  EXPECT_EQ(picture.height(), 384);
  // Inside the box, clear of the name written across its middle.
  expectNear(picture.at({170, 625}), probeColour_);
  // The 100 x 80 box centred on (200, 600) spans x 150..250 and y 560..640, so both points lie 15
  // units inside its top or bottom edge.
  expectNear(picture.at({230, 575}), probeColour_);
  // The same place mirrored top to bottom, and beside the box, stay background.
  expectNear(picture.at({170, 768 - 625}), kBlack);
  expectNear(picture.at({300, 600}), kBlack);
}

TEST_F(FrameShotTest, PlaceholderColoursTellNamesApart) {
  EXPECT_NE(eng::sdl::placeholderColour("probe.png"), eng::sdl::placeholderColour("bar.png"));
  EXPECT_EQ(eng::sdl::placeholderColour("probe.png"), eng::sdl::placeholderColour("probe.png"));
}

// Each case covers the whole design area with the placeholder, so the colour read is the look's
// colour blended over the red layer.
TEST_F(FrameShotTest, AManifestColourFillsTheBoxAlphaIncluded) {
  // Over a red layer, a point clear of the name written across the middle.
  const Color4 red{255, 0, 0, 255};
  struct Case {
    const char* what;
    eng::PlaceholderLook look;
    Color4 seen;
  };
  // Expected values follow source-over blending on red (255, 0, 0). Black at alpha 128 leaves 255
  // - 128 = 127 of the red; white at alpha 64 keeps red at 255 and lifts green and blue from 0 to
  // 64.
  const Case cases[] = {
      {"no colour: its own, opaque", {}, eng::sdl::placeholderColour("cover.png")},
      {"opaque colour", {Color4{51, 102, 204, 255}, std::nullopt}, {51, 102, 204, 255}},
      {"half-transparent black dims", {Color4{0, 0, 0, 128}, ""}, {127, 0, 0, 255}},
      {"quarter white lightens", {Color4{255, 255, 255, 64}, ""}, {255, 64, 64, 255}},
      {"fully transparent", {Color4{0, 0, 255, 0}, "Gone"}, red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene_->removeAllChildren();
    director().imageCache().addManifestEntry("cover.png", {1024, 768}, c.look);
    // The file name is the same in every case, so the cache is emptied to keep an earlier case's
    // image from being drawn again.
    director().imageCache().clear();
    scene_->addChild(eng::ColorLayer::create(red));
    scene_->addChild(eng::Sprite::create("cover.png"))->setPosition(512, 384);
    expectNear(Picture(shot()).at({300, 600}), c.seen);
  }
}

TEST_F(FrameShotTest, ACaptionIsWrittenLargeWithTheFileNameSmallBelowIt) {
  // A 400 x 200 box at the centre (y 284..484), light, so its text is dark.
  const Color4 fill{224, 224, 224, 255};
  // Takes the look by value and overwrites its colour, so callers choose only the caption: absent,
  // a text, or empty. Returning the temporary works although Picture cannot be copied, because it
  // is built directly in the caller's variable.
  auto drawn = [&](eng::PlaceholderLook look) {
    look.colour = fill;
    director().imageCache().addManifestEntry("card.png", {400, 200}, look);
    director().imageCache().clear();
    scene_->removeAllChildren();
    scene_->addChild(eng::Sprite::create("card.png"))->setPosition(512, 384);
    return Picture(shot());
  };
  // Bands across the box: above the middle line (the top of it clear of a
  // name on the middle line), on it, and below it.
  const Vec2 upperFrom{330, 392}, upperTo{694, 420}, topFrom{330, 404};
  // Twelve units around the centre line at y = 384, where a name without a caption is written.
  const Vec2 middleFrom{330, 378}, middleTo{694, 390};
  const Vec2 lowerFrom{330, 350}, lowerTo{694, 368};
  // Left of x 450 only the caption reaches: "card.png", small, is narrower.
  const Vec2 upperLeftTo{450, 420}, lowerLeftTo{450, 368};

  // With no caption the name has the middle line to itself. Its tall letters may reach above y
  // 392, so the upper check starts at 404.
  Picture name = drawn({});
  EXPECT_GT(name.differentIn(middleFrom, middleTo, fill), 20) << "the name on the middle line";
  EXPECT_EQ(name.differentIn(topFrom, upperTo, fill), 0);
  EXPECT_EQ(name.differentIn(lowerFrom, lowerTo, fill), 0);

  // With a caption there are two lines of different size. The part left of x 450 tells them apart:
  // the large caption reaches it above, the small name leaves it untouched below.
  Picture caption = drawn({std::nullopt, "Kayak race"});
  EXPECT_GT(caption.differentIn(upperFrom, upperTo, fill), 20) << "the caption above";
  EXPECT_GT(caption.differentIn(lowerFrom, lowerTo, fill), 5) << "the small name below";
  EXPECT_GT(caption.differentIn(upperFrom, upperLeftTo, fill), 5) << "the caption is wide";
  EXPECT_EQ(caption.differentIn(lowerFrom, lowerLeftTo, fill), 0) << "the name is small";

  // An empty caption is not the same as none: the file name is then still on the middle line but
  // small, hence the lower threshold of 5.
  Picture nameOnly = drawn({std::nullopt, ""});
  EXPECT_GT(nameOnly.differentIn(middleFrom, middleTo, fill), 5) << "the small name alone";
  EXPECT_EQ(nameOnly.differentIn(topFrom, upperTo, fill), 0);
}

TEST_F(FrameShotTest, TransformsMoveTheImage) {
  // A 100 x 80 sprite hung by its left edge at (500, 400): where it reaches
  // shows how rotation (clockwise positive), scale and opacity are applied.
  // Points are off the middle line, where the name is written.
  struct Case {
    const char* what;
    float rotation, scale;
    std::uint8_t opacity;
    Vec2 inside, outside;
    float brightness;
  };
  // Upright, the sprite covers x 500..600 and y 360..440. A clockwise quarter turn about (500,
  // 400) moves that to x 460..540 and y 300..400, so (525, 320) is inside and (525, 480) outside.
  // Double scale covers x 500..700 and y 320..480.
  const Case cases[] = {
      {"upright", 0, 1, 255, {580, 425}, {420, 425}, 1},
      {"clockwise quarter turn reaches down", 90, 1, 255, {525, 320}, {525, 480}, 1},
      {"anticlockwise quarter turn reaches up", -90, 1, 255, {525, 480}, {525, 320}, 1},
      {"half turn reaches left", 180, 1, 255, {420, 375}, {580, 375}, 1},
      {"double scale reaches twice as far", 0, 2, 255, {680, 450}, {420, 450}, 1},
      {"half opacity over black", 0, 1, 128, {580, 425}, {420, 425}, 128 / 255.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene_->removeAllChildren();
    eng::Sprite* sprite = probe({500, 400});
    // Puts the pivot at the middle of the left edge. With a centred anchor a half turn would cover
    // the same box and show nothing.
    sprite->setAnchorPoint({0, 0.5f});
    sprite->setRotation(c.rotation);
    sprite->setScale(c.scale);
    sprite->setOpacity(c.opacity);
    Picture picture(shot());
    ASSERT_TRUE(picture.loaded());
    // Over black, opacity is a plain scaling of the colour, so one brightness factor describes
    // every case.
    expectNear(picture.at(c.inside), scaled(probeColour_, c.brightness));
    expectNear(picture.at(c.outside), kBlack);
  }
}

TEST_F(FrameShotTest, ProgressBarShowsOnlyItsFilledPart) {
  auto* bar = scene_->addChild(eng::ProgressBar::create("bar.png"));
  bar->setPosition(512, 384);  // spans x 412..612
  // The fill grows from the left edge, and the change rate lets only the width vary. At 50 per
  // cent it covers x 412..512, which holds 440 but not 590.
  bar->setMidpoint({0, 0.5f});
  bar->setBarChangeRate({1, 0});
  const Color4 barColour = eng::sdl::placeholderColour("bar.png");
  const Vec2 leftQuarter{440, 390}, rightQuarter{590, 390};

  bar->setPercentage(50);
  Picture half(shot());
  expectNear(half.at(leftQuarter), barColour);
  expectNear(half.at(rightQuarter), kBlack);

  // Zero must draw nothing at all, not a thin remainder or the full bar.
  bar->setPercentage(0);
  Picture empty(shot());
  expectNear(empty.at(leftQuarter), kBlack);
}

TEST_F(FrameShotTest, CrossFadeDrawsTheNewSceneOverTheOld) {
  scene_->addChild(eng::ColorLayer::create({255, 0, 0, 255}));
  auto next = eng::Scene::create();
  next->addChild(eng::ColorLayer::create({0, 0, 255, 255}));
  director().replaceSceneWithFade(1.0, next);
  advance(0.5);
  Picture picture(shot());
  ASSERT_TRUE(picture.loaded());
  // The progress is read back rather than taken as exactly one half. The range check makes sure
  // both scenes contribute; at p = 0.5 the expected colour is (127, 0, 127).
  const float p = director().fadeProgress();
  ASSERT_GT(p, 0.3f);
  ASSERT_LT(p, 0.7f);
  expectNear(picture.at({512, 384}), {static_cast<std::uint8_t>(255 * (1 - p)), 0,
                                      static_cast<std::uint8_t>(255 * p), 255});
}

TEST_F(FrameShotTest, ImageFilesAreDrawnAndReadAgainOnceTheCacheIsEmptied) {
  // Writes the same file name each time, so a second call changes the image on disk behind the
  // cache's back.
  auto writeSolid = [this](Color4 c) {
    SDL_Surface* solid = SDL_CreateRGBSurfaceWithFormat(0, 60, 60, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(solid, nullptr, SDL_MapRGBA(solid->format, c.r, c.g, c.b, 255));
    IMG_SavePNG(solid, (dir_ / "solid.png").string().c_str());
    SDL_FreeSurface(solid);
  };
  writeSolid({200, 40, 40, 255});
  director().imageCache().setAssetDir(dir_);
  scene_->addChild(eng::Sprite::create("solid.png"))->setPosition(512, 384);
  expectNear(Picture(shot()).at({512, 384}), {200, 40, 40, 255});

  writeSolid({40, 200, 40, 255});
  expectNear(Picture(shot()).at({512, 384}), {200, 40, 40, 255});  // still the decoded one
  // Drops the decoded image, so the next shot has to read the file and shows the new colour.
  director().imageCache().clear();
  expectNear(Picture(shot()).at({512, 384}), {40, 200, 40, 255});
}

TEST_F(FrameShotTest, MirroringsAndTurnsShowTheRightCorner) {
  // An 80 x 80 picture of four coloured quarters.
  const Color4 red{220, 30, 30, 255}, green{30, 200, 30, 255}, blue{30, 30, 220, 255},
      yellow{230, 220, 30, 255};
  SDL_Surface* quarters = SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 32, SDL_PIXELFORMAT_ARGB8888);
  // Surface coordinates: x and y name the quarter's top-left pixel, with y running down, unlike
  // design points.
  auto fill = [&](int x, int y, Color4 c) {
    SDL_Rect r{x, y, 40, 40};
    SDL_FillRect(quarters, &r, SDL_MapRGBA(quarters->format, c.r, c.g, c.b, 255));
  };
  fill(0, 0, red);  // top left
  fill(40, 0, green);
  fill(0, 40, blue);
  fill(40, 40, yellow);
  IMG_SavePNG(quarters, (dir_ / "quarters.png").string().c_str());
  SDL_FreeSurface(quarters);
  director().imageCache().setAssetDir(dir_);

  struct Case {
    const char* what;
    bool flipX, flipY;
    float scaleX, scaleY, rotation;
    Color4 topLeft;
  };
  // The mirroring comes before the turn. Flipped across, the rows read green red over yellow blue;
  // a clockwise quarter turn then brings the bottom left, yellow, to the top left. Unflipped, the
  // same turn brings blue there.
  const Case cases[] = {
      {"as drawn", false, false, 1, 1, 0, red},
      {"flipped across", true, false, 1, 1, 0, green},
      {"flipped upside down", false, true, 1, 1, 0, blue},
      {"flipped both ways", true, true, 1, 1, 0, yellow},
      {"negative x scale", false, false, -1, 1, 0, green},
      {"negative y scale", false, false, 1, -1, 0, blue},
      {"negative scale and flip cancel", true, false, -1, 1, 0, red},
      {"half turn", false, false, 1, 1, 180, yellow},
      {"clockwise quarter turn", false, false, 1, 1, 90, blue},
      {"flipped, then a quarter turn", true, false, 1, 1, 90, yellow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene_->removeAllChildren();
    auto* sprite = scene_->addChild(eng::Sprite::create("quarters.png"));
    sprite->setPosition(512, 384);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    sprite->setScale(c.scaleX, c.scaleY);
    sprite->setRotation(c.rotation);
    // The picture spans x 472..552 and y 344..424, so this point, 20 left of and 20 above the
    // centre, is the middle of the top-left quarter.
    expectNear(Picture(shot()).at({492, 404}), c.topLeft);
  }
}

TEST_F(FrameShotTest, LabelTextIsDrawnInsideItsBox) {
  // Has to come before the label is created, so that its box is measured with a real font and can
  // be compared with the drawn text.
  eng::sdl::installFontMeasurer();
  auto* label = scene_->addChild(eng::Label::createWithTTF("Camp", "missing.ttf", 60));
  label->setPosition(512, 384);
  Picture picture(shot());
  const eng::Rect box = label->getBoundingBox();
  EXPECT_GT(picture.litIn({box.minX(), box.minY()}, {box.maxX(), box.maxY()}), 20);
  // Strips to the right of and above the box must stay dark; the gap of 4 units keeps edge pixels
  // out of the count.
  EXPECT_EQ(picture.litIn({box.maxX() + 4, box.minY()}, {box.maxX() + 200, box.maxY()}), 0);
  EXPECT_EQ(picture.litIn({box.minX(), box.maxY() + 4}, {box.maxX(), box.maxY() + 100}), 0);
  // This fixture's TearDown does not reset the measurer, so the test does it itself.
  eng::Label::setMeasurer({});
}

TEST_F(FrameShotTest, ParticlesAreDotsAroundTheSystem) {
  // With speed, gravity and source variance at zero every particle stays on the system's position,
  // which makes the pixels predictable.
  eng::ParticleSettings still;  // big, motionless, long-lived particles at the source
  still.maxParticles = 60;
  still.duration = -1;
  still.lifespan = 2;
  still.lifespanVariance = 0;
  still.speed = still.speedVariance = 0;
  still.gravity = {0, 0};
  still.sourceVariance = {0, 0};
  still.startSize = still.finishSize = 40;
  still.startSizeVariance = 0;
  still.startColor = still.finishColor = {255, 255, 255, 255};
  auto* system = scene_->addChild(std::make_shared<eng::ParticleSystem>("still.plist", still));
  system->setPosition(300, 200);
  // Particles appear only as time passes, so half a second of frames is run before the shot.
  frames(30);
  ASSERT_FALSE(system->particles().empty());
  Picture picture(shot());
  EXPECT_GT(picture.at({300, 200}).r, 200);
  // A particle of size 40 reaches 20 units from its centre, so a point 40 units away stays
  // background.
  expectNear(picture.at({340, 200}), kBlack);
  expectNear(picture.at({300, 568}), kBlack);  // not mirrored

  still.texture = "probe.png";
  // The white dots of the first system would otherwise still be drawn at the same place.
  scene_->removeAllChildren();
  scene_->addChild(std::make_shared<eng::ParticleSystem>("still.plist", still))
      ->setPosition(300, 200);
  frames(30);
  expectNear(Picture(shot()).at({290, 210}), probeColour_, 40);  // tinted white: itself
}

// Paints a 40-pixel square at the window's top left and keeps the painter's size, so the test can
// see which coordinates an overlay is given.
class SquareOverlay : public eng::Overlay {
 public:
  void draw(eng::Painter& painter) override {
    size = painter.size();
    painter.fillRect({0, 0, 40, 40}, {0, 255, 0, 255});
  }
  bool onPointer(eng::TouchEvent, Vec2) override { return false; }
  void advance(double) override {}
  eng::Size size;
};

TEST_F(FrameShotTest, OverlayIsDrawnLastInWindowPixels) {
  // The sprite covers x 10..110 and y 688..768. The overlay's 40 window pixels are 80 design
  // units, so the square hides it up to x 80 and the point at x 100 still shows it.
  probe({60, 728});  // top-left corner, under the overlay's square
  SquareOverlay overlay;
  Picture picture(shot(&overlay));
  EXPECT_EQ(overlay.size, kShot);
  expectNear(picture.at({30, 740}), {0, 255, 0, 255});  // window pixel (15, 14)
  expectNear(picture.at({100, 740}), probeColour_);     // beside the square
}

TEST_F(FrameShotTest, UnwritableFileFailsWithOneWarning) {
  probe({200, 600});
  EXPECT_FALSE(
      eng::sdl::writeFramePng(kShot, (dir_ / "no" / "such" / "dir.png").string(), nullptr));
  // Counted before the second call, so the number belongs to the unwritable path alone.
  EXPECT_EQ(warnings().size(), 1u);
  // A shot without any pixels is refused too, even though its directory can be written.
  EXPECT_FALSE(eng::sdl::writeFramePng({0, 0}, (dir_ / "empty.png").string(), nullptr));
}

}  // namespace
