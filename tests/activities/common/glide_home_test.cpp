// The glide home of a released item: its sound at once, back-out easing that
// overshoots and settles at home after 1 s, the call-back at home, and the
// renewed pulse step 1 s later.
#include "activities/common/glide_home.h"

#include <gtest/gtest.h>

#include "tests/common/piece_fixture.h"

namespace test {
namespace {

using eng::Vec2;

constexpr Vec2 kHome{682.72f, 405.96f};
constexpr Vec2 kReleasedAt{200, 405.96f};

class GlideHomeTest : public PieceFixture {
 protected:
  void SetUp() override {
    PieceFixture::SetUp();
    item = addSprite(kReleasedAt);
  }
  eng::Sprite* item = nullptr;
};

TEST_F(GlideHomeTest, WooshAtOnceThenBackOutGlideEndsAtHome) {
  game::glideHome(*item, kHome);
  EXPECT_EQ(playTimes("woosh.mp3"), std::vector<double>{0});
  float furthest = 0;
  for (int i = 0; i < 55; ++i) {
    frames(1);
    furthest = std::max(furthest, item->getPositionX());
  }
  EXPECT_GT(furthest, kHome.x + 1) << "back-out overshoots home";
  frames(10);
  EXPECT_NEAR(item->getPositionX(), kHome.x, 1e-3);
  EXPECT_NEAR(item->getPositionY(), kHome.y, 1e-3);
  EXPECT_EQ(item->getNumberOfRunningActions(), 0);
}

TEST_F(GlideHomeTest, SoundLengthEasingAndCallBackAreTheScenesChoice) {
  int atHome = 0;
  game::glideHome(*item, kHome, {"throw.mp3", 0.5, false}, [&] { ++atHome; });
  EXPECT_TRUE(playTimes("woosh.mp3").empty());
  EXPECT_EQ(playTimes("throw.mp3").size(), 1u);
  float furthest = 0;
  for (int i = 0; i < 40; ++i) {
    frames(1);
    furthest = std::max(furthest, item->getPositionX());
  }
  EXPECT_LE(furthest, kHome.x + 1e-3) << "no easing, no overshoot";
  EXPECT_EQ(atHome, 1);
  EXPECT_NEAR(item->getPositionX(), kHome.x, 1e-3);

  game::glideHome(*item, kReleasedAt, {nullptr});
  EXPECT_EQ(playTimes("throw.mp3").size(), 1u) << "a silent glide plays nothing";
}

TEST_F(GlideHomeTest, PulseStepRunsOneSecondLaterUnlessCancelled) {
  int pulses = 0;
  game::renewPulse(*layer, "LeafScale_6", [&] { ++pulses; });
  advance(0.95);
  EXPECT_EQ(pulses, 0);
  advance(0.1);
  EXPECT_EQ(pulses, 1);

  game::renewPulse(*layer, "LeafScale_6", [&] { ++pulses; });
  advance(0.5);
  layer->unschedule("LeafScale_6");  // picked up again before the pulse
  advance(1);
  EXPECT_EQ(pulses, 1);
}

}  // namespace
}  // namespace test
