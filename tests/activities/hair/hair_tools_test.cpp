// The five tool phases: each bar counts move events over its target and
// fills on the event the step size fixes, the face dirt, the bubbles and the
// wet hair change with it, and each hand-over shows 99 % at once, 0 % two
// seconds later and the next tool only once it has slid in.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/activities/hair/hair_styling_fixture.h"

namespace test {
namespace {

int resumes(eng::RecordingAudio& audio) {
  int n = 0;
  for (const auto& call : audio.log())
    if (call.op == "resumeEffect") ++n;
  return n;
}

class HairTools : public HairStyling {
 protected:
  // Shrink steps taken so far: each bubble counts its lost tenths.
  int shrinkSteps() {
    int steps = 0;
    for (eng::Node* b : bubbles()) steps += static_cast<int>(std::lround((1 - b->getScale()) * 10));
    return steps;
  }
};

TEST_F(HairTools, TowelRubsCountOnlyOverTheFaceDirt) {
  clearLeaves();
  hold(kToolRest, {800, 600}, 50);
  EXPECT_EQ(toolStep(), 1);
  EXPECT_EQ(bar(1)->getPercentage(), 0);
  EXPECT_EQ(faceDirt()->getOpacity(), 255);
  EXPECT_EQ(resumes(audio()), 0) << "the towel's sound waits for a rub";
  for (int i = 0; i < 243; ++i) {
    frames(1);
    move(kFace.x, kFace.y);
  }
  EXPECT_NEAR(bar(1)->getPercentage(), 243 * 0.409893265306122, 1e-3);
  EXPECT_EQ(faceDirt()->getOpacity(), 12);
  EXPECT_EQ(resumes(audio()), 243);
  EXPECT_EQ(toolStep(), 1);
  frames(1);
  move(kFace.x, kFace.y);
  EXPECT_EQ(toolStep(), 5) << "the 244th rub fills P1";
  EXPECT_EQ(bar(1)->getPercentage(), 99);
  EXPECT_EQ(faceDirt()->getOpacity(), 0) << "the dirt vanishes at once";
  EXPECT_EQ(plays("great_job_02.mp3"), 1);
  frames(10);
  EXPECT_FALSE(onScreen(faceDirt()));
}

TEST_F(HairTools, SprayWetsTheHairUntilTheBarFills) {
  towelDone();
  hold(kToolRest, {300, 700}, 20);  // the zone off the hair
  EXPECT_EQ(toolStep(), 6);
  EXPECT_EQ(bar(2)->getPercentage(), 0);
  for (int i = 0; i < 243; ++i) {
    frames(1);
    move(kSprayOverHair.x, kSprayOverHair.y);
  }
  EXPECT_EQ(wetHair()->getOpacity(), 243);
  EXPECT_LT(bar(2)->getPercentage(), 100);
  EXPECT_EQ(toolStep(), 6);
  frames(1);
  move(kSprayOverHair.x, kSprayOverHair.y);
  EXPECT_EQ(toolStep(), 10);
  EXPECT_EQ(wetHair()->getOpacity(), 255);
  EXPECT_EQ(bar(2)->getPercentage(), 99);
}

TEST_F(HairTools, ShampooGrowsOneNewBubblePerMoveAndEndsOnTheNextEventWithoutOne) {
  sprayDone();
  down(kToolRest.x, kToolRest.y);
  ASSERT_EQ(toolStep(), 11);
  // B10 and B24 lie under one zone: one grows per event, in their order.
  const Vec2 both = (shampooSpot(9) + shampooSpot(23)) * 0.5f;
  frames(1);
  move(both.x, both.y);
  EXPECT_NE(bubble(9)->getScale(), 0);
  EXPECT_EQ(bubble(23)->getScale(), 0);
  frames(1);
  move(both.x, both.y);
  EXPECT_NE(bubble(23)->getScale(), 0);
  EXPECT_EQ(bar(3)->getPercentage(), 11);
  // A spot whose bubble is out only brings the sound back.
  const int resumed = resumes(audio());
  frames(1);
  move(both.x, both.y);
  EXPECT_EQ(bar(3)->getPercentage(), 11);
  EXPECT_GT(resumes(audio()), resumed);

  int grown = 2;
  for (int i : kReachableBubbles) {
    if (i == 9 || grown == 18) continue;
    frames(1);
    const Vec2 p = shampooSpot(i);
    move(p.x, p.y);
    ++grown;
  }
  EXPECT_EQ(bar(3)->getPercentage(), 99) << "18 bubbles";
  const Vec2 last = shampooSpot(20);
  frames(1);
  move(last.x, last.y);
  EXPECT_EQ(bar(3)->getPercentage(), 100);
  EXPECT_EQ(toolStep(), 11) << "the event that grows the 19th bubble ends there";
  frames(1);
  move(last.x, last.y);
  EXPECT_EQ(toolStep(), 15);
  EXPECT_EQ(bar(3)->getPercentage(), 99);
  for (eng::Node* b : bubbles()) EXPECT_EQ(b->getScale(), 1) << "every bubble lathered";
  EXPECT_EQ(plays("wow.mp3"), 1);
}

TEST_F(HairTools, ShowerShrinksABubbleNineTimesDownToItsFloor) {
  shampooDone();
  down(kToolRest.x, kToolRest.y);
  ASSERT_EQ(toolStep(), 16);
  // B17 has no other bubble within reach of the zone.
  const Vec2 spot = showerSpot(16);
  for (int i = 0; i < 12; ++i) {
    frames(1);
    move(spot.x, spot.y);
  }
  EXPECT_FLOAT_EQ(bubble(16)->getScale(), 0.1f);
  EXPECT_NEAR(bar(4)->getPercentage(), 9 * 0.479893265306122, 1e-4);
}

TEST_F(HairTools, ShowerEndsOnTheShrinkStepThatFillsP4AndClearsEveryBubble) {
  shampooDone();
  down(kToolRest.x, kToolRest.y);
  int stepsBefore = 0;
  for (int i = 0; i < 24 && toolStep() == 16; ++i) {
    for (int k = 0; k < 10 && toolStep() == 16; ++k) {
      stepsBefore = shrinkSteps();
      EXPECT_NEAR(bar(4)->getPercentage(), stepsBefore * 0.479893265306122, 1e-3);
      frames(1);
      const Vec2 p = showerSpot(i);
      move(p.x, p.y);
    }
  }
  ASSERT_EQ(toolStep(), 20);
  EXPECT_LT(stepsBefore, 209) << "not full before";
  EXPECT_GE(stepsBefore, 209 - 3) << "the last event shrank the bubbles under the zone";
  EXPECT_EQ(bar(4)->getPercentage(), 99);
  for (eng::Node* b : bubbles()) EXPECT_EQ(b->getScale(), 0);
  EXPECT_EQ(plays("shiny_02.mp3"), 1);
}

TEST_F(HairTools, DryingFadesStartAt75PercentAndRestartOnEachEvent) {
  showerDone();
  hold(kDryerRest, kDryerOverHair, 182);
  ASSERT_EQ(toolStep(), 21);
  EXPECT_LT(bar(5)->getPercentage(), 75);
  EXPECT_EQ(wetHair()->getNumberOfRunningActions(), 0);
  EXPECT_EQ(hairLayer(2)->getOpacity(), 0);
  frames(1);
  move(kDryerOverHair.x, kDryerOverHair.y);
  EXPECT_GE(bar(5)->getPercentage(), 75);
  EXPECT_EQ(wetHair()->getNumberOfRunningActions(), 1);
  EXPECT_EQ(hairLayer(2)->getNumberOfRunningActions(), 1);
  for (int i = 0; i < 30; ++i) {
    frames(1);
    move(kDryerOverHair.x, kDryerOverHair.y);
  }
  EXPECT_EQ(wetHair()->getNumberOfRunningActions(), 1) << "restarted, not stacked";
  EXPECT_LT(wetHair()->getOpacity(), 255);
  EXPECT_GT(hairLayer(3)->getOpacity(), 0);
  for (int i = 0; i < 30; ++i) {
    frames(1);
    move(kDryerOverHair.x, kDryerOverHair.y);
  }
  EXPECT_EQ(toolStep(), 21) << "243 events";
  frames(1);
  move(kDryerOverHair.x, kDryerOverHair.y);
  EXPECT_EQ(toolStep(), 25);
  EXPECT_EQ(bar(5)->getPercentage(), 99);
}

struct HandOverRow {
  const char* phase;
  int tool;  // 1 towel … 5 dryer; its bar has the same number
  Vec2 nextRest;
  double nextArrives;  // after the end, slide included
  int nextWaiting;
};

class HairHandOver : public HairStyling, public ::testing::WithParamInterface<HandOverRow> {
 protected:
  // Plays every phase before `tool`'s and then `tool`'s up to its end.
  void playThrough(int tool) {
    switch (tool) {
      case 1:
        clearLeaves();
        return fillTowel();
      case 2:
        towelDone();
        return fillSpray();
      case 3:
        sprayDone();
        return fillShampoo();
      case 4:
        shampooDone();
        return fillShower();
      default:
        showerDone();
        return fillDryer();
    }
  }
};

TEST_P(HairHandOver, Shows99AtOnceZeroTwoSecondsLaterAndTheNextToolOnlyOnceArrived) {
  const HandOverRow& row = GetParam();
  playThrough(row.tool);
  const double ended = now();
  EXPECT_EQ(toolStep(), row.nextWaiting);
  EXPECT_EQ(bar(row.tool)->getPercentage(), 99) << "at once";
  up(kAwayFromEverything.x, kAwayFromEverything.y);
  advanceTo(ended + 1.9);
  EXPECT_EQ(bar(row.tool)->getPercentage(), 99);
  advanceTo(ended + 2.1);
  EXPECT_EQ(bar(row.tool)->getPercentage(), 0);
  EXPECT_LT(barFrame(row.tool)->getBoundingBox().maxX(), 0) << "out of sight";
  advanceTo(ended + row.nextArrives - 0.1);
  tap(row.nextRest.x, row.nextRest.y);
  EXPECT_EQ(toolStep(), row.nextWaiting) << "still sliding in";
  advanceTo(ended + row.nextArrives + 0.05);
  down(row.nextRest.x, row.nextRest.y);
  EXPECT_EQ(toolStep(), row.nextWaiting + 1) << "arrived";
}

// The tool's loop sound stops when its bar fills, with the finger still
// down: it must not play on to the next tool.
TEST_P(HairHandOver, TheToolsLoopStopsWhenItsBarFillsNotOnlyOnRelease) {
  const HandOverRow& row = GetParam();
  constexpr const char* kLoops[] = {"towel.mp3", "cleaningSpray 2.mp3", "Shampoo.mp3", "Water.mp3",
                                    "washing-machine-3.mp3"};
  playThrough(row.tool);
  const unsigned loop = view().toolSounds[row.tool - 1];
  ASSERT_NE(loop, 0u);
  EXPECT_EQ(audio().effectFile(loop), kLoops[row.tool - 1]);
  EXPECT_EQ(audio().effectState(loop), eng::RecordingAudio::EffectState::Stopped)
      << "the loop plays on with the bar full";
  advance(row.nextArrives + 1);
  EXPECT_EQ(audio().effectState(loop), eng::RecordingAudio::EffectState::Stopped);
}

// After each hand-over, if the child waits, the hint hand shows the next
// tool going to the hair: each pass reaches the hair and comes back to the
// next tool, as many passes as that hand-over gives, then it rests hidden.
TEST_P(HairHandOver, TheHintHandShowsTheNextToolItsPassesOver) {
  const HandOverRow& row = GetParam();
  struct Hint {
    int passes;
    Vec2 target, tool;
  };
  constexpr Vec2 kHair{647.78f, 329.09f};
  constexpr Hint kHints[] = {{7, kHair, kToolRest},
                             {7, kHair, kToolRest},
                             {3, kHair, kToolRest},
                             {3, kHair, kToolRest},
                             {7, {514.00f, 339.07f}, {841.01f, 328.80f}}};
  const Hint& expected = kHints[row.tool - 1];
  playThrough(row.tool);
  up(kAwayFromEverything.x, kAwayFromEverything.y);
  const auto apart = [](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
  int shows = 0;
  bool was = hintHand()->isVisible();
  std::vector<bool> reached;
  float nearest = 1e9f;
  for (int f = 0; f < 40 * 60; ++f) {
    frames(1);
    const bool shown = hintHand()->isVisible();
    const Vec2 at = hintHand()->getPosition();
    // Every pass after the first starts where the one before brought it back.
    if (shown && !was && ++shows > 1) {
      EXPECT_LT(apart(at, expected.tool), 40) << "pass " << shows << " starts at the next tool";
    }
    if (shown) nearest = std::min(nearest, apart(at, expected.target));
    if (!shown && was) {
      reached.push_back(nearest < 15);  // its last shown frame is a step short
      nearest = 1e9f;
    }
    was = shown;
  }
  EXPECT_EQ(shows, expected.passes);
  EXPECT_EQ(reached, std::vector<bool>(static_cast<std::size_t>(expected.passes), true));
  EXPECT_FALSE(hintHand()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Phases, HairHandOver,
                         ::testing::Values(HandOverRow{"towel", 1, kToolRest, 3, 5},
                                           HandOverRow{"spray", 2, kToolRest, 3, 10},
                                           HandOverRow{"shampoo", 3, kToolRest, 3, 15},
                                           HandOverRow{"shower", 4, kDryerRest, 3, 20},
                                           HandOverRow{"dryer", 5, kCombRest, 4, 25}),
                         [](const ::testing::TestParamInfo<HandOverRow>& info) {
                           return std::string(info.param.phase);
                         });

}  // namespace
}  // namespace test
