// Sequences, parallel groups and repeats: when members start and end, and
// that time is neither lost nor doubled across member and round boundaries.
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/node.h"
#include "tests/engine/actions_steps.h"

namespace {

using eng::Node;
using eng::Vec2;
using test::kFrame;
using test::stepFrames;
namespace act = eng::act;

// A node and a clock of the frames stepped on it, to time call-backs.
class Timeline : public testing::Test {
 protected:
  // The clock goes up before the step, so a call-back run inside it reads the time at which that
  // frame ends: one run on the first frame marks 1/60 s, not 0.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      node->advanceActions(kFrame);
    }
  }
  double now() const { return frame * kFrame; }
  act::Interval mark() {
    return act::call([this] { marks.push_back(now()); });
  }

  std::shared_ptr<Node> node = Node::create();
  int frame = 0;
  std::vector<double> marks;
};

using Sequence = Timeline;

TEST_F(Sequence, RunsAMiddleCallBackWhenTheMoveBeforeItEnds) {
  node->runAction(act::sequence({act::moveBy(0.5, {100, 0}), mark(), act::fadeOut(1)}));
  frames(45);
  ASSERT_EQ(marks.size(), 1u);
  // The 0.5 s move is 30 frames, but thirty additions of 1/60 need not sum to exactly 0.5. The
  // tolerance lets the call-back fall one frame later.
  EXPECT_NEAR(marks[0], 0.5, kFrame + 1e-9);
  EXPECT_FLOAT_EQ(node->getPositionX(), 100);
  EXPECT_NEAR(node->getOpacity(), 191, 1);  // a quarter of the fade
  frames(45);
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  EXPECT_EQ(marks.size(), 1u);
}

TEST_F(Sequence, AMoveStartsFromWhereTheNodeIsWhenItsTurnComes) {
  node->runAction(act::sequence({act::delay(0.5), act::moveTo(0.5, {200, 0})}));
  frames(15);
  node->setPosition(100, 100);  // moved by the game while the sequence waits
  frames(30);
  // At 0.75 s the move is halfway through its 0.5 s. From (100, 100) to (200, 0) that is (150,
  // 50); a start read when runAction was called would have been (0, 0).
  EXPECT_NEAR(node->getPositionX(), 150, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
}

TEST_F(Sequence, ChainsRelativeMovesAndEndsEachOnItsTarget) {
  node->runAction(act::sequence({act::moveBy(0.3, {30, 0}), act::moveBy(0.2, {0, 20}),
                                 act::moveTo(0.5, {0, 0}), act::moveBy(0.1, {5, 5})}));
  frames(30);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 20, 1e-3);
  // 36 more frames make 1.1 s, the length of all four moves. The moveTo clears whatever the first
  // two left, so the last moveBy has to end on (5, 5).
  frames(36);
  EXPECT_EQ(node->getPosition(), (Vec2{5, 5}));
}

TEST_F(Sequence, RunsEveryMemberPassedWithinOneLongFrame) {
  int calls = 0;
  node->runAction(act::sequence({act::moveBy(0.1, {10, 0}), act::call([&] { ++calls; }),
                                 act::moveBy(0.1, {10, 0}), act::call([&] { ++calls; }),
                                 act::moveBy(1, {10, 0})}));
  // The 0.7 s are handed on from member to member: 0.1 + 0.1 for the first two moves and 0.5 for
  // the last, so 10 + 10 + 5 = 25.
  node->advanceActions(0.7);
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
}

