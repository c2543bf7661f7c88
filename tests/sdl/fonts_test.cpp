// Real font measurement for labels, with the fallback font standing in for
// fonts that are not in the asset directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backends/sdl/fonts.h"
#include "engine/backends/sdl/sdl_runtime.h"
#include "engine/core/label.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

// Checks label sizes with the SDL font measurer installed, mostly by comparing measured boxes with
// each other rather than with fixed pixel values, so the results do not hang on one font's exact
// metrics. Each test runs between SetUp, which installs the measurer, and TearDown, which takes it
// away. Which file a font name resolves to depends on the asset directory held by the director's
// image cache, and the last test points that at a scratch directory.
class FontMeasurerTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    eng::sdl::installFontMeasurer();
    eng::sdl::installFontMeasurer();  // twice is harmless
  }
  void TearDown() override {
    // The measurer is set through a static call and would outlive the fixture, so an empty one is
    // put back for later tests in the same process.
    eng::Label::setMeasurer({});
    SceneFixture::TearDown();
  }
};

TEST_F(FontMeasurerTest, LabelsGetTheSizeOfTheirText) {
  const auto label = eng::Label::createWithTTF("Play", "not-in-assets.ttf", 40);
  const eng::Size one = label->getContentSize();
  EXPECT_GT(one.width, 0);
  EXPECT_GT(one.height, 0);
  // The font's own metrics, not the character estimate.
  EXPECT_NE(one, eng::Label::estimateSize(40, "Play"));

  label->setString("Play Play");
  EXPECT_GT(label->getContentSize().width, one.width);
  EXPECT_FLOAT_EQ(label->getContentSize().height, one.height);

  label->setString("Play\nPlay");
  EXPECT_FLOAT_EQ(label->getContentSize().width, one.width);
  // Two lines must be clearly taller than one; the factor 1.5 leaves room for a line step shorter
  // than a full line height.
  EXPECT_GT(label->getContentSize().height, 1.5f * one.height);
}

TEST_F(FontMeasurerTest, SystemFontsAndMissingFilesUseTheFallback) {
  const auto fromFile = eng::Label::createWithTTF("100 %", "missing.ttf", 30);
  const auto system = eng::Label::createWithSystemFont("100 %", "Arial", 30);
  EXPECT_EQ(fromFile->getContentSize(), system->getContentSize());
  EXPECT_EQ(eng::sdl::resolveFontFile("Arial"), eng::sdl::resolveFontFile(""));
  EXPECT_FALSE(eng::sdl::resolveFontFile("").empty());
}

// The names the game asks for, which no asset directory holds, are drawn in
// the children's font (installed with the build's dependencies).
TEST_F(FontMeasurerTest, MissingFontsAreDrawnInAndika) {
  for (const char* name : {"arial.ttf", "fonts/Arial.ttf", ""})
    EXPECT_EQ(std::filesystem::path(eng::sdl::resolveFontFile(name)).filename(),
              "Andika-Regular.ttf")
        << name;
}

TEST_F(FontMeasurerTest, FontInTheAssetDirectoryIsUsed) {
  const test::ScratchDir dir("fonts");
  const auto serif = dir / "camp.ttf";
  // Throws if the system lacks this file. The width comparison at the end needs a face that
  // measures differently from the fallback font.
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", serif,
                             std::filesystem::copy_options::overwrite_existing);
  director().imageCache().setAssetDir(dir.path());
  EXPECT_EQ(eng::sdl::resolveFontFile("camp.ttf"), serif.string());
  const auto own = eng::Label::createWithTTF("Marshmallow", "camp.ttf", 40);
  const auto fallback = eng::Label::createWithTTF("Marshmallow", "other.ttf", 40);
  EXPECT_NE(own->getContentSize().width, fallback->getContentSize().width);
}

}  // namespace
