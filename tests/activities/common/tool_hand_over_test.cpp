// The tool hand-over: the finished tool glides to rest, waits and slides out
// with its sound; its bar shows 99 % at once and 0 % two seconds later while
// it slides away; the next tool slides in with its sound and cannot be taken
// until it has arrived.
#include "activities/common/tool_hand_over.h"

#include <gtest/gtest.h>

#include "tests/common/piece_fixture.h"

namespace test {
namespace {

using eng::Vec2;

// The tests start exits and arrivals of tools and bars through a ToolHandOver, then move the clock
// to just before and just after each expected change. Positions show the slides, the audio log
// gives the time of each sound, and the bar's percentage shows its finish and reset. All of it is
// scheduled by a single call, so nothing further has to be called while the time passes, except to
// ask whether the tool has arrived.
constexpr Vec2 kRest{898.37f, 197.31f};
constexpr Vec2 kAway{1500, 197.31f};
constexpr Vec2 kBarShown{59, 384};
constexpr Vec2 kBarAway{-200, 384};
constexpr float kNear = 0.01f;

class ToolHandOverTest : public PieceFixture {
 protected:
  void SetUp() override {
    PieceFixture::SetUp();
    handOver = game::ToolHandOver(layer, {1, 1});
  }

  game::CountedBar addBar(Vec2 frameAt) {
    // The frame goes where the test asks but the fill is placed at kBarShown, which the arriving
    // bar's test relies on. With 100 as the last value, a single count() fills the bar.
    return game::CountedBar(
        addSprite(frameAt, "Progress_Bar_02514.png"),
        game::CountedBar::addFill(*layer, "Progress_Bar_0151.png", kBarShown, {1, 1}), 100);
  }

  game::ToolHandOver handOver;
};

TEST_F(ToolHandOverTest, FinishedToolGlidesWaitsAndSlidesOutWithItsSound) {
  auto* tool = addSprite({600, 400});
  // The three times are glide, wait and slide: at rest from 1 s, leaving at 2 s and away at 3 s.
  handOver.toolLeaves({tool}, {kRest, kAway, 1, 1, 1});
  advanceTo(1.05);
  EXPECT_NEAR(tool->getPositionX(), kRest.x, kNear) << "glided to rest";
  advanceTo(1.95);
  EXPECT_NEAR(tool->getPositionX(), kRest.x, kNear) << "waits there";
  EXPECT_TRUE(playTimes(game::kToolBackSound).empty());
  advanceTo(2.2);
  // The easing first pulls against the direction of travel, so x drops below 898.37 although the
  // tool is leaving for 1500.
  EXPECT_LT(tool->getPositionX(), kRest.x) << "back-in: first a step back";
  EXPECT_EQ(playTimes(game::kToolBackSound).size(), 1u) << "as the slide begins";
  advanceTo(3.1);
  EXPECT_NEAR(tool->getPositionX(), kAway.x, kNear);
  EXPECT_NEAR(tool->getPositionY(), kAway.y, kNear);
}

TEST_F(ToolHandOverTest, ExitTimingsAreData) {
  struct Case {
    game::ToolExit exit;
    double soundAt;
  };
  // The sound falls due when the glide, the wait and the delay given last have passed: 1 + 1 = 2 s
  // in the third case, 0 + 0 + 2 = 2 s in the fourth.
  const Case cases[] = {
      {{kRest, kAway}, 1},                    // glide 1 s, then out
      {{kRest, kAway, 0.5}, 0.5},             // a shorter glide
      {{kRest, kAway, 1, 1}, 2},              // glide, wait 1 s
      {{kRest, {1500, 278}, 0, 0, 1, 2}, 2},  // no glide: out after 2 s
  };
  for (const Case& c : cases) {
    // The clock runs on from case to case, so times are taken from a fresh start and the log is
    // emptied; otherwise earlier sounds would be counted too.
    audio().clearLog();
    const double start = now();
    auto* tool = addSprite({600, 278});
    handOver.toolLeaves({tool}, c.exit);
    advanceTo(start + c.soundAt + c.exit.slide + 0.1);
    const auto times = playTimes(game::kToolBackSound);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0] - start, c.soundAt, 0.02);
    EXPECT_NEAR(tool->getPositionX(), c.exit.away.x, kNear);
    EXPECT_NEAR(tool->getPositionY(), c.exit.away.y, kNear);
  }
}

TEST_F(ToolHandOverTest, NextToolIsUntouchableUntilItHasSlidIn) {
  auto* a = addSprite(kAway);
  auto* b = addSprite(kAway);
  EXPECT_TRUE(handOver.toolArrived()) << "nothing on its way";
  handOver.toolArrives({a, b}, {kRest, 2});
  // The tool counts as under way from the call itself, before a frame has run and through the
  // whole 2 s wait.
  EXPECT_FALSE(handOver.toolArrived());
  advanceTo(1.95);
  EXPECT_NEAR(a->getPositionX(), kAway.x, kNear) << "waits off-screen";
  EXPECT_TRUE(playTimes(game::kToolComeSound).empty());
  advanceTo(2.5);
  // The slide runs from 2 to 3 s, so at this point the tool can be seen but must not yet be taken.
  EXPECT_LT(a->getPositionX(), 1024) << "on screen, still sliding";
  EXPECT_FALSE(handOver.toolArrived());
  EXPECT_EQ(playTimes(game::kToolComeSound).size(), 1u);
  advanceTo(3.1);
  EXPECT_TRUE(handOver.toolArrived());
  EXPECT_NEAR(a->getPositionX(), kRest.x, kNear);
  EXPECT_NEAR(b->getPositionX(), kRest.x, kNear);
}

