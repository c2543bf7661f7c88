// The opening of the kayak race: instruction panel, countdown, race start
// and the river coming alive, each at its moment within one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/activities/kayak/kayak_race_fixture.h"

namespace test {
namespace {

constexpr double kOneFrame = 1.0 / 60 + 1e-6;

struct TimedSound {
  const char* file;
  double t;
};

TEST_F(KayakRace, OpeningSoundsComeAtTheirMoments) {
  constexpr TimedSound kSounds[] = {
      {"Letscollectfuel.mp3", 1.0},
      {"pop_up_open.mp3", 1.0},
      {"pop_up_close.mp3", 5.17},
      {"Three.mp3", 6.67},
      {"Two.mp3", 7.67},
      {"One.mp3", 8.67},
      {"Go.mp3", 9.67},
  };
  advanceTo(12);
  for (const TimedSound& sound : kSounds) {
    SCOPED_TRACE(sound.file);
    const auto times = soundTimes(sound.file);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], sound.t, kOneFrame);
  }
}

TEST_F(KayakRace, AmbienceLoopsStartAtElevenSecondsAndKeepTheirHandles) {
  advanceTo(kRiverStart - kOneFrame);
  EXPECT_EQ(plays("Lark-sparrow-sound.mp3") + plays("Water.mp3"), 0);
  advanceTo(kRiverStart + kOneFrame);
  for (const auto& call : audio().log()) {
    if (call.op != "playEffect") continue;
    if (call.file == "Lark-sparrow-sound.mp3") {
      EXPECT_TRUE(call.loop);
      EXPECT_EQ(call.handle, game::sound_manage1);
    }
    if (call.file == "Water.mp3") {
      EXPECT_TRUE(call.loop);
      EXPECT_EQ(call.handle, game::sound_manage2);
    }
  }
  EXPECT_NE(game::sound_manage1, 0u);
  EXPECT_NE(game::sound_manage2, 0u);
  EXPECT_EQ(audio().effectState(game::sound_manage1), eng::RecordingAudio::EffectState::Playing);
  EXPECT_EQ(audio().effectState(game::sound_manage2), eng::RecordingAudio::EffectState::Playing);
}

TEST_F(KayakRace, InstructionPanelDropsInStaysAndRisesAway) {
  eng::Node* panel = findByImage("Paenl.png");
  EXPECT_FLOAT_EQ(panel->getPositionY(), 2000);
  // Back-in-out easing: it drops past its place before settling.
  advanceTo(0.9);
  EXPECT_LT(panel->getPositionY(), 394.98f - 30);
  advanceTo(1.0 + kOneFrame);
  EXPECT_NEAR(panel->getPositionY(), 394.98f, 0.01f);
  advanceTo(5.17 - kOneFrame);
  EXPECT_NEAR(panel->getPositionY(), 394.98f, 0.01f);
  // And it dips below its place before it rises away.
  advanceTo(5.17 + 0.1);
  EXPECT_LT(panel->getPositionY(), 394.98f - 20);
  advanceTo(5.17 + 0.5);
  EXPECT_GT(panel->getPositionY(), 394.98f);
  advanceTo(6.17 + kOneFrame);
  EXPECT_NEAR(panel->getPositionY(), 1500, 0.01f);
  EXPECT_NEAR(panel->getPositionX(), 518.99f, 0.01f);
}

struct Picture {
  double t;
  const char* image;
};

TEST_F(KayakRace, CountdownNumberShowsThreeTwoOneGoThenHidesWithTheDimmer) {
  eng::Node* number = findByImage("3.png");
  eng::Node* dimmer = findByImage("flappy_girl_view_popup_black_screen.png", 1);
  ASSERT_NE(number, nullptr);
  EXPECT_FALSE(number->isVisible());
  advanceTo(6.17 - kOneFrame);
  EXPECT_FALSE(number->isVisible());
  advanceTo(6.17 + kOneFrame);
  EXPECT_TRUE(number->isVisible());

  constexpr Picture kPictures[] = {
      {6.67, "3.png"}, {7.67, "2.png"}, {8.67, "1.png"}, {9.67, "Go.png"}};
  for (std::size_t i = 1; i < std::size(kPictures); ++i) {
    SCOPED_TRACE(kPictures[i].image);
    advanceTo(kPictures[i].t - kOneFrame);
    EXPECT_EQ(number->assetName(), kPictures[i - 1].image);
    advanceTo(kPictures[i].t + kOneFrame);
    EXPECT_EQ(number->assetName(), kPictures[i].image);
  }
  EXPECT_EQ(view().countdownTick, 4);

  advanceTo(10.17 - kOneFrame);
  EXPECT_TRUE(number->isVisible());
  EXPECT_TRUE(dimmer->isVisible());
  advanceTo(10.17 + kOneFrame);
  EXPECT_FALSE(number->isVisible());
  EXPECT_FALSE(dimmer->isVisible());
  advanceTo(12);
  EXPECT_EQ(view().countdownTick, 4) << "four countdown steps in all";
}

