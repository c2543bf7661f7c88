/*
 * Checks the part of a bar image that shows at a given percentage. The fixture registers an image
 * size and builds the bar from it; the tests then set midpoint, change rate and percentage and
 * read the resulting rectangle, in the bar's own units with the origin at the bottom left.
 */
#include "engine/core/progress_bar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/scene_fixture.h"

namespace {

using eng::Rect;
using eng::Vec2;

// A 200 x 40 bar image known from the manifest.
class ProgressBarTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // The entry has to be there before create(), because the bar takes its size from the image;
    // with it, no picture file is needed.
    director().imageCache().addManifestEntry("bar_test.png", {200, 40});
    bar = eng::ProgressBar::create("bar_test.png");
  }
  std::shared_ptr<eng::ProgressBar> bar;
};

void expectRect(const Rect& actual, const Rect& expected) {
  EXPECT_FLOAT_EQ(actual.origin.x, expected.origin.x);
  EXPECT_FLOAT_EQ(actual.origin.y, expected.origin.y);
  EXPECT_FLOAT_EQ(actual.size.width, expected.size.width);
  EXPECT_FLOAT_EQ(actual.size.height, expected.size.height);
}

TEST_F(ProgressBarTest, TakesItsSizeFromTheImage) {
  EXPECT_EQ(bar->getContentSize(), eng::Size(200, 40));
  EXPECT_EQ(bar->assetName(), "bar_test.png");
}

TEST_F(ProgressBarTest, PercentageIsClampedToTheBar) {
  struct Case {
    float set, expected;
  };
  // NaN needs care of its own: every ordered comparison with it is false, so a simple clamp can
  // let it through. It must read as 0.
  const Case cases[] = {{-5, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {102, 100}, {NAN, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    bar->setPercentage(c.set);
    EXPECT_EQ(bar->getPercentage(), c.expected);
  }
  // The clamp makes an exact comparison with 100 reachable by steps of 3.
  bar->setPercentage(0);
  // 33 steps reach 99, and the 34th asks for 102 and is held at 100.
  for (int i = 0; i < 34; ++i) bar->setPercentage(bar->getPercentage() + 3);
  EXPECT_EQ(bar->getPercentage(), 100);
}

TEST_F(ProgressBarTest, FilledRectFollowsMidpointAndRate) {
  struct Case {
    const char* name;
    Vec2 midpoint, rate;
    float percent;
    Rect expected;
  };
  // An axis with rate 1 is filled in proportion, and one with rate 0 stays full, so its midpoint
  // has no effect. The midpoint is where the filling starts: 30 percent of 200 is 60, which begins
  // at 0 for midpoint 0 and at 200 - 60 = 140 for midpoint 1.
  const Case cases[] = {
      {"left to right", {0, 0.5f}, {1, 0}, 30, {0, 0, 60, 40}},
      {"left to right, top midpoint", {0, 1}, {1, 0}, 50, {0, 0, 100, 40}},
      {"bottom to top", {0.5f, 0}, {0, 1}, 25, {0, 0, 200, 10}},
      {"bottom to top, right midpoint", {1, 0}, {0, 1}, 25, {0, 0, 200, 10}},
      {"right to left", {1, 0.5f}, {1, 0}, 30, {140, 0, 60, 40}},
      {"top to bottom", {0, 1}, {0, 1}, 75, {0, 10, 200, 30}},
      {"from the centre out", {0.5f, 0.5f}, {1, 1}, 50, {50, 10, 100, 20}},
      {"full", {0, 0.5f}, {1, 0}, 100, {0, 0, 200, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(c.percent);
    expectRect(bar->filledRect(), c.expected);
  }
}

TEST_F(ProgressBarTest, AnEmptyBarShowsNothing) {
  // The rate (0, 0) is the special one: neither axis shrinks, so the general rule would show the
  // whole bar even at 0 percent.
  for (const Vec2 rate : {Vec2(1, 0), Vec2(0, 1), Vec2(0, 0)}) {
    bar->setBarChangeRate(rate);
    bar->setPercentage(0);
    const Rect r = bar->filledRect();
    // The area is tested because one side being 0 is enough; the other may keep its full length.
    EXPECT_EQ(r.size.width * r.size.height, 0);
  }
}

}  // namespace
