// The pick-up and hit test: every can on the hit box adds 2.5 % of fuel,
// every log takes 2.5 % away, and the race is won at 98 %.
#include <gtest/gtest.h>

#include "activities/common/praise_sound.h"
#include "tests/activities/kayak/kayak_race_fixture.h"

namespace test {
namespace {

class KayakScoring : public KayakRace {
 protected:
  void SetUp() override {
    KayakRace::SetUp();
    advanceTo(kRaceStart + 0.05);
    clearCourse();
    audio().clearLog();
  }
  // Brings C1 to the hit box for one more test, as its next cycle would.
  void pickUpOne() {
    putOnHitBox(can(0));
    nextTest();
  }
  int praises() {
    int n = 0;
    for (const char* clip : game::kPraiseSounds) n += plays(clip);
    return n;
  }
  int bursts(const std::string& file) { return static_cast<int>(allByImage(file).size()); }
};

TEST_F(KayakScoring, CanOnTheHitBoxIsPickedUp) {
  putOnHitBox(can(2));
  nextTest();
  EXPECT_FLOAT_EQ(fuelBar()->getPercentage(), 2.5f);
  EXPECT_FALSE(can(2)->isVisible());
  EXPECT_EQ(can(2)->getOpacity(), 254);
  EXPECT_EQ(plays("140.mp3"), 1);
  EXPECT_EQ(praises(), 1);
  ASSERT_EQ(bursts("Fuelget.plist"), 1);
  eng::Node* burst = findByImage("Fuelget.plist");
  EXPECT_EQ(burst->getPosition(), can(2)->getPosition());
  EXPECT_EQ(burst->getLocalZOrder(), 13);
  EXPECT_EQ(burst->getParent(), &view());
}

TEST_F(KayakScoring, CanThatIsHiddenOrStillMarkedDoesNotCount) {
  putOnHitBox(can(0));
  can(0)->setVisible(false);
  putOnHitBox(can(1));
  can(1)->setOpacity(254);
  nextTest();
  EXPECT_FLOAT_EQ(fuelBar()->getPercentage(), 0);
  EXPECT_EQ(plays("140.mp3"), 0);
}

TEST_F(KayakScoring, CanBesideTheHitBoxDoesNotCount) {
  putOnHitBox(can(0));
  can(0)->setPosition(hitBox()->getPositionX(), hitBox()->getPositionY() + 100);
  nextTest();
  EXPECT_FLOAT_EQ(fuelBar()->getPercentage(), 0);
  EXPECT_TRUE(can(0)->isVisible());
}

TEST_F(KayakScoring, TwoCansInOneTestBothCount) {
  putOnHitBox(can(0));
  putOnHitBox(can(3));
  nextTest();
  EXPECT_FLOAT_EQ(fuelBar()->getPercentage(), 5);
  EXPECT_FALSE(can(0)->isVisible());
  EXPECT_FALSE(can(3)->isVisible());
  EXPECT_EQ(plays("140.mp3"), 2);
  EXPECT_EQ(praises(), 2);
  EXPECT_EQ(bursts("Fuelget.plist"), 2);
}

TEST_F(KayakScoring, ThirtyNinePickUpsLeaveNinetySevenAndAHalfAndTheFortiethWins) {
  for (int i = 0; i < 39; ++i) pickUpOne();
  EXPECT_FLOAT_EQ(fuelBar()->getPercentage(), 97.5f);
  EXPECT_FALSE(view().raceWon);
  EXPECT_EQ(plays("cheer.mp3"), 0);
  pickUpOne();
  EXPECT_FLOAT_EQ(fuelBar()->getPercentage(), 100);
  EXPECT_TRUE(view().raceWon);
  EXPECT_EQ(plays("cheer.mp3"), 1);
}

TEST_F(KayakScoring, EveryLogHitCostsOnePickUp) {
  for (int i = 0; i < 20; ++i) pickUpOne();
  putOnHitBox(log(0));
  nextTest();
  EXPECT_FLOAT_EQ(fuelBar()->getPercentage(), 47.5f);
  for (int i = 0; i < 20; ++i) pickUpOne();
  EXPECT_FALSE(view().raceWon);
  pickUpOne();
  EXPECT_TRUE(view().raceWon);
}

TEST_F(KayakScoring, LogHitAtEmptyLeavesTheBarEmpty) {
  putOnHitBox(log(1));
  nextTest();
  EXPECT_FLOAT_EQ(fuelBar()->getPercentage(), 0);
  EXPECT_FALSE(log(1)->isVisible());
  EXPECT_EQ(log(1)->getOpacity(), 254);
  EXPECT_EQ(plays("12037.mp3"), 1);
  EXPECT_EQ(plays("no.mp3"), 1);
  EXPECT_EQ(praises(), 0);
  ASSERT_EQ(bursts("Wood_Dust.plist"), 1);
  EXPECT_EQ(findByImage("Wood_Dust.plist")->getLocalZOrder(), 13);

  // Once hidden it is not hit again while it drifts on.
  nextTest();
  EXPECT_EQ(plays("no.mp3"), 1);
}

TEST_F(KayakScoring, NoCanCountsOnceTheRaceIsWonNotEvenInTheSameTest) {
  fuelBar()->setPercentage(97.5f);
  putOnHitBox(can(0));  // wins
  putOnHitBox(can(1));  // same test, after the win
  putOnHitBox(log(2));  // and a log, hidden by the win
  nextTest();
  EXPECT_TRUE(view().raceWon);
  EXPECT_EQ(plays("140.mp3"), 1);
  EXPECT_EQ(praises(), 1);
  EXPECT_EQ(bursts("Fuelget.plist"), 1);
  EXPECT_EQ(plays("no.mp3"), 0);
  EXPECT_FLOAT_EQ(fuelBar()->getPercentage(), 100);

  // Later tests do not run any more: a can shown on the hit box stays there.
  putOnHitBox(can(2));
  advance(1);
  EXPECT_TRUE(can(2)->isVisible());
  EXPECT_EQ(plays("140.mp3"), 1);
}

}  // namespace
}  // namespace test
