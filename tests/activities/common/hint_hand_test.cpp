// The hint hand's passes: shown, moved from the target to the tool, hidden,
// a number of times or for ever after a first delay, replaced by the next
// schedule, stopped and parked.
#include "activities/common/hint_hand.h"

#include <gtest/gtest.h>

#include "tests/common/piece_fixture.h"

namespace test {
namespace {

using eng::Vec2;

// The tests give a HintHand lists of timed steps, move the clock to chosen moments and compare the
// sprite's place and visibility with a timeline worked out by hand. Moments are picked a little
// before or after a step's edge, so a frame of rounding can't change the result. One sprite and
// one hand are shared through the fixture, and each new run(), loop(), stop() or park() acts on
// whatever the previous call left going.
constexpr Vec2 kTool{880, 200};
constexpr Vec2 kTarget{514, 339};
constexpr float kNear = 0.5f;

class HintHandTest : public PieceFixture {
 protected:
  void SetUp() override {
    PieceFixture::SetUp();
    sprite = addSprite(kTool, "Pointer_01.png");
    sprite->setVisible(false);
    // A scale of 1 on both axes lets the tests compare positions with the unscaled points; the
    // design scale test builds its own hand over the same sprite.
    hand = game::HintHand(sprite, {1, 1});
  }

  void expectAt(Vec2 p, bool visible, const char* when) {
    EXPECT_NEAR(sprite->getPositionX(), p.x, kNear) << when;
    EXPECT_NEAR(sprite->getPositionY(), p.y, kNear) << when;
    EXPECT_EQ(sprite->isVisible(), visible) << when;
  }

