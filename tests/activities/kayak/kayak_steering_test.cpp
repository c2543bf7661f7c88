// Steering the girl: a drag moves her up and down only once it lands in her
// box; she is held between the river banks; a lifted finger unlocks drags.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/activities/kayak/kayak_race_fixture.h"

namespace test {
namespace {

class KayakSteering : public KayakRace {
 protected:
  void SetUp() override {
    KayakRace::SetUp();
    advanceTo(kRaceStart + 0.05);
  }
  // Drags the girl from where she is to a finger at y, in steps small
  // enough to stay inside her box; the finger stays down.
  void steerTo(float y) {
    const float x = girl()->getPositionX();
    float from = girl()->getPositionY();
    down(x, from);
    while (std::abs(y - from) > 40) {
      from += y > from ? 40 : -40;
      move(x, from);
    }
    move(x, y);
  }
};

TEST_F(KayakSteering, MovesOutsideTheGirlDoNothingUntilOneLandsInHerBox) {
  down(900, 700);
  move(880, 650);
  move(700, 429.92f);  // level with her, but beside her box
  EXPECT_EQ(girl()->getPosition(), kGirlStart);
  EXPECT_EQ(hitBox()->getPosition(), kHitBoxStart);

  move(400, 450);
  EXPECT_FLOAT_EQ(girl()->getPositionX(), 449.80f);
  EXPECT_FLOAT_EQ(girl()->getPositionY(), 450);
  EXPECT_EQ(girl2()->getPosition(), girl()->getPosition());
  // The hit box took the girl's x from before the move.
  EXPECT_FLOAT_EQ(hitBox()->getPositionX(), 387.99f);
  EXPECT_FLOAT_EQ(hitBox()->getPositionY(), 370);
  EXPECT_FLOAT_EQ(spray()->getPositionX(), 572.82f);
  EXPECT_FLOAT_EQ(spray()->getPositionY(), 330);

  move(420, 460);
  EXPECT_FLOAT_EQ(girl()->getPositionX(), 449.80f);
  EXPECT_FLOAT_EQ(hitBox()->getPositionX(), 449.80f);
  EXPECT_FLOAT_EQ(hitBox()->getPositionY(), 380);
}

TEST_F(KayakSteering, PaddleFrameTwoFollowsEvenWhileItIsTheOneShown) {
  advanceTo(kRiverStart + 0.75);  // frame 2 shown, frame 1 hidden
  ASSERT_FALSE(girl()->isVisible());
  steerTo(300);
  EXPECT_FLOAT_EQ(girl()->getPositionY(), 300);
  EXPECT_FLOAT_EQ(girl2()->getPositionY(), 300);
}

struct ClampCase {
  float fingerY;
  float girlY, hitBoxY, sprayY;
};

TEST_F(KayakSteering, GirlIsHeldBetweenTheBanks) {
  // Touches come through the view's pixels, so the cases keep clear of the
  // float rounding at the exact limits.
  constexpr ClampCase kCases[] = {
      {150, 243, 155, 132},                  // far below the low limit
      {242.39f, 243, 155, 132},              // just below it
      {242.45f, 242.45f, 162.45f, 122.45f},  // just above it: she stays
      {587.95f, 587.95f, 507.95f, 467.95f},  // just below the high limit
      {588.01f, 587, 505, 477},              // just above it
      {700, 587, 505, 477},                  // far above it
  };
  constexpr float kSlack = 1e-3f;
  for (const ClampCase& c : kCases) {
    SCOPED_TRACE(c.fingerY);
    steerTo(c.fingerY);
    up(girl()->getPositionX(), c.fingerY);
    EXPECT_NEAR(girl()->getPositionY(), c.girlY, kSlack);
    EXPECT_NEAR(girl2()->getPositionY(), c.girlY, kSlack);
    EXPECT_FLOAT_EQ(girl()->getPositionX(), 449.80f);
    EXPECT_NEAR(hitBox()->getPositionY(), c.hitBoxY, kSlack);
    EXPECT_FLOAT_EQ(hitBox()->getPositionX(), 449.80f);
    EXPECT_NEAR(spray()->getPositionY(), c.sprayY, kSlack);
    EXPECT_FLOAT_EQ(spray()->getPositionX(), 572.82f);
  }
}

TEST_F(KayakSteering, UnderTheBannerFitTheGirlFollowsTheFingerOnScreen) {
  game::Device_Resosultion_Height = 768;
  host().setAnswer("bannerHeight", "96");
  advance(1.05);  // the fit checks the banner once a second
  const float shrink = 1 - 96.0f / 768;
  ASSERT_FLOAT_EQ(view().getScaleY(), shrink);

  // On screen the girl is drawn lower; a finger there moves her in the
  // layer's own units.
  down(400, kGirlStart.y * shrink);
  move(400, 400 * shrink);
  EXPECT_NEAR(girl()->getPositionY(), 400, 1e-3f);
  EXPECT_NEAR(hitBox()->getPositionY(), 320, 1e-3f);
}

class KayakDragLock : public KayakRace {};

TEST_F(KayakDragLock, DragsAreLockedDuringTheIntroUntilAFingerLifts) {
  advanceTo(2);
  ASSERT_TRUE(view().dragLocked);
  down(400, 430);
  move(400, 470);
  EXPECT_EQ(girl()->getPosition(), kGirlStart);
  up(400, 470);
  EXPECT_FALSE(view().dragLocked);
  down(400, 430);
  move(400, 470);
  EXPECT_FLOAT_EQ(girl()->getPositionY(), 470);
}

TEST_F(KayakDragLock, LiftingAFingerUnlocksDragsAfterTheWinToo) {
  advanceTo(kRaceStart + 0.05);
  clearCourse();
  fuelBar()->setPercentage(97.5f);
  putOnHitBox(can(0));
  nextTest();
  ASSERT_TRUE(view().raceWon);
  advanceTo(now() + 0.5 + 1.0 / 60);
  ASSERT_TRUE(view().dragLocked);
  down(512, 384);
  move(512, 420);
  EXPECT_EQ(girl()->getPosition(), eng::Vec2(512, 384));
  up(512, 420);
  EXPECT_FALSE(view().dragLocked);
  down(512, 384);
  move(512, 420);
  EXPECT_FLOAT_EQ(girl()->getPositionY(), 420);
}

}  // namespace
}  // namespace test
