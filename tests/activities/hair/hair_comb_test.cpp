// The comb: a stroke counts only when the comb carries the start zone into
// the end zone; a release mid-stroke puts the start zone back; the seventh
// stroke runs the finale and the next button leads on once.
#include <gtest/gtest.h>

#include "tests/activities/hair/hair_styling_fixture.h"

namespace test {
namespace {

// Each test starts with all the earlier phases played through and the comb at rest. The fatal
// check that closes the setup makes gtest skip the test body when that starting point was not
// reached.
class HairComb : public HairStyling {
 protected:
  void SetUp() override {
    HairStyling::SetUp();
    dryerDone();
    // In the comb phase toolStep() is 25 + 2 * stroke + held, so 25 means stroke 0 with the comb
    // not yet taken.
    ASSERT_EQ(toolStep(), 25);
  }
};

TEST_F(HairComb, ArrivesWithTheCapeTheFirstStyleAndTheArrow) {
  EXPECT_NEAR(comb()->getPositionX(), kCombRest.x, 0.01f);
  EXPECT_NEAR(findByImage("Layer-691.png")->getScaleX(), 0.7f, 1e-3);
  EXPECT_EQ(style(1)->getOpacity(), 255);
  EXPECT_TRUE(findByImage("Arrow_jatt.png")->isVisible());
}

TEST_F(HairComb, DraggingPastTheStartZoneWithoutTouchingItCountsNothing) {
  down(kCombRest.x, kCombRest.y);
  EXPECT_EQ(toolStep(), 26);
  // Straight down the right side: the comb never meets the start zone.
  for (int i = 0; i <= 10; ++i) {
    frames(1);
    // The finger keeps x at 800 and goes from y = 450 down to y = 150 in steps of 30.
    move(800, 450 - 30 * i);
  }
  EXPECT_NEAR(combStart()->getPositionX(), game::HairStyling::kCombStartPlace.x, 0.01f);
  EXPECT_EQ(toolStep(), 26);
  EXPECT_EQ(plays("towel12.mp3"), 0);
}

TEST_F(HairComb, AStrokeCarriesTheStartZoneIntoTheEndZone) {
  stroke();
  // stroke() ends by letting go, so this is 25 + 2 * 1 + 0: the second stroke waits for its touch.
  EXPECT_EQ(toolStep(), 27);
  EXPECT_EQ(plays("towel12.mp3"), 1);
  EXPECT_EQ(plays("nice_01.mp3"), 1);
  advance(1.1);
  EXPECT_EQ(style(2)->getOpacity(), 255);
  EXPECT_NEAR(comb()->getPositionX(), kCombRest.x, 0.01f) << "the comb glided back";
  // Both zones now stand at the second stroke's places, which is why stroke() reads their
  // positions afresh on each call.
  EXPECT_NEAR(combStart()->getPositionX(), 408.17f, 0.01f);
  EXPECT_NEAR(combEnd()->getPositionX(), 588.87f, 0.01f);
  eng::Node* arrow = findByImage("Arrow_jatt.png");
  EXPECT_TRUE(arrow->isVisible());
  EXPECT_EQ(arrow->getRotation(), -45);
  // The child must take the comb again: moving on does nothing.
  move(600, 300);
  EXPECT_NEAR(comb()->getPositionX(), kCombRest.x, 0.01f);
}

TEST_F(HairComb, ReleasingMidStrokePutsTheStartZoneBack) {
  stroke();
  advance(1.1);
  // Read only after the first stroke, since the zones have changed places by then.
  const Vec2 start = combStart()->getPosition();
  down(kCombRest.x, kCombRest.y);
  EXPECT_EQ(toolStep(), 28);
  frames(1);
  // The same offset of 120 and 10 that stroke() uses to bring the comb onto the start zone.
  move(start.x + 120, start.y + 10);
  frames(1);
  move(start.x + 120, start.y - 40);
  EXPECT_LT(combStart()->getPositionY(), start.y - 30) << "the zone travels with the comb";
  up(start.x + 120, start.y - 40);
  EXPECT_EQ(toolStep(), 27);
  // The count covers the whole test, so it also shows that the completed first stroke made no such
  // sound.
  EXPECT_EQ(plays("woosh.mp3"), 1);
  advance(0.6);
  EXPECT_NEAR(combStart()->getPositionX(), start.x, 0.01f);
  EXPECT_NEAR(combStart()->getPositionY(), start.y, 0.01f);
  // stroke() presses at the comb's resting place, so the comb must have finished its own glide
  // first.
  advance(0.6);
  stroke();
  EXPECT_EQ(toolStep(), 29) << "the stroke can be made again";
}

TEST_F(HairComb, TheSeventhStrokeRunsTheFinaleAndTheNextButtonLeadsOnOnce) {
  for (int k = 0; k < 6; ++k) {
    stroke();
    advance(1.1);
  }
  // Six finished strokes give 25 + 2 * 6 = 37, with the seventh waiting.
  ASSERT_EQ(toolStep(), 37);
  for (int n = 2; n <= 5; ++n) EXPECT_EQ(style(n)->getOpacity(), 255) << "S" << n;
  stroke();
  // The finale's checks are timed from this moment, so nothing may advance the clock between the
  // stroke and this line.
  const double done = now();
  EXPECT_EQ(toolStep(), 39);
  EXPECT_EQ(plays("towel12.mp3"), 7) << "once per stroke";
  advanceTo(done + 3.4);
  EXPECT_FALSE(onScreen(nextButton()));
  // The place where the button will stand, tapped while it is still off screen: level_count must
  // not change.
  tap(286.73f, 677.62f);
  EXPECT_EQ(game::level_count, 0);
  advanceTo(done + 3.6);
  EXPECT_TRUE(onScreen(nextButton()));
  EXPECT_EQ(plays("cheer.mp3"), 0);
  advanceTo(done + 4.6);
  EXPECT_EQ(plays("cheer.mp3"), 1);
  EXPECT_TRUE(findByImage("Tozzle_Fullscreen.plist")->isVisible());
  advanceTo(done + 5.6);
  EXPECT_EQ(hairLayer(4)->getOpacity(), 255);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(hairLayer(n)->getOpacity(), 0);
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(style(n)->getOpacity(), 0) << "S" << n;
  EXPECT_FALSE(onScreen(comb()));
  EXPECT_FALSE(onScreen(findByImage("Layer-691.png")));

  tap(286.73f, 677.62f);
  EXPECT_EQ(game::level_count, 3);
  EXPECT_EQ(plays("button_touch123.mp3"), 1);
  // The scene has not been left yet, so a second tap can still reach the button and must be
  // ignored.
  tap(286.73f, 677.62f);
  EXPECT_EQ(plays("button_touch123.mp3"), 1) << "leads on once";
  advance(1);
  EXPECT_EQ(runningClassName(), "LoadingScreen_Velmor");
}

}  // namespace
}  // namespace test