TEST_F(ToolHandOverTest, ACopyOfTheHandOverHearsTheArrival) {
  auto* tool = addSprite(kAway);
  handOver.toolArrives({tool}, {kRest, 0});
  const game::ToolHandOver copy = handOver;
  // The slide was started through an object that is replaced here. The copy still has to learn of
  // the arrival, so the arrival state must be shared between copies and not tied to the object
  // that began it.
  handOver = game::ToolHandOver(layer, {1, 1});
  advance(1.2);
  EXPECT_TRUE(copy.toolArrived());
}

TEST_F(ToolHandOverTest, FinishedBarShows99ThenSlidesOutAndReads0TwoSecondsLater) {
  game::CountedBar bar = addBar(kBarShown);
  bar.count();
  ASSERT_TRUE(bar.isFull());
  // The bar waits 1 s and slides for 1 s, so the reset at 2 s comes just as it is out of sight and
  // the drop from 99 to 0 is not seen.
  handOver.barLeaves(bar, {kBarAway, 1}, "Tool2_Progress0");
  EXPECT_EQ(bar.percentage(), 99) << "at once";
  advanceTo(0.95);
  EXPECT_NEAR(bar.frame()->getPositionX(), kBarShown.x, kNear) << "waits 1 s";
  advanceTo(1.9);
  EXPECT_EQ(bar.percentage(), 99);
  advanceTo(2.1);
  EXPECT_NEAR(bar.frame()->getPositionX(), kBarAway.x, kNear);
  // With no place of its own given, the fill leaves for the frame's place.
  EXPECT_NEAR(bar.fill()->getPositionX(), kBarAway.x, kNear);
  EXPECT_EQ(bar.percentage(), 0) << "0 % once off-screen";
}

TEST_F(ToolHandOverTest, AFillWithAWayOfItsOwnLeavesForItsOwnPlace) {
  game::CountedBar bar = addBar(kBarShown);
  constexpr Vec2 kFillAway{-200, 414.95f};
  // The fourth value sends the fill to its own place, here 414.95 - 384 = 30.95 higher than the
  // frame. The check at 3 s lies beyond the usual two-second reset.
  handOver.barLeaves(bar, {kBarAway, 0, 1, kFillAway}, "");
  advanceTo(1.1);
  EXPECT_NEAR(bar.frame()->getPositionX(), kBarAway.x, kNear);
  EXPECT_NEAR(bar.frame()->getPositionY(), kBarAway.y, kNear);
  EXPECT_NEAR(bar.fill()->getPositionX(), kFillAway.x, kNear);
  EXPECT_NEAR(bar.fill()->getPositionY(), kFillAway.y, kNear);
  advanceTo(3);
  EXPECT_EQ(bar.percentage(), 99) << "no reset step, no reset";
}

TEST_F(ToolHandOverTest, ABarCanLeaveFullAndReadZeroSooner) {
  game::CountedBar bar = addBar(kBarShown);
  // No count() has run on this bar, so the 100 read below comes from finishedAt and not from
  // progress made.
  handOver.barLeaves(bar, {.away = kBarAway, .finishedAt = 100, .resetDelay = 1},
                     "Tool1_Progressbar_End");
  EXPECT_EQ(bar.percentage(), 100) << "at once";
  advanceTo(0.95);
  EXPECT_EQ(bar.percentage(), 100);
  advanceTo(1.05);
  EXPECT_EQ(bar.percentage(), 0);
}

TEST_F(ToolHandOverTest, NextBarFrameSlidesInAfterItsDelay) {
  game::CountedBar bar = addBar(kBarAway);
  // The frame leaves its place at 3 s and arrives at 4 s; the fill has stood at kBarShown since
  // addBar().
  handOver.barArrives(bar, kBarShown, 3);
  advanceTo(2.95);
  EXPECT_NEAR(bar.frame()->getPositionX(), kBarAway.x, kNear);
  advanceTo(4.1);
  EXPECT_NEAR(bar.frame()->getPositionX(), kBarShown.x, kNear);
  EXPECT_NEAR(bar.fill()->getPositionX(), kBarShown.x, kNear) << "the fill waits in place";
}

TEST_F(ToolHandOverTest, PlacesFollowTheDesignScale) {
  handOver = game::ToolHandOver(layer, {2, 0.5f});
  auto* tool = addSprite({0, 0});
  handOver.toolArrives({tool}, {kRest, 0});
  advance(1.2);
  // The rest point is scaled on each axis: 898.37 * 2 = 1796.74 and 197.31 * 0.5 = 98.655.
  EXPECT_NEAR(tool->getPositionX(), kRest.x * 2, kNear);
  EXPECT_NEAR(tool->getPositionY(), kRest.y * 0.5f, kNear);
}

}  // namespace
}  // namespace test
