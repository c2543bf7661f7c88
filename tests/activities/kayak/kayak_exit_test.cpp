// The ways out of the race: the Home button stops the ambience and opens
// the exit popup, the back key only pauses it, and No lets the race go on
// exactly where it stood.
#include <gtest/gtest.h>

#include "screens/exit_popup.h"
#include "tests/activities/kayak/kayak_race_fixture.h"

namespace test {
namespace {

using EffectState = eng::RecordingAudio::EffectState;

constexpr eng::Vec2 kHome{66.73f, 677.62f};
constexpr eng::Vec2 kNo{905.999023f, 450};

class KayakExit : public KayakRace {
 protected:
  void SetUp() override {
    KayakRace::SetUp();
    advanceTo(12.05);  // racing, with the river and the ambience going
    birds = game::sound_manage1;
    water = game::sound_manage2;
    ASSERT_EQ(audio().effectState(birds), EffectState::Playing);
  }
  std::vector<game::ExitPopup*> popups() {
    std::vector<game::ExitPopup*> found;
    for (const auto& child : view().getChildren()) {
      if (auto* popup = dynamic_cast<game::ExitPopup*>(child.get())) {
        found.push_back(popup);
      }
    }
    return found;
  }
  unsigned birds = 0, water = 0;
};

TEST_F(KayakExit, HomeButtonStopsTheAmbienceAndOpensThePopupOverTheRace) {
  audio().clearLog();
  tap(kHome.x, kHome.y);
  const auto& log = audio().log();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0].op, "stopEffect");
  EXPECT_EQ(log[0].handle, water);
  EXPECT_EQ(log[1].op, "stopEffect");
  EXPECT_EQ(log[1].handle, birds);
  EXPECT_EQ(log[2].file, "142.mp3");
  EXPECT_EQ(audio().effectState(birds), EffectState::Stopped);
  EXPECT_EQ(audio().effectState(water), EffectState::Stopped);

  ASSERT_EQ(popups().size(), 1u);
  EXPECT_EQ(popups()[0]->getLocalZOrder(), 1000);
  EXPECT_EQ(popups()[0]->getGlobalZOrder(), 1000);
  EXPECT_EQ(game::open_check, 1);
  EXPECT_TRUE(director().isPaused());

  // After No the race goes on, but the ambience stays silent.
  tap(kNo.x, kNo.y);
  EXPECT_FALSE(director().isPaused());
  advance(2);
  EXPECT_EQ(audio().effectState(birds), EffectState::Stopped);
  EXPECT_EQ(audio().effectState(water), EffectState::Stopped);
}

TEST_F(KayakExit, HomeButtonStopsTheAmbienceEvenWhileAPopupIsOpen) {
  game::open_check = 1;  // as while another popup is open
  tap(kHome.x, kHome.y);
  EXPECT_EQ(audio().effectState(birds), EffectState::Stopped);
  EXPECT_EQ(audio().effectState(water), EffectState::Stopped);
  EXPECT_EQ(plays("142.mp3"), 1);
  EXPECT_TRUE(popups().empty());
  EXPECT_FALSE(director().isPaused());
}

TEST_F(KayakExit, TheCelebrationDrawsAboveTheBackKeyPopupAndBelowTheHomeButtonOne) {
  eng::Node* celebration = findByImage("Tozzle_Fullscreen.plist");
  celebration->setVisible(true);  // as while it plays
  keyRelease();
  for (const auto& part : popups().back()->getChildren())
    EXPECT_LT(drawnAt(part.get()), drawnAt(celebration)) << "back key: " << part->assetName();
  tap(kNo.x, kNo.y);
  tap(kHome.x, kHome.y);
  ASSERT_EQ(popups().size(), 2u);
  for (const auto& part : popups().back()->getChildren())
    EXPECT_GT(drawnAt(part.get()), drawnAt(celebration)) << "Home button: " << part->assetName();
}

TEST_F(KayakExit, BackKeyOnlyPausesTheAmbienceAndOpensOnePopup) {
  keyRelease();
  EXPECT_EQ(audio().effectState(birds), EffectState::Paused);
  EXPECT_EQ(audio().effectState(water), EffectState::Paused);
  ASSERT_EQ(popups().size(), 1u);
  EXPECT_EQ(popups()[0]->getLocalZOrder(), 100);
  EXPECT_TRUE(director().isPaused());

  keyRelease();
  EXPECT_EQ(popups().size(), 1u);

  tap(kNo.x, kNo.y);
  EXPECT_EQ(audio().effectState(birds), EffectState::Playing);
  EXPECT_EQ(audio().effectState(water), EffectState::Playing);
}

TEST_F(KayakExit, NoResumesTheRaceExactlyWhereItStood) {
  eng::Node* c1 = can(0);
  const eng::Vec2 canBefore = c1->getPosition();
  const float tileBefore = tile(0)->getPositionX();
  const float percentBefore = fuelBar()->getPercentage();
  const bool girlShown = girl()->isVisible();

  keyRelease();
  advance(3);
  EXPECT_EQ(c1->getPosition(), canBefore);
  EXPECT_EQ(tile(0)->getPositionX(), tileBefore);
  EXPECT_EQ(girl()->isVisible(), girlShown);

  tap(kNo.x, kNo.y);
  EXPECT_EQ(game::open_check, 0);
  advance(0.5);
  EXPECT_NEAR(c1->getPositionX(), canBefore.x - 0.5f * kCourseSpeed, 0.01f);
  EXPECT_FLOAT_EQ(fuelBar()->getPercentage(), percentBefore);
  // Both river steps ran five times in the half second: 5 x 20 + 5 x 30.
  EXPECT_FLOAT_EQ(tile(0)->getPositionX(), tileBefore - 250);

  // And a fresh popup can be opened again.
  keyRelease();
  EXPECT_EQ(popups().size(), 2u);
  EXPECT_EQ(game::open_check, 1);
}

TEST_F(KayakRace, ExitPopupOpensDuringTheIntroAndTheCountdownWaitsForIt) {
  advanceTo(3);
  keyRelease();
  advance(10);
  EXPECT_EQ(plays("Three.mp3"), 0);
  tap(kNo.x, kNo.y);
  advance(3.67 - 0.05);
  EXPECT_EQ(plays("Three.mp3"), 0);
  advance(0.1);
  EXPECT_EQ(plays("Three.mp3"), 1);
}

}  // namespace
}  // namespace test
