// The app's place in front of the player, between the player's own trips to
// the background and the host's full-screen cards: the application hears of
// each change once, the app comes back only when neither holds it away, and a
// card pauses the music only when it was playing.
#include "engine/runtime/life_cycle.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scene_fixture.h"

namespace {

class Card : public eng::Overlay {
 public:
  void draw(eng::Painter&) override {}
  bool onPointer(eng::TouchEvent, eng::Vec2) override { return false; }
  void advance(double) override {}
  bool coversApp() const override { return shown; }
  bool shown = false;
};

class ToldApp : public eng::Application {
 public:
  bool onLaunchFinished() override { return true; }
  void onEnterBackground() override { calls += "background "; }
  void onEnterForeground() override { calls += "foreground "; }
  std::string calls;
};

struct LifeCase {
  // L the player leaves, R the player returns, C a card covers the app,
  // U the card is gone (each C and U followed by the life cycle).
  const char* steps;
  bool musicPlaying;  // before the steps
  // Each step with what the application heard (":background") and the
  // music calls made ("+pauseMusic") during it.
  const char* told;
};

void PrintTo(const LifeCase& c, std::ostream* os) {
  *os << c.steps << (c.musicPlaying ? "" : " (music paused)");
}

class LifeCycleTest : public test::SceneFixture, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(LifeCycleTest, TheAppIsInFrontOnlyWhenNeitherThePlayerNorACardHoldsItAway) {
  audio().playMusic("theme.mp3", true);
  if (!GetParam().musicPlaying) audio().pauseMusic();
  audio().clearLog();
  ToldApp app;
  Card card;
  eng::LifeCycle life(app);
  std::string told;
  for (const char* step = GetParam().steps; *step; ++step) {
    app.calls.clear();
    if (*step == 'L') life.playerLeaves();
    if (*step == 'R') life.playerReturns();
    if (*step == 'C' || *step == 'U') {
      card.shown = *step == 'C';
      life.follow(&card);
    }
    told += std::string(told.empty() ? "" : " ") + *step;
    if (!app.calls.empty()) told += ":" + app.calls.substr(0, app.calls.size() - 1);
    for (const eng::AudioCall& call : audio().takeLog()) told += "+" + call.op;
  }
  EXPECT_EQ(told, GetParam().told);
  EXPECT_FALSE(life.inBackground());
}

INSTANTIATE_TEST_SUITE_P(
    Overlaps, LifeCycleTest,
    ::testing::Values(
        LifeCase{"CU", true, "C:background+pauseMusic U:foreground+resumeMusic"},
        LifeCase{"LR", true, "L:background R:foreground"},
        // An ad that ends while the player is away leaves the app away.
        LifeCase{"CLUR", true, "C:background+pauseMusic L U+resumeMusic R:foreground"},
        // The player back during an ad finds the ad in front.
        LifeCase{"LCRU", true, "L:background C+pauseMusic R U:foreground+resumeMusic"},
        LifeCase{"CRU", true, "C:background+pauseMusic R U:foreground+resumeMusic"},
        // Told twice is told once.
        LifeCase{"LLRR", true, "L:background L R:foreground R"},
        LifeCase{"CCUU", true, "C:background+pauseMusic C U:foreground+resumeMusic U"},
        // Music the game had paused stays paused after the ad.
        LifeCase{"CU", false, "C:background U:foreground"},
        LifeCase{"LCUR", false, "L:background C U R:foreground"}));

TEST(LifeCycle, NoOverlayCoversNothing) {
  ToldApp app;
  eng::LifeCycle life(app);
  life.follow(nullptr);
  EXPECT_EQ(app.calls, "");
  EXPECT_FALSE(life.inBackground());
}

}  // namespace
