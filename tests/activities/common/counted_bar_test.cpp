// A bar filled by counted events: the event before the filling one leaves it
// short, the filling one makes it exactly full; finishing holds it at 99 %
// and its named step empties it two seconds later.
#include "activities/common/counted_bar.h"

#include <gtest/gtest.h>

#include "tests/common/piece_fixture.h"

namespace test {
namespace {

// Drives a CountedBar on a bare layer, with no activity around it. Calls to count() add a fixed
// step up to 100, finish() then puts the bar at 99 and schedules a named step on the layer, and
// that step empties it. The tests follow this order, since the reset is set up only by finish().
constexpr char kFill[] = "Progress_Bar_0151.png";

class CountedBarTest : public PieceFixture {
 protected:
  // Passes null as the first argument, so these bars work with a fill alone. The fill is added to
  // the fixture's layer.
  game::CountedBar makeBar(float step) {
    return game::CountedBar(nullptr, game::CountedBar::addFill(*layer, kFill, {59, 384}, {1, 1}),
                            step);
  }
};

TEST_F(CountedBarTest, FillsOnTheEventThatTheStepSizeFixes) {
  struct Case {
    float step;
    // The smallest whole number of steps that reaches 100: 18 * 5.5 = 99 is short and 19 * 5.5 =
    // 104.5 is enough.
    int eventsToFill;
  };
  const Case cases[] = {
      {0.409893265306122f, 244},  // rubbing, spraying, drying
      {5.5f, 19},                 // one bubble each
      {0.479893265306122f, 209},  // one shrink step each
      {1.5f, 67},                 // rubbing a stick
  };
  for (const Case& c : cases) {
    game::CountedBar bar = makeBar(c.step);
    for (int i = 1; i < c.eventsToFill; ++i) bar.count();
    EXPECT_LT(bar.percentage(), 100) << "step " << c.step;
    EXPECT_FALSE(bar.isFull()) << "step " << c.step;
    // Exactly 100 although the sum may be higher, as with 104.5 above, because the bar cuts the
    // excess off.
    EXPECT_EQ(bar.count(), 100) << "step " << c.step;
    EXPECT_TRUE(bar.isFull()) << "step " << c.step;
    bar.count();
    EXPECT_EQ(bar.percentage(), 100) << "held at the clamp";
  }
}

TEST_F(CountedBarTest, FillGrowsFromTheBottomAtItsDesignPlace) {
  auto* fill = game::CountedBar::addFill(*layer, kFill, {59, 384}, {2, 0.5f}, 3);
  // The scale applies to the place as well as to the size: 59 * 2 = 118 and 384 * 0.5 = 192.
  EXPECT_EQ(fill->getPosition(), (eng::Vec2{118, 192}));
  EXPECT_EQ(fill->getScaleX(), 2);
  EXPECT_EQ(fill->getScaleY(), 0.5f);
  EXPECT_EQ(fill->getLocalZOrder(), 3);
  EXPECT_EQ(fill->getMidpoint(), (eng::Vec2{1, 0}));
  EXPECT_EQ(fill->getBarChangeRate(), (eng::Vec2{0, 1}));
  EXPECT_EQ(fill->getPercentage(), 0);
}

TEST_F(CountedBarTest, FinishHoldsAt99AndTheNamedStepEmptiesItLater) {
  game::CountedBar bar = makeBar(50);
  bar.count();
  bar.count();
  ASSERT_TRUE(bar.isFull());
  bar.finish(*layer, "Tool1_Progress0");
  EXPECT_EQ(bar.percentage(), 99);
  EXPECT_FALSE(bar.isFull()) << "the full test does not fire again";
  advance(1.9);
  EXPECT_EQ(bar.percentage(), 99);
  advance(0.2);
  EXPECT_EQ(bar.percentage(), 0);
}

// The reset belongs to the layer under the given name, so unscheduling that name is enough to keep
// the bar at 99.
TEST_F(CountedBarTest, TheResetIsTheScenesStepAndCanBeCancelled) {
  game::CountedBar bar = makeBar(100);
  bar.count();
  bar.finish(*layer, "Tool2_Progress0");
  EXPECT_TRUE(layer->isScheduled("Tool2_Progress0"));
  layer->unschedule("Tool2_Progress0");
  advance(3);
  EXPECT_EQ(bar.percentage(), 99);
}

TEST_F(CountedBarTest, WithNoResetStepTheFinishedBarStaysAt99) {
  game::CountedBar bar = makeBar(100);
  bar.count();
  bar.finish(*layer, "");
  EXPECT_FALSE(layer->isScheduled(""));
  // Waits past the two seconds after which a named reset would have run.
  advance(3);
  EXPECT_EQ(bar.percentage(), 99);
}

// A default-built bar accepts the same calls: count() returns 0 and finish() schedules nothing, so
// callers need no check of their own.
TEST_F(CountedBarTest, ABarWithoutAFillCountsNothing) {
  game::CountedBar none;
  EXPECT_EQ(none.count(), 0);
  EXPECT_FALSE(none.isFull());
  none.finish(*layer, "Tool1_Progress0");
  EXPECT_FALSE(layer->isScheduled("Tool1_Progress0"));
}

}  // namespace
}  // namespace test