  eng::Sprite* sprite = nullptr;
  game::HintHand hand;
};

// A pass of waits between its moves, so each moment of the pass has a
// settled place and visibility to look at.
const game::HintPass kSteadyPass{
    game::hint::show(),    game::hint::wait(0.5), game::hint::glide(1, kTarget),
    game::hint::wait(0.5), game::hint::hide(),    game::hint::glide(0.5, kTool),
    game::hint::wait(0.5),
};  // 3 s

TEST_F(HintHandTest, PassesRunTheirCountAfterTheFirstDelayAndStop) {
  // With a first delay of 1 s and 3 s a pass, the passes start at 1, 4 and 7 s and end at 10 s.
  // The moment 2.75 is 1.75 s into the first pass: the wait and the glide took 1.5 s and the hide
  // comes at 2 s, so the hand rests visibly on the target.
  hand.run(game::hint::repeat(kSteadyPass, 3), 1);
  struct Moment {
    double t;
    Vec2 at;
    bool visible;
  };
  const Moment moments[] = {
      {0.9, kTool, false},    // the first delay
      {1.25, kTool, true},    // shown, waiting to glide
      {2.75, kTarget, true},  // at the target
      {3.75, kTool, false},   // back at the tool, hidden
      {5.75, kTarget, true},  // second pass
      {8.75, kTarget, true},  // third pass
      {11.0, kTool, false},   // done
  };
  for (const Moment& m : moments) {
    advanceTo(m.t);
    expectAt(m.at, m.visible, ("t = " + std::to_string(m.t)).c_str());
  }
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0) << "the passes run once, not for ever";
}

TEST_F(HintHandTest, GlidePassShowsGlidesHidesAndReturns) {
  // A glide pass takes 1 s out and 0.5 s back, so the two passes cover 0 to 1.5 s and 1.5 to 3 s.
  // At 0.5 s the hand is between the two points, with x kept at least 10 away from either.
  hand.run(game::hint::repeat(game::hint::glidePass(kTarget, kTool), 2));
  advanceTo(0.5);
  EXPECT_TRUE(sprite->isVisible());
  EXPECT_GT(sprite->getPositionX(), kTarget.x + 10) << "half-way to the target";
  EXPECT_LT(sprite->getPositionX(), kTool.x - 10);
  advanceTo(1.1);
  EXPECT_FALSE(sprite->isVisible()) << "hidden on the way back";
  advanceTo(1.55);
  EXPECT_TRUE(sprite->isVisible()) << "the second pass shows it again";
  advanceTo(3.2);
  expectAt(kTool, false, "after the last pass");
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(HintHandTest, EveryPassOfTheListIsItsOwn) {
  constexpr Vec2 kOtherReturn{898, 197};
  // Each pass rests 0.5 s where it returned to: 2 s a pass.
  auto pass = game::hint::glidePass(kTarget, kTool);
  pass.push_back(game::hint::wait(0.5));
  auto passes = game::hint::repeat(pass, 3);
  // Index 3 is the return glide, after show, glide and hide. Changing it in the second pass must
  // leave the first and third as they were, so repeat() has to give separate copies.
  passes[1][3] = game::hint::glide(0.5, kOtherReturn);
  hand.run(passes);
  advanceTo(1.75);
  expectAt(kTool, false, "the first pass returns to the tool");
  advanceTo(3.75);
  expectAt(kOtherReturn, false, "the second pass returns elsewhere");
  advanceTo(5.75);
  expectAt(kTool, false, "the third pass returns to the tool");
}

TEST_F(HintHandTest, LoopRunsForEverAfterItsFirstDelay) {
  const game::HintStep pass[] = {
      game::hint::wait(1),
      game::hint::show(),
      game::hint::glide(1, kTarget),
      game::hint::hide(),
      game::hint::glide(0.01, kTool),
  };
  hand.loop(pass, 2);
  advanceTo(2.5);
  expectAt(kTool, false, "first delay, then the pass's own wait");
  advanceTo(3.5);
  EXPECT_TRUE(sprite->isVisible());
  for (int round = 0; round < 40; ++round) {
    // A round lasts 1 + 1 + 0.01 = 2.01 s, and 1.5 s into it the hand is half-way through its
    // visible glide. That leaves about half a second of slack on both sides for frame rounding to
    // add up over 40 rounds.
    advanceTo(2 + 2.01 * round + 1.5);
    ASSERT_TRUE(sprite->isVisible()) << "round " << round;
  }
  EXPECT_GT(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(HintHandTest, NewPassesReplaceTheOldOnes) {
  const game::HintStep away[] = {game::hint::show(), game::hint::glide(5, {0, 0})};
  hand.loop(away);
  advance(1);
  // The old glide needs 5 s and is 1 s old here. Were it left running, it would still be pulling
  // the sprite towards (0, 0) when the place is checked at 3 s; the new pass is over by 2.5 s.
  hand.run({game::hint::glidePass(kTarget, kTool)});
  advanceTo(3);
  expectAt(kTool, false, "the old loop no longer moves it");
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(HintHandTest, StopHidesWhereItIsAndParkMovesItHidden) {
  hand.run(game::hint::repeat(kSteadyPass, 5));
  advanceTo(2);
  hand.stop();
  // The place is read from the sprite because the rule is only that it stays put. Two seconds on,
  // passes left running would have it gliding again.
  const Vec2 stoppedAt = sprite->getPosition();
  advance(2);
  expectAt(stoppedAt, false, "stopped");

  constexpr Vec2 kParked{2000, 2000};
  hand.run(game::hint::repeat(kSteadyPass, 5));
  advance(1);
  hand.park(kParked, 0.1);
  // Half of the 0.1 s move has gone by, so this shows that hiding does not wait for the arrival.
  advance(0.05);
  EXPECT_FALSE(sprite->isVisible()) << "hidden at once";
  advance(1);
  expectAt(kParked, false, "parked");
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(HintHandTest, PassesStartedDuringAParkBeginWhereTheParkWasGoing) {
  constexpr Vec2 kParked{879.40f, 197.31f};
  sprite->setPosition(kTarget);
  hand.park(kParked, 1);
  advance(0.2);
  // The park has run 0.2 s of its 1 s. These steps hold no glide, so unless the park is finished
  // at its end point first, the hand would be shown wherever it was cut off. The show comes after
  // 1 + 0.5 = 1.5 s.
  hand.run({{game::hint::wait(0.5), game::hint::show()}}, 1);
  advance(0.1);
  expectAt(kParked, false, "the park ends at its point at once");
  advance(1.5);
  expectAt(kParked, true, "and the passes show it there");

  hand.park(kTarget, 1);
  advance(0.2);
  // Unlike a new run, stop() leaves the hand where the park had brought it, and it also forgets
  // the park's end point: the next run must not jump to kTarget.
  hand.stop();
  const Vec2 stoppedAt = sprite->getPosition();
  hand.run({{game::hint::show()}});
  advance(0.1);
  expectAt(stoppedAt, true, "a stopped park is over: nothing to finish");
}

TEST_F(HintHandTest, PointsAndScalesFollowTheDesignScale) {
  constexpr Vec2 kDesignScale{2, 0.5f};
  hand = game::HintHand(sprite, kDesignScale);
  // Both axes scale on their own: the point becomes (514 * 2, 339 * 0.5) = (1028, 169.5) and the
  // size (0.8 * 2, 0.8 * 0.5) = (1.6, 0.4).
  hand.run({{game::hint::glide(0.5, kTarget), game::hint::scaleTo(0.5, 0.8f)}});
  advance(1.2);
  EXPECT_NEAR(sprite->getPositionX(), kTarget.x * 2, kNear);
  EXPECT_NEAR(sprite->getPositionY(), kTarget.y * 0.5f, kNear);
  EXPECT_NEAR(sprite->getScaleX(), 1.6f, 1e-4);
  EXPECT_NEAR(sprite->getScaleY(), 0.4f, 1e-4);
  hand.park(kTool, 0.1);
  advance(0.5);
  EXPECT_NEAR(sprite->getPositionX(), kTool.x * 2, kNear);
}

TEST_F(HintHandTest, TurnStepPointsTheHandAndItStaysTurned) {
  hand.run({{game::hint::glide(0.1, kTarget), game::hint::turnTo(0.1, 180), game::hint::show()}});
  // The glide takes the first 0.1 s, so this is the middle of the turn.
  advance(0.15);
  EXPECT_GT(sprite->getRotation(), 0);
  EXPECT_LT(sprite->getRotation(), 180) << "half-way round";
  advance(0.1);
  EXPECT_FLOAT_EQ(sprite->getRotation(), 180);
  expectAt(kTarget, true, "turned and shown at the target");
}

TEST_F(HintHandTest, AHandWithNoSpriteDoesNothing) {
  // A default-built hand holds a null node, and every call below must return without touching it.
  game::HintHand none;
  none.run({game::hint::glidePass(kTarget, kTool)});
  none.loop(kSteadyPass);
  none.stop();
  none.park(kTool, 1);
  advance(1);
  EXPECT_EQ(none.node(), nullptr);
}

}  // namespace
}  // namespace test
