// Rubbing the fire alight: the bar's step per event on the target, the smoke
// and fire table, rubbing off the target, letting go and taking the stick
// again, and the moment the fire lights.
#include <gtest/gtest.h>

#include "tests/activities/campfire/campfire_fixture.h"

namespace test {
namespace {

using EffectState = eng::RecordingAudio::EffectState;

// Brings the scene to the point where the rubbing stick can be taken, then clears the log. A test
// takes the stick and sends move events on or off the target. Those on it add 1.5 to the bar and,
// at fixed events, start the next sound and effect of the table. The tests count on the bar, the
// log and the effects lasting through a letting go, and the event that fills the bar ends the
// phase.
class Rubbing : public CampFire {
 protected:
  void SetUp() override {
    CampFire::SetUp();
    readyToRub();
    audio().clearLog();
  }
  void takeStick() { down(kRubGrip.x, kRubGrip.y); }
  // Gives null when no node has that asset name or when the node is not a particle system. The
  // callers use the result unchecked, so they ask for effects that must have been made already.
  eng::ParticleSystem* effect(const char* file) {
    return dynamic_cast<eng::ParticleSystem*>(findByImage(file));
  }
};

TEST_F(Rubbing, TakingTheStickStartsItsLoopPausedAndBringsTheBarFrame) {
  takeStick();
  EXPECT_EQ(view().progress().rubStep, Tool::Held);
  EXPECT_EQ(rubbingStick()->getLocalZOrder(), 2);
  EXPECT_EQ(plays("button_press.mp3"), 1);
  const unsigned loop = loopHandle("fire_rubbing1.mp3");
  ASSERT_NE(loop, 0u) << "the rubbing loop starts as the stick is taken";
  EXPECT_EQ(audio().effectState(loop), EffectState::Paused);
  EXPECT_FALSE(hintHand(4)->isVisible());
  // The frame was built off-screen at x = -200 and has to finish sliding in within this time.
  advance(1.1);
  EXPECT_TRUE(at(fireBarFrame(), {50.76f, 368}));
}

// One row of the expected table; event counts from 1 over the whole rubbing, not from the row
// before.
struct Mark {
  int event;  // the event at which the row acts
  const char* sound;
  const char* adds;  // the effect it makes
  float gz;
};

TEST_F(Rubbing, EveryRowOfTheSmokeAndFireTableActsAtItsOwnEvent) {
  const Mark kMarks[] = {
      {1, "fire_rubbing_with_sparks1.mp3", "smoke.plist", 1},
      {17, "fire_rubbing_with_sparks2.mp3", "smoke3Wide.plist", 1},
      {34, "fire_rubbing_with_sparks3.mp3", "smoke2.plist", 3},
      {51, "fire_just_before_lights.mp3", "fireMellow.plist", 1},
      {67, "fire_burning.mp3", "fire_123.plist", 1},
  };
  takeStick();
  int done = 0;
  for (const Mark& mark : kMarks) {
    SCOPED_TRACE(mark.sound);
    // Rubs up to the event just before the mark. For the second row that is 17 - 1 - 1 = 15 more,
    // 16 in all, and neither the sound nor the effect may be there yet.
    rubMoves(mark.event - 1 - done);
    EXPECT_EQ(plays(mark.sound), 0);
    EXPECT_EQ(findByImage(mark.adds), nullptr);
    rubMoves(1);
    done = mark.event;
    // The cap matters in the last row alone: 67 events would make 100.5, while 51 make 76.5.
    EXPECT_FLOAT_EQ(fireBar()->getPercentage(), std::min(100.0f, 1.5f * mark.event));
    EXPECT_EQ(plays(mark.sound), 1);
    ASSERT_NE(findByImage(mark.adds), nullptr);
    EXPECT_FLOAT_EQ(findByImage(mark.adds)->getGlobalZOrder(), mark.gz);
  }
  EXPECT_EQ(effect("smokeSparks.plist")->getGlobalZOrder(), 2);
  EXPECT_EQ(effect("smoke.plist")->getPosition(), eng::Vec2(553.93f, 160.37f));
  EXPECT_EQ(effect("fire_123.plist")->getPosition(), eng::Vec2(553.93f, 175.37f));
  // Each row stopped and hid what came before it.
  for (const char* file : {"smoke.plist", "smoke3Wide.plist", "smoke2.plist", "smokeSparks.plist",
                           "fireMellow.plist"}) {
    SCOPED_TRACE(file);
    // The old effects stay in the scene, hidden and no longer emitting, so they can still be found
    // by name.
    EXPECT_FALSE(effect(file)->isVisible());
    EXPECT_FALSE(effect(file)->isActive());
  }
  EXPECT_TRUE(effect("fire_123.plist")->isVisible());
  for (const char* sound : {"fire_rubbing_with_sparks1.mp3", "fire_rubbing_with_sparks2.mp3",
                            "fire_rubbing_with_sparks3.mp3", "fire_just_before_lights.mp3"})
    EXPECT_EQ(plays(sound), 1) << sound << " only once";
}

TEST_F(Rubbing, RubbingOffTheTargetNeitherAdvancesTheBarNorResumesTheSound) {
  takeStick();
  rubMoves(5, kRubbingPointOff);
  EXPECT_EQ(fireBar()->getPercentage(), 0);
  EXPECT_EQ(audio().effectState(loopHandle("fire_rubbing1.mp3")), EffectState::Paused);
  rubMoves(1);
  EXPECT_EQ(audio().effectState(loopHandle("fire_rubbing1.mp3")), EffectState::Playing);
  EXPECT_FLOAT_EQ(fireBar()->getPercentage(), 1.5f);
}

TEST_F(Rubbing, LettingGoKeepsTheBarAndTheMarksAreNotRepeated) {
  takeStick();
  // Twenty events bring the bar to 30 and pass the marks at 1 and 17.
  rubMoves(20);
  const unsigned loop = loopHandle("fire_rubbing1.mp3");
  up(kRubbingPoint.x, kRubbingPoint.y);
  EXPECT_EQ(view().progress().rubStep, Tool::Waiting);
  EXPECT_EQ(plays("throw.mp3"), 1);
  EXPECT_NE(audio().effectState(loop), EffectState::Playing);
  advance(1.1);
  EXPECT_TRUE(at(rubbingStick(), kRubbingStickRest));
  EXPECT_FLOAT_EQ(fireBar()->getPercentage(), 30);

  takeStick();
  rubMoves(1);
  EXPECT_FLOAT_EQ(fireBar()->getPercentage(), 31.5f);
  // The log was not cleared on the second take, so a count of one means the mark did not act
  // again.
  EXPECT_EQ(plays("fire_rubbing_with_sparks1.mp3"), 1);
  EXPECT_EQ(plays("fire_rubbing_with_sparks2.mp3"), 1);
  EXPECT_EQ(allByImage("smoke3Wide.plist").size(), 1u);
  // 20 + 1 + 13 = 34, the third mark, so events are counted on across the two touches.
  rubMoves(13);  // 34 in all
  EXPECT_EQ(plays("fire_rubbing_with_sparks3.mp3"), 1);
}

TEST_F(Rubbing, TheFireLightsOnTheSixtySeventhEventAndTheStickLeavesTheFinger) {
  takeStick();
  // 66 events make 99, so the stick is still held just short of a full bar.
  rubMoves(66);
  EXPECT_EQ(view().progress().rubStep, Tool::Held);
  rubMoves(1);
  const double lit = now();
  EXPECT_EQ(view().progress().rubStep, Tool::Done);
  EXPECT_TRUE(view().progress().smokeToggle);
  EXPECT_NE(audio().effectState(loopHandle("fire_rubbing1.mp3")), EffectState::Playing);
  // The hand-on is looked up by this exact key, so the spelling has to match the one the scene
  // schedules it under.
  EXPECT_TRUE(view().isScheduled("To_MarshmellowView"));

  // Moves of the same touch do nothing more; its lift lets nothing go.
  rubMoves(5, {300, 500});
  EXPECT_NE(rubbingStick()->getPosition(), eng::Vec2(300, 500));
  EXPECT_FLOAT_EQ(fireBar()->getPercentage(), 100);
  up(300, 500);
  // The tool is already Done, so the lift must not send the stick home; it goes on leaving to the
  // left, as checked next.
  EXPECT_EQ(plays("throw.mp3"), 0);
  advanceTo(lit + 2 + kOneFrame);
  EXPECT_TRUE(at(rubbingStick(), {-500, 251.22f}));
  // Closing a popup resumes every paused sound; the rubbing stays quiet.
  keyRelease();
  tap(kNo.x, kNo.y);
  EXPECT_NE(audio().effectState(loopHandle("fire_rubbing1.mp3")), EffectState::Playing);
}

}  // namespace
}  // namespace test
