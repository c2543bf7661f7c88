// Gathering the sticks onto the pile: what a touch takes, the landing on the
// pile, letting go elsewhere, and the hand-over to the rake when the finger
// lifts with all five on the pile.
#include <gtest/gtest.h>

#include "tests/activities/campfire/campfire_fixture.h"

namespace test {
namespace {

class Gathering : public CampFire {
 protected:
  void SetUp() override {
    CampFire::SetUp();
    advance(1.5);  // the sticks pulse
  }
};

TEST_F(Gathering, ATouchTakesEveryStickUnderTheFingerAndParksTheHand) {
  // S2 put on top of S1, as the child may have left it.
  stick(1)->setPosition(kStickHomes[0]);
  down(kStickHomes[0].x, kStickHomes[0].y);
  EXPECT_EQ(view().progress().stickToPile,
            (std::array<Piece, 5>{Piece::Held, Piece::Held, Piece::Waiting, Piece::Waiting,
                                  Piece::Waiting}));
  EXPECT_EQ(plays("stick_pick_up.mp3"), 2);
  for (int i : {0, 1}) {
    EXPECT_EQ(stick(i)->getNumberOfRunningActions(), 0) << "the pulse stops";
    EXPECT_EQ(stick(i)->getLocalZOrder(), 2);
  }
  EXPECT_FALSE(hintHand(0)->isVisible());
  advance(0.2);
  EXPECT_EQ(hintHand(0)->getPosition(), eng::Vec2(2000, 2000));
  // Both follow the finger.
  move(400, 400);
  EXPECT_EQ(stick(0)->getPosition(), eng::Vec2(400, 400));
  EXPECT_EQ(stick(1)->getPosition(), eng::Vec2(400, 400));
}

TEST_F(Gathering, AStickFollowsOnlyTheTouchThatTookIt) {
  down(kStickHomes[0].x, kStickHomes[0].y, 0);
  down(900, 700, 1);
  move(600, 600, 1);
  EXPECT_EQ(stick(0)->getPosition(), kStickHomes[0]);
  up(600, 600, 1);
  EXPECT_EQ(view().progress().stickToPile[0], Piece::Held)
      << "another finger's lift lets nothing go";
  move(400, 450, 0);
  EXPECT_EQ(stick(0)->getPosition(), eng::Vec2(400, 450));
  up(400, 450, 0);
  EXPECT_EQ(view().progress().stickToPile[0], Piece::Waiting);
}

TEST_F(Gathering, AStickOverThePatchJumpsToItsOwnSpotWithItsDropSoundASecondLater) {
  down(kStickHomes[3].x, kStickHomes[3].y);
  move(400, 200);
  EXPECT_EQ(view().progress().stickToPile[3], Piece::Held);
  // Any overlap with the patch will do, far from the stick's own spot.
  move(300, 150);
  const double landed = now();
  EXPECT_EQ(view().progress().stickToPile[3], Piece::Placed);
  EXPECT_EQ(plays("open_the_popup.mp3"), 1);
  EXPECT_EQ(stick(3)->getLocalZOrder(), 0);
  advance(0.5);
  EXPECT_GT(stick(3)->getPositionY(), 150) << "it jumps";
  move(900, 600);
  EXPECT_NE(stick(3)->getPositionX(), 900) << "a landed stick no longer follows";
  advance(0.6);
  EXPECT_TRUE(at(stick(3), kPileSpots[3]));
  EXPECT_FLOAT_EQ(stick(3)->getRotation(), -360);
  ASSERT_EQ(plays("stick_drop.mp3"), 1);
  EXPECT_NEAR(soundTimes("stick_drop.mp3")[0] - landed, 1.0, kOneFrame);
  up(900, 600);
  EXPECT_EQ(plays("throw.mp3"), 0);
}

TEST_F(Gathering, AStickLetGoElsewhereGlidesHomeAndPulsesAgainASecondLater) {
  drag(kStickHomes[0].x, kStickHomes[0].y, 700, 600, 5);
  const double released = now();
  EXPECT_EQ(view().progress().stickToPile[0], Piece::Waiting);
  EXPECT_EQ(plays("throw.mp3"), 1);
  EXPECT_EQ(stick(0)->getLocalZOrder(), 2) << "until the glide ends";
  advance(0.9);
  EXPECT_EQ(stick(0)->getNumberOfRunningActions(), 1);
  advanceTo(released + 1 + 2 * kOneFrame);
  EXPECT_TRUE(at(stick(0), kStickHomes[0]));
  EXPECT_EQ(stick(0)->getLocalZOrder(), 0);
  EXPECT_EQ(stick(0)->getNumberOfRunningActions(), 1) << "pulsing again";
  advance(0.5);
  EXPECT_NEAR(stick(0)->getScale(), 1.2f, 0.02f);
  EXPECT_FALSE(hintHand(0)->isVisible()) << "the hint hand stays parked";
}

TEST_F(Gathering, AStickPickedUpAgainBeforeItsPulseIsDueDoesNotPulseOnThePile) {
  drag(kStickHomes[0].x, kStickHomes[0].y, 700, 600, 5);
  advance(0.5);
  // Taken again half way home and put on the pile.
  const eng::Vec2 midway = stick(0)->getPosition();
  down(midway.x, midway.y);
  move(kPilePatch.x, kPilePatch.y);
  ASSERT_EQ(view().progress().stickToPile[0], Piece::Placed);
  advance(2);
  EXPECT_EQ(stick(0)->getNumberOfRunningActions(), 0);
  EXPECT_TRUE(at(stick(0), kPileSpots[0]));
}

TEST_F(Gathering, ThePhaseEndsWhenTheFingerLiftsNotWhenTheLastStickLands) {
  for (int i = 0; i < 4; ++i) gatherStick(i);
  down(kStickHomes[4].x, kStickHomes[4].y);
  move(kPilePatch.x, kPilePatch.y);
  ASSERT_EQ(view().progress().stickToPile[4], Piece::Placed);
  advance(3);
  EXPECT_EQ(view().progress().stickToPile,
            (std::array<Piece, 5>{Piece::Placed, Piece::Placed, Piece::Placed, Piece::Placed,
                                  Piece::Placed}));
  EXPECT_LT(rake()->getPositionX(), 0) << "the rake waits for the lift";
  up(kPilePatch.x, kPilePatch.y);
  const double ended = now();
  EXPECT_EQ(
      view().progress().stickToPile,
      (std::array<Piece, 5>{Piece::Done, Piece::Done, Piece::Done, Piece::Done, Piece::Done}));

  // The rake slides in with its sound after 1 s, over 1 s.
  advanceTo(ended + 1 - kOneFrame);
  EXPECT_FLOAT_EQ(rake()->getPositionX(), -500);
  EXPECT_EQ(plays("tool_aayu.mp3"), 0);
  advanceTo(ended + 1);
  ASSERT_EQ(plays("tool_aayu.mp3"), 1) << "at 1 s, not a frame later";
  advanceTo(ended + 2);
  EXPECT_TRUE(at(rake(), kRakeRest));
  EXPECT_EQ(plays("tool_aayu.mp3"), 1);

  // The raking hand shows after 2 s, rakes three times and stays.
  eng::Node* hand = hintHand(1);
  EXPECT_TRUE(hand->isVisible());
  advanceTo(ended + 3);
  EXPECT_NEAR(hand->getPositionX(), 619.82f, 1);
  advanceTo(ended + 9);
  EXPECT_TRUE(hand->isVisible());
  EXPECT_TRUE(at(hand, {472.07f, 269.19f}));
  EXPECT_EQ(hand->getNumberOfRunningActions(), 0);

  // A further lift does not hand over again.
  tap(900, 700);
  advance(3);
  EXPECT_EQ(plays("tool_aayu.mp3"), 1);
}

}  // namespace
}  // namespace test