// Instant members use up no time, so a single frame carries the sequence through all four and ends
// it.
TEST_F(Sequence, OfInstantsRunsThemAllInOrderOnTheFirstStep) {
  std::vector<int> order;
  node->runAction(act::sequence({act::call([&] { order.push_back(1); }), act::hide(),
                                 act::place({3, 4}), act::call([&] { order.push_back(2); })}));
  node->advanceActions(kFrame);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(node->getPosition(), (Vec2{3, 4}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Sequence, SkipsANullMemberWithAWarning) {
  // The null takes no time and does not cut the sequence short: after 6 frames, the 0.1 s of the
  // move, the mark behind it has run.
  node->runAction(act::sequence({act::moveBy(0.1, {10, 0}), nullptr, mark()}));
  frames(6);
  EXPECT_EQ(marks.size(), 1u);
  EXPECT_FLOAT_EQ(node->getPositionX(), 10);
}

using Parallel = Timeline;

TEST_F(Parallel, LastsAsLongAsItsLongestMember) {
  auto group = act::parallel({act::moveBy(0.5, {100, 0}), act::fadeOut(1), mark()});
  EXPECT_DOUBLE_EQ(group->duration(), 1);
  node->runAction(act::sequence({group, mark()}));
  frames(30);
  EXPECT_FLOAT_EQ(node->getPositionX(), 100);  // the short member ends on its target
  EXPECT_NEAR(node->getOpacity(), 128, 1);
  frames(29);
  // After 59 frames only the mark inside the group has run. The one behind it waits for the fade,
  // although the move ended at 0.5 s.
  EXPECT_EQ(marks.size(), 1u);
  frames(1);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_NEAR(marks[0], kFrame, 1e-9);  // the instant member runs at once
  EXPECT_NEAR(marks[1], 1.0, kFrame + 1e-9);
  EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(Parallel, MembersStartTogetherFromTheSameNode) {
  node->setPosition(10, 10);
  node->runAction(act::parallel(
      {act::jumpTo(1, {110, 10}, 40, 1), act::scaleTo(0.5, 0.5f), act::rotateBy(1, -360)}));
  frames(15);
  // A quarter of the way along, x is 10 + 100 / 4 = 35. The hop is a parabola, 4 · 40 · 0.25 ·
  // 0.75 = 30 above the start. The scale, which takes only 0.5 s, is already halfway from 1 to
  // 0.5.
  EXPECT_NEAR(node->getPositionX(), 35, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 10 + 30, 1e-3);
  EXPECT_NEAR(node->getScale(), 0.75f, 1e-3);
  EXPECT_NEAR(node->getRotation(), -90, 1e-2);
}

using Repeat = Timeline;

TEST_F(Repeat, RestartsItsActionAndRunsExactlyNTimes) {
  node->runAction(act::repeat(act::sequence({act::moveBy(0.25, {10, 0}), mark()}), 3));
  // Each round is 15 frames, so the third ends on frame 45 and not on 44.
  frames(44);
  EXPECT_EQ(marks.size(), 2u);
  frames(1);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_NEAR(marks[2], 0.75, kFrame + 1e-9);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);  // each round moves on from the last
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  frames(60);
  EXPECT_EQ(marks.size(), 3u);
}

TEST_F(Repeat, RunsCallBacksOfEveryRoundAFrameSpans) {
  int calls = 0;
  node->runAction(act::repeat(act::sequence({act::delay(0.1), act::call([&] { ++calls; })}), 5));
  node->advanceActions(0.35);
  // Rounds end at 0.1, 0.2 and 0.3 s, and the last 0.05 s goes into the fourth. The 10 s step
  // below has time for far more than the two rounds left, yet the count stops at 5.
  EXPECT_EQ(calls, 3);
  node->advanceActions(10);
  EXPECT_EQ(calls, 5);
}

TEST_F(Repeat, OfAnInstantRunsItNTimesAtOnce) {
  int calls = 0;
  node->runAction(act::repeat(act::call([&] { ++calls; }), 4));
  node->advanceActions(kFrame);
  EXPECT_EQ(calls, 4);
}

TEST_F(Repeat, ForeverCarriesTheOvershootSoRoundsDoNotDrift) {
  // 0.11 s rounds are 6.6 frames; dropping the part of a frame past each
  // round's end would make every round 7 frames, 514 rounds a minute.
  node->runAction(act::repeatForever(act::sequence({act::delay(0.11), mark()})));
  frames(60 * 60);
  // 60 s / 0.11 s is 545.45: 545 rounds are complete, the last at 59.95 s, and the next is under
  // way.
  ASSERT_EQ(marks.size(), 545u);
  EXPECT_NEAR(marks.back(), 545 * 0.11, kFrame + 1e-9);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(Repeat, ForeverRestartsFromTheNodesNewValues) {
  node->runAction(act::repeatForever(act::rotateBy(0.5, 90)));
  frames(90);
  EXPECT_NEAR(node->getRotation(), 270, 1e-2);
  node->advanceActions(1.25);  // a long frame finishes two rounds and starts a third
  // 1.25 s is 2.5 rounds of 90°, so 225° are added. Each round turns on from the angle the last
  // one left.
  EXPECT_NEAR(node->getRotation(), 270 + 225, 1e-2);
}

// An instant action never uses up a step's time, so repeating it until the time is spent would
// never return. One round per step keeps the endless form finite, while repeat with a count runs
// all its rounds at once.
TEST_F(Repeat, ForeverOfAnInstantRunsOncePerStep) {
  int calls = 0;
  node->runAction(act::repeatForever(act::call([&] { ++calls; })));
  frames(5);
  EXPECT_EQ(calls, 5);
}

}  // namespace