TEST_F(KayakRace, RaceStartsAtTenPointTwoSevenSeconds) {
  eng::Node* frame = findByImage("Progress_Bar_02514.png");
  advanceTo(kRaceStart - kOneFrame);
  EXPECT_TRUE(view().dragLocked);
  EXPECT_FLOAT_EQ(can(0)->getPositionX(), 1536);
  EXPECT_FLOAT_EQ(tile(0)->getPositionX(), 0);
  EXPECT_FLOAT_EQ(fuelBar()->getPositionX(), -60.53f);

  advanceTo(kRaceStart + kOneFrame);
  EXPECT_FALSE(view().dragLocked);
  advanceTo(kRaceStart + 0.5 + kOneFrame);
  EXPECT_NEAR(fuelBar()->getPositionX(), 60.53f, 0.01f);
  EXPECT_NEAR(frame->getPositionX(), 60.53f, 0.01f);
  EXPECT_FLOAT_EQ(fuelBar()->getPercentage(), 0);
  EXPECT_LT(can(0)->getPositionX(), 1536);
  // Only the slow river step runs before 11 s: 20 units every 0.1 s, no wrap.
  advanceTo(kRiverStart);
  EXPECT_FLOAT_EQ(tile(0)->getPositionX(), -140);
  EXPECT_FLOAT_EQ(tile(1)->getPositionX(), 1024 - 140);
}

TEST_F(KayakRace, RiverSpeedsUpAndTheGirlPaddlesFromElevenSeconds) {
  advanceTo(kRiverStart);
  EXPECT_TRUE(girl()->isVisible());
  EXPECT_FALSE(girl2()->isVisible());

  advanceTo(kRiverStart + 0.5 + kOneFrame);
  EXPECT_FALSE(girl()->isVisible());
  EXPECT_TRUE(girl2()->isVisible());
  advanceTo(kRiverStart + 1.0 + kOneFrame);
  EXPECT_TRUE(girl()->isVisible());
  EXPECT_FALSE(girl2()->isVisible());
  EXPECT_EQ(girl()->getPosition(), girl2()->getPosition());

  // One second with both river steps: 10 x 20 + 10 x 30 units (tile B,
  // which does not wrap in that second).
  advanceTo(12.05);
  const float before = tile(1)->getPositionX();
  advanceTo(13.05);
  EXPECT_FLOAT_EQ(tile(1)->getPositionX(), before - 500);
}

TEST_F(KayakRace, RiverTilesWrapAndStayOneTileApart) {
  for (double t = kRiverStart; t < 20; t += kTestPeriod) {
    advanceTo(t);
    const float a = tile(0)->getPositionX(), b = tile(1)->getPositionX();
    ASSERT_FLOAT_EQ(std::abs(a - b), 1024) << "at " << now();
    ASSERT_GE(std::min(a, b), -1024 - 20) << "at " << now();
  }
}

// The tiles step 20 and 30 units ten times a second; they are drawn gliding
// at the river's speed every frame, one tile apart and covering the screen,
// while their positions keep the steps' values.
TEST_F(KayakRace, RiverIsDrawnGlidingWhileItsTilesStepAtTheTicks) {
  const auto drawnX = [&](int i) { return tile(i)->getPositionX() + tile(i)->drawOffset().x; };
  struct Stretch {
    double from, to;
    float speed;  // units per second
  };
  for (const Stretch& stretch :
       {Stretch{kRaceStart + kOneFrame, kRiverStart, 200}, Stretch{kRiverStart + 0.5, 25, 500}}) {
    advanceTo(stretch.from);
    float lastDrawn = drawnX(0);
    float lastPosition = tile(0)->getPositionX();
    int frameCount = 0, positionChanges = 0;
    while (now() < stretch.to) {
      frames(1);
      ++frameCount;
      const float a = drawnX(0), b = drawnX(1);
      ASSERT_NEAR(std::abs(a - b), 1024, 1e-3) << "at " << now();
      ASSERT_LE(std::min(a, b), 0) << "at " << now();
      ASSERT_GE(std::min(a, b), -1024) << "at " << now();
      float moved = a - lastDrawn;
      if (moved > 1024) moved -= 2048;  // tile A drawn again past tile B
      ASSERT_NEAR(moved, -stretch.speed * kOneFrame, 1e-2) << "at " << now();
      lastDrawn = a;
      if (tile(0)->getPositionX() != lastPosition) ++positionChanges;
      lastPosition = tile(0)->getPositionX();
    }
    // The positions change only at the steps: at most twice every 0.1 s.
    EXPECT_LE(positionChanges, 2 * (frameCount / 6 + 1));
  }
}

}  // namespace
}  // namespace test
