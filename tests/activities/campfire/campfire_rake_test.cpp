// Raking the fire place: one opacity step per move event over the soil, the
// dust on each, the rake's sound, letting go, and the hand-over to the
// laying the moment the soil is clean.
#include <gtest/gtest.h>

#include "tests/activities/campfire/campfire_fixture.h"

namespace test {
namespace {

using EffectState = eng::RecordingAudio::EffectState;

// Gathers the sticks and waits for the rake to arrive, then clears the log, so a test can take the
// rake at its grip point at once. From there control runs through move events: those over the soil
// raise its opacity, show the dust and resume a sound loop that was started paused. The step that
// makes the soil clean ends the tool's state and starts the timed hand-over to the laying. The
// last tests follow that hand-over by the clock, counted from the final event.
class Raking : public CampFire {
 protected:
  void SetUp() override {
    CampFire::SetUp();
    gatherAll();
    advance(2.1);  // the rake has arrived
    audio().clearLog();
  }
  void takeRake() { down(kRakeGrip.x, kRakeGrip.y); }
};

TEST_F(Raking, TakingTheRakeStartsItsLoopPausedAndParksTheHand) {
  takeRake();
  EXPECT_EQ(view().progress().rakeStep, Tool::Held);
  const unsigned loop = loopHandle("rake1.mp3");
  // A zero handle would mean that no loop was started, and the state checks below would then say
  // nothing about the rake.
  ASSERT_NE(loop, 0u);
  EXPECT_EQ(audio().effectState(loop), EffectState::Paused);
  EXPECT_EQ(plays("appClicked2.mp3"), 1);
  EXPECT_FALSE(hintHand(1)->isVisible());
  // The teeth hang 150 below and 15 right of the finger.
  move(400, 500);
  EXPECT_EQ(rake()->getPosition(), eng::Vec2(400, 500));
  EXPECT_EQ(rakeZone()->getPosition(), eng::Vec2(415, 350));
  EXPECT_EQ(audio().effectState(loop), EffectState::Paused) << "not over the soil yet";
}

TEST_F(Raking, EachEventOverTheSoilAddsTwoAndTheHundredTwentyFifthEndsIt) {
  takeRake();
  // 124 events of 2 give 248, one step short of the end.
  rakeMoves(124);
  EXPECT_EQ(soil()->getOpacity(), 248);
  EXPECT_EQ(view().progress().rakeStep, Tool::Held);
  rakeMoves(3, kRakingPointOffSoil);
  EXPECT_EQ(soil()->getOpacity(), 248) << "moves off the soil count for nothing";
  rakeMoves(1);
  EXPECT_EQ(view().progress().rakeStep, Tool::Done);
  // Counting by twos would stand at 250 here, so the finishing event also brings the soil to full
  // opacity.
  EXPECT_EQ(soil()->getOpacity(), 255);
  EXPECT_EQ(plays("success_level_pop_up.mp3"), 1);
  rakeMoves(3);
  EXPECT_NE(rake()->getPosition(), kRakingPoint) << "a finished rake no longer follows";
}

TEST_F(Raking, TheDustShowsForItsOwnThirdOfASecondOnEveryEvent) {
  takeRake();
  rakeMoves(1);
  EXPECT_TRUE(soilDust()->isVisible());
  advance(0.2);
  rakeMoves(1);
  advance(0.2);
  // By now the first event's 0.3 s have run out, so a hide still pending from it would already
  // have put the dust away.
  EXPECT_TRUE(soilDust()->isVisible()) << "the second event gave it 0.3 s of its own";
  advance(0.1 + kOneFrame);
  EXPECT_FALSE(soilDust()->isVisible());
}

TEST_F(Raking, TheSoundPlaysOverTheSoilKeepsPlayingOffItAndStopsOnLettingGo) {
  takeRake();
  const unsigned loop = loopHandle("rake1.mp3");
  rakeMoves(3);
  EXPECT_EQ(audio().effectState(loop), EffectState::Playing);
  rakeMoves(3, kRakingPointOffSoil);
  EXPECT_EQ(audio().effectState(loop), EffectState::Playing);
  up(kRakingPointOffSoil.x, kRakingPointOffSoil.y);
  // Letting go may pause or stop the loop; this check accepts either, as long as it is no longer
  // playing.
  EXPECT_NE(audio().effectState(loop), EffectState::Playing);
  EXPECT_EQ(plays("throw.mp3"), 1);
  EXPECT_EQ(view().progress().rakeStep, Tool::Waiting);
  advance(1.1);
  EXPECT_TRUE(at(rake(), kRakeRest));
  // Three events over the soil at 2 each make 6, and the three off it add nothing.
  EXPECT_EQ(soil()->getOpacity(), 6) << "the soil keeps what was raked";

  // Closing an exit popup resumes every paused sound; the idle rake's stays quiet.
  keyRelease();
  tap(kNo.x, kNo.y);
  EXPECT_NE(audio().effectState(loop), EffectState::Playing);

  // Taken again, a fresh loop starts.
  takeRake();
  EXPECT_NE(loopHandle("rake1.mp3"), loop) << "a fresh loop";
  EXPECT_EQ(audio().effectState(loopHandle("rake1.mp3")), EffectState::Paused);
  rakeMoves(1);
  // The new touch goes on from the kept 6, so one event gives 8.
  EXPECT_EQ(soil()->getOpacity(), 8);
}

// Uses the base fixture because Raking waits until the rake has arrived, and this test needs it
// under way.
TEST_F(CampFire, ARakeTakenWhileItStillSlidesInStaysUnderTheFinger) {
  gatherAll();
  advance(1.25);
  const eng::Vec2 sliding = rake()->getPosition();
  // These two checks make sure that the rake is caught between its start at x = -500 and its rest
  // point; otherwise the test would pass without a slide to interrupt.
  ASSERT_GT(sliding.x, -500);
  ASSERT_LT(sliding.x, kRakeRest.x - 1);
  down(sliding.x, sliding.y + 30);
  // Half a second with the finger still, and another after the move, give a slide left running the
  // time to pull the rake away. The exact position at the end shows that none did.
  advance(0.5);
  move(300, 500);
  advance(0.5);
  EXPECT_EQ(rake()->getPosition(), eng::Vec2(300, 500));
}

TEST_F(Raking, CleanSoilHandsOverToTheLaying) {
  takeRake();
  rakeMoves(125);
  const double done = now();
  EXPECT_EQ(audio().effectState(loopHandle("rake1.mp3")), EffectState::Stopped);
  EXPECT_FALSE(soilDust()->isVisible());
  // Moved far outside the scene, the zone can no longer meet the soil, whatever the finger does
  // next.
  EXPECT_EQ(rakeZone()->getPosition(), eng::Vec2(2000, 2000));
  EXPECT_EQ(allByImage("clean1.plist").size(), 1u);
  EXPECT_EQ(findByImage("clean1.plist")->getPosition(), eng::Vec2(556.93f, 230.25f));
  EXPECT_EQ(findByImage("clean1.plist")->getGlobalZOrder(), 1);
  advance(0.2);
  EXPECT_EQ(soilDust()->getPosition(), eng::Vec2(2000, 2000));

  struct TimedSound {
    const char* file;
    double t;
  };
  advanceTo(done + 2.5);
  for (const TimedSound& s : {TimedSound{"Pachhu_gayu.mp3", 0.5}, TimedSound{"good_01.mp3", 1},
                              TimedSound{"Arrange_Sticks.mp3", 2}}) {
    SCOPED_TRACE(s.file);
    ASSERT_EQ(plays(s.file), 1);
    EXPECT_NEAR(soundTimes(s.file)[0] - done, s.t, kOneFrame);
  }
  // The rake glides to its rest point in 0.5 s, then leaves over 1 s.
  up(kRakingPoint.x, kRakingPoint.y);
  EXPECT_EQ(plays("throw.mp3"), 0) << "the finished rake is not let go";
  // The 0.5 s glide and the 1 s exit end at 1.5 s, which is also when the laying opens; 0.1 s is
  // added as margin.
  advanceTo(done + 1.6);
  EXPECT_EQ(rake()->getPosition(), eng::Vec2(-500, 434.92f));
  EXPECT_TRUE(view().progress().layingOpen);
}

TEST_F(Raking, TheLayingHandWaitsThenMakesThreePasses) {
  takeRake();
  rakeMoves(125);
  const double done = now();
  eng::Node* hand = hintHand(2);
  advanceTo(done + 1.5 - kOneFrame);
  EXPECT_FALSE(hand->isVisible());
  advanceTo(done + 1.5 + 2 * kOneFrame);
  EXPECT_TRUE(hand->isVisible());
  advanceTo(done + 2.5);
  EXPECT_TRUE(at(hand, {532.97f, 152.38f}));
  // Each pass is 1 s out and 0.1 s back, so three passes from 1.5 s end at 4.8 s, and the check
  // comes at 5 s.
  advanceTo(done + 1.5 + 3 * 1.1 + 0.2);
  EXPECT_TRUE(hand->isVisible());
  EXPECT_EQ(hand->getPosition(), eng::Vec2(133.62f, 99.47f));
  EXPECT_EQ(hand->getNumberOfRunningActions(), 0);
}

}  // namespace
}  // namespace test
