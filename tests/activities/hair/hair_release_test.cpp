// Letting go of a tool before its phase ends: its loop sound stops (the
// spray's pauses), "woosh.mp3", it glides home, its particles go back, and
// its counter waits for the next touch; the bar keeps its value.
#include <gtest/gtest.h>

#include "tests/activities/hair/hair_styling_fixture.h"

namespace test {
namespace {

int calls(eng::RecordingAudio& audio, const std::string& op) {
  int n = 0;
  for (const auto& call : audio.log())
    if (call.op == op) ++n;
  return n;
}

TEST_F(HairStyling, ReleasedTowelGlidesHomeAndKeepsItsBar) {
  clearLeaves();
  hold(kToolRest, kFace, 40);
  const float kept = bar(1)->getPercentage();
  const int stops = calls(audio(), "stopEffect");
  release(kFace);
  EXPECT_EQ(view().toolStep, 0);
  EXPECT_EQ(plays("woosh.mp3"), 1);
  EXPECT_EQ(calls(audio(), "stopEffect"), stops + 1) << "the towel's sound stops";
  advance(1.1);
  EXPECT_NEAR(towel()->getPositionX(), kToolRest.x, 0.01f);
  EXPECT_NEAR(towel()->getPositionY(), kToolRest.y, 0.01f);
  EXPECT_EQ(bar(1)->getPercentage(), kept);
  hold(kToolRest, kFace, 1);
  EXPECT_EQ(view().toolStep, 1) << "taken again";
}

TEST_F(HairStyling, ReleasedSprayShowsFrameBAndSendsTheMistHome) {
  towelDone();
  hold(kToolRest, kSprayOverHair, 40);
  eng::Node* mist = findByImage("SPRAY_123.plist");
  EXPECT_GT(mist->getNumberOfRunningActions(), 0) << "the mist blinks while held";
  const int pauses = calls(audio(), "pauseEffect");
  release(kSprayOverHair);
  EXPECT_EQ(view().toolStep, 5);
  EXPECT_EQ(calls(audio(), "pauseEffect"), pauses + 1) << "the spray's sound pauses";
  EXPECT_EQ(plays("woosh.mp3"), 1) << "one woosh for both frames";
  EXPECT_FALSE(sprayA()->isVisible());
  EXPECT_TRUE(sprayB()->isVisible());
  EXPECT_FALSE(mist->isVisible());
  advance(1.1);
  for (eng::Node* frame : {sprayA(), sprayB()}) {
    EXPECT_NEAR(frame->getPositionX(), kToolRest.x, 0.01f);
    EXPECT_NEAR(frame->getPositionY(), kToolRest.y, 0.01f);
  }
  EXPECT_NEAR(mist->getPositionX(), 847.45f, 0.01f);
  EXPECT_NEAR(mist->getPositionY(), 277.18f, 0.01f);
  EXPECT_EQ(sprayB()->getNumberOfRunningActions(), 0) << "the blink stopped";
}

TEST_F(HairStyling, TakingTheSprayAgainStopsTheLoopItsReleasePaused) {
  towelDone();
  hold(kToolRest, kSprayOverHair, 5);
  release(kSprayOverHair);
  const unsigned paused = view().toolSounds[1];
  advance(1.1);
  hold(kToolRest, kSprayOverHair, 1);
  EXPECT_NE(view().toolSounds[1], paused);
  bool stopped = false;
  for (const auto& call : audio().log())
    if (call.op == "stopEffect" && call.handle == paused) stopped = true;
  EXPECT_TRUE(stopped) << "a resume of all effects cannot bring the old loop back";
}

TEST_F(HairStyling, ReleasedDryerSendsItsAirHome) {
  showerDone();
  hold(kDryerRest, kDryerOverHair, 20);
  eng::Node* air = findByImage("Dryer.plist");
  EXPECT_TRUE(air->isVisible());
  release(kDryerOverHair);
  EXPECT_EQ(view().toolStep, 20);
  EXPECT_FALSE(air->isVisible());
  advance(1.1);
  EXPECT_NEAR(dryer()->getPositionX(), kDryerRest.x, 0.01f);
  EXPECT_NEAR(air->getPositionX(), 792.54f, 0.01f);
  EXPECT_NEAR(air->getPositionY(), 273.18f, 0.01f);
}

}  // namespace
}  // namespace test
