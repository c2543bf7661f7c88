// The front end from launch to an activity and back through the exit popup,
// driven only by touches and keys.
#include "app/game_application.h"
#include "app/game_state.h"
#include "tests/common/game_fixture.h"
#include "tests/common/test_activity.h"

namespace {

class FrontEndFlow : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    routeActivity(2, test::Test_Activity::kClassName, &game::createScene<test::Test_Activity>);
  }
  // Runs frames until `className` runs; false if it does not within `limit` seconds.
  bool runUntil(const std::string& className, double limit) {
    const double end = now() + limit;
    while (now() < end) {
      if (runningClassName() == className && !director().isInTransition()) return true;
      frames(1);
    }
    return false;
  }
  game::GameApplication app;
};

TEST_F(FrontEndFlow, FromLaunchToAnActivityAndBackToTheActivitySelect) {
  host().setAnswer("isLoadinterstitialAd", "YES");
  ASSERT_TRUE(app.onLaunchFinished());
  ASSERT_TRUE(runUntil("HelloWorld", 12)) << "a ready interstitial speeds the splash up";
  advance(3);
  tap(453.098145f, 265.195709f);
  ASSERT_TRUE(runUntil("Level_Screen", 1.5));
  tap(451.605591f, 442.800354f);
  ASSERT_TRUE(runUntil("Test_Activity", 0.1));
  keyRelease();
  EXPECT_TRUE(director().isPaused());
  down(905.999023f, 600);
  ASSERT_TRUE(runUntil("Level_Screen", 0.1));
  EXPECT_EQ(game::open_check, 0);
  EXPECT_FALSE(director().isPaused());
  keyRelease();
  ASSERT_TRUE(runUntil("HelloWorld", 0.1));
  keyRelease();
  EXPECT_TRUE(director().hasEnded());
}

}  // namespace
