// Letting go of a tool before its phase ends: its loop sound stops (the
// spray's pauses), "woosh.mp3", it glides home, its particles go back, and
// its counter waits for the next touch; the bar keeps its value.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/activities/hair/hair_styling_fixture.h"

namespace test {
namespace {

// Counts over the whole log, including the phases played to get here. Tests therefore take the
// count before a step and compare it with the count after.
int calls(eng::RecordingAudio& audio, const std::string& op) {
  int n = 0;
  for (const auto& call : audio.log())
    if (call.op == op) ++n;
  return n;
}

TEST_F(HairStyling, ReleasedTowelGlidesHomeAndKeepsItsBar) {
  clearLeaves();
  // 40 of the 244 rubs that fill the bar, which leaves it near 40 * 0.41 = 16.4 % and the phase
  // still open.
  hold(kToolRest, kFace, 40);
  const float kept = bar(1)->getPercentage();
  const int stops = calls(audio(), "stopEffect");
  release(kFace);
  // Back to 0, towel phase and not held, which is the state from which it can be taken again.
  EXPECT_EQ(toolStep(), 0);
  EXPECT_EQ(plays("woosh.mp3"), 1);
  EXPECT_EQ(calls(audio(), "stopEffect"), stops + 1) << "the towel's sound stops";
  advance(1.1);
  EXPECT_NEAR(towel()->getPositionX(), kToolRest.x, 0.01f);
  EXPECT_NEAR(towel()->getPositionY(), kToolRest.y, 0.01f);
  EXPECT_EQ(bar(1)->getPercentage(), kept);
  // Presses at the resting place, so this also proves that the towel can be grabbed there after
  // its glide.
  hold(kToolRest, kFace, 1);
  EXPECT_EQ(toolStep(), 1) << "taken again";
}

TEST_F(HairStyling, ReleasedSprayShowsFrameBAndSendsTheMistHome) {
  towelDone();
  hold(kToolRest, kSprayOverHair, 40);
  eng::Node* mist = findByImage("SPRAY_123.plist");
  EXPECT_GT(mist->getNumberOfRunningActions(), 0) << "the mist blinks while held";
  const int pauses = calls(audio(), "pauseEffect");
  release(kSprayOverHair);
  // 5 * 1 + 0: still the spray's phase, waiting for a touch.
  EXPECT_EQ(toolStep(), 5);
  EXPECT_EQ(calls(audio(), "pauseEffect"), pauses + 1) << "the spray's sound pauses";
  // The two frames glide as a pair but must make one sound between them. The count also shows that
  // letting go of the towel after its bar was full made none.
  EXPECT_EQ(plays("woosh.mp3"), 1) << "one woosh for both frames";
  EXPECT_FALSE(sprayA()->isVisible());
  EXPECT_TRUE(sprayB()->isVisible());
  EXPECT_FALSE(mist->isVisible());
  advance(1.1);
  // Both frames have to come home, the hidden one too, or the spray would jump when the frames
  // next change.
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
  // toolSounds is indexed from 0 in tool order, so 1 is the spray. The handle is kept because
  // taking the spray again replaces it.
  const unsigned paused = view().toolSounds[1];
  advance(1.1);
  hold(kToolRest, kSprayOverHair, 1);
  EXPECT_NE(view().toolSounds[1], paused);
  // Searches the log for a stop of exactly the old handle, as a stop of some other sound would not
  // do.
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
  // 5 * 4 + 0: the dryer's phase goes on, since 20 events are far from filling its bar.
  EXPECT_EQ(toolStep(), 20);
  EXPECT_FALSE(air->isVisible());
  advance(1.1);
  EXPECT_NEAR(dryer()->getPositionX(), kDryerRest.x, 0.01f);
  EXPECT_NEAR(air->getPositionX(), 792.54f, 0.01f);
  EXPECT_NEAR(air->getPositionY(), 273.18f, 0.01f);
}

// A tool taken again while it glides home stops there, under the finger:
// 0.75 s later it is drawn where the finger holds it, not further on its way.
float apart(Vec2 a, Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The phases played before each tool is at rest.
enum class Before { Leaves, Towel, Spray, Shampoo, Shower, Dryer };

// One row for each tool: the phase that must be over before it arrives, the picture to follow and
// the place to press.
struct RetakeCase {
  const char* tool;
  Before before;
  int image;  // the tool's picture, 01_Towel_Use_0N.png (the spray by its frame A)
  Vec2 rest;
};

// gtest finds this by argument-dependent lookup, so it must stay in the same namespace as
// RetakeCase. Failures then name the tool instead of dumping the bytes of the row.
void PrintTo(const RetakeCase& c, std::ostream* os) {
  *os << c.tool;
}

class ToolTakenAgain : public HairStyling, public ::testing::WithParamInterface<RetakeCase> {
 protected:
  // One call is enough, because each helper first plays all the phases before its own and returns
  // once the next tool is in place.
  void playThrough(Before before) {
    switch (before) {
      case Before::Leaves:
        return clearLeaves();
      case Before::Towel:
        return towelDone();
      case Before::Spray:
        return sprayDone();
      case Before::Shampoo:
        return shampooDone();
      case Before::Shower:
        return showerDone();
      case Before::Dryer:
        return dryerDone();
    }
  }
};

TEST_P(ToolTakenAgain, WhileItGlidesHomeStaysUnderTheFinger) {
  const RetakeCase& c = GetParam();
  playThrough(c.before);
  constexpr Vec2 kLetGo{600, 450}, kHeld{700, 300};
  down(c.rest.x, c.rest.y);
  for (int i = 1; i <= 6; ++i) {
    frames(1);
    // Six equal steps from rest to the release point. The towel, for example, is at about (749,
    // 324) after the third, halfway between (898, 197) and (600, 450).
    move(c.rest.x + (kLetGo.x - c.rest.x) * i / 6, c.rest.y + (kLetGo.y - c.rest.y) * i / 6);
  }
  release(kLetGo);
  // Long enough to have left the release point and too short to be home. The two assertions below
  // make sure of both, or the test could pass without a glide to interrupt.
  advance(0.25);
  eng::Node* held = tool(c.image);
  const Vec2 gliding = held->getPosition();
  ASSERT_GT(apart(gliding, kLetGo), 1) << "the tool is not gliding home";
  ASSERT_GT(apart(gliding, c.rest), 1) << "the tool is not gliding home";
  // Pressed at the tool's present position, since a press at its resting place could miss it.
  down(gliding.x, gliding.y);
  frames(1);
  move(kHeld.x, kHeld.y);
  // Together with the 0.25 s before, this goes past the 1 s after the release. An old glide left
  // running would by now have pulled the tool away from the finger.
  advance(0.75);
  EXPECT_NEAR(held->getPositionX(), kHeld.x, 0.01f);
  EXPECT_NEAR(held->getPositionY(), kHeld.y, 0.01f);
}

// Each row pairs a tool with the phase just before it. The picture numbers skip 3, the spray's
// second frame, and the dryer and the comb have resting places of their own.
INSTANTIATE_TEST_SUITE_P(EveryHairTool, ToolTakenAgain,
                         ::testing::Values(RetakeCase{"towel", Before::Leaves, 1, kToolRest},
                                           RetakeCase{"spray", Before::Towel, 2, kToolRest},
                                           RetakeCase{"shampoo", Before::Spray, 4, kToolRest},
                                           RetakeCase{"shower", Before::Shampoo, 5, kToolRest},
                                           RetakeCase{"dryer", Before::Shower, 6, kDryerRest},
                                           RetakeCase{"comb", Before::Dryer, 7, kCombRest}));

}  // namespace
}  // namespace test
