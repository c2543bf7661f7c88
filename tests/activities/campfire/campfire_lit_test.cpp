// The fire is lit: the stick and the bar leave, the friends walk up, the
// celebration, and the hand-on to the marshmallow treat five seconds after
// the lighting, which an exit popup delays and its Yes cancels.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "tests/activities/campfire/campfire_fixture.h"

namespace test {
namespace {

// Stands in for the marshmallow treat, so the hand-on has somewhere to go
// whether or not that scene is in the game yet.
class Marshmallow_Stand_In : public game::SceneLayer {
 public:
  static constexpr const char* kClassName = "Marshmallow_View";
};

constexpr char kHandOnWarning[] = "no Marshmallow_View scene";

class FireLit : public CampFire {
 protected:
  void SetUp() override {
    CampFire::SetUp();
    readyToRub();
    audio().clearLog();
    lit = lightTheFire();
    up(kRubbingPoint.x, kRubbingPoint.y);
  }
  void routeMarshmallow() {
    routeActivity(3, Marshmallow_Stand_In::kClassName, &game::createScene<Marshmallow_Stand_In>);
  }
  int handOnWarnings() {
    return static_cast<int>(std::count_if(warnings().begin(), warnings().end(), [](const auto& w) {
      return w.find(kHandOnWarning) != std::string::npos;
    }));
  }
  double lit = 0;
};

struct TimedSound {
  const char* file;
  double t;  // from the lighting
};

TEST_F(FireLit, SoundsComeAtTheirMomentsAndTheWooshTwice) {
  constexpr TimedSound kSounds[] = {
      {"fire_burning.mp3", 0}, {"great_job_02.mp3", 1}, {"Pachhu_gayu.mp3", 1},
      {"woosh.mp3", 2},        {"woosh.mp3", 2.5},      {"cheer.mp3", 3.5},
  };
  advanceTo(lit + 4.5);
  std::map<std::string, std::size_t> seen;
  for (const TimedSound& sound : kSounds) {
    SCOPED_TRACE(testing::Message() << sound.file << " at " << sound.t);
    const auto times = soundTimes(sound.file);
    const std::size_t nth = seen[sound.file]++;
    ASSERT_LT(nth, times.size());
    EXPECT_NEAR(times[nth] - lit, sound.t, kOneFrame);
  }
  EXPECT_EQ(plays("woosh.mp3"), 2);
  EXPECT_EQ(plays("cheer.mp3"), 1);
}

TEST_F(FireLit, TheStickAndTheBarLeaveAndTheFriendsWalkUp) {
  struct Walk {
    int character;
    double arrives;
    eng::Vec2 to;
  };
  constexpr Walk kWalks[] = {
      {1, 3, {444.11f, 462.87f}},
      {2, 3, {593.87f, 449.89f}},
      {0, 3.5, {268.40f, 421.94f}},
      {3, 3.5, {753.60f, 412.95f}},
  };
  // Half way: C2 and C3 are on their way, C1 and C4 have not set off.
  advanceTo(lit + 2.5);
  EXPECT_FALSE(at(character(1), kWalks[0].to));
  EXPECT_FALSE(at(character(1), {-300, 129.09f}));
  EXPECT_FALSE(at(character(2), kWalks[1].to));
  EXPECT_TRUE(at(character(0), {-300, 129.09f}));
  EXPECT_TRUE(at(character(3), {1400, 226.10f}));
  for (double t : {3.0, 3.5}) {
    advanceTo(lit + t + 2 * kOneFrame);
    for (const Walk& walk : kWalks)
      if (walk.arrives <= t) {
        EXPECT_TRUE(at(character(walk.character), walk.to));
      }
  }
  EXPECT_TRUE(at(rubbingStick(), {-500, 251.22f}));
  EXPECT_TRUE(at(fireBarFrame(), {-500, 368}));
  EXPECT_TRUE(at(fireBar(), {-500, 368}));
  EXPECT_EQ(fireBar()->getPercentage(), 100) << "it leaves full";
}

TEST_F(FireLit, TheCelebrationShowsForOneSecondFromThreeAndAHalf) {
  advanceTo(lit + 3.5 - kOneFrame);
  EXPECT_FALSE(celebration()->isVisible());
  advanceTo(lit + 3.5 + 2 * kOneFrame);
  EXPECT_TRUE(celebration()->isVisible());
  advanceTo(lit + 4.5 - kOneFrame);
  EXPECT_TRUE(celebration()->isVisible());
  advanceTo(lit + 4.5 + 2 * kOneFrame);
  EXPECT_FALSE(celebration()->isVisible());
}

TEST_F(FireLit, HandsOnToTheMarshmallowTreatFiveSecondsAfterTheLighting) {
  routeMarshmallow();
  advanceTo(lit + 5 - kOneFrame);
  EXPECT_EQ(runningClassName(), "CampFire_View");
  advanceTo(lit + 5 + 2 * kOneFrame);
  EXPECT_EQ(runningClassName(), "Marshmallow_View");
  EXPECT_EQ(handOnWarnings(), 0);
}

TEST_F(FireLit, AnExitPopupOpenedMeanwhileDelaysTheHandOnUntilItCloses) {
  routeMarshmallow();
  advanceTo(lit + 3);
  keyRelease();
  advance(5);
  EXPECT_EQ(runningClassName(), "CampFire_View");
  tap(kNo.x, kNo.y);
  advance(2 - 2 * kOneFrame);
  EXPECT_EQ(runningClassName(), "CampFire_View");
  advance(4 * kOneFrame);
  EXPECT_EQ(runningClassName(), "Marshmallow_View");
}

TEST_F(FireLit, YesOnAnExitPopupOpenedMeanwhileCancelsTheHandOn) {
  routeMarshmallow();
  advanceTo(lit + 4.9);
  tap(kHome.x, kHome.y);
  ASSERT_EQ(game::open_check, 1);
  advance(1);
  tap(kYes.x, kYes.y);
  frames(1);
  EXPECT_EQ(runningClassName(), "Level_Screen");
  advance(6);
  EXPECT_EQ(runningClassName(), "Level_Screen");
  EXPECT_EQ(handOnWarnings(), 0);
}

}  // namespace
}  // namespace test
