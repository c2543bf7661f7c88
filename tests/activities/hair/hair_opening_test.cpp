// The hair styling scene as it opens: the bin slides in, only leaf L6
// pulses, the hint hand shows L6 going to the bin, no tool and no bar is on
// screen; the activity select and the interlude open it, and the scenario
// runner knows it by name.
#include <gtest/gtest.h>

#include "engine/core/draw_list.h"
#include "game/game_entry.h"
#include "screens/activity_select.h"
#include "screens/interlude.h"
#include "tests/activities/hair/hair_styling_fixture.h"

namespace test {
namespace {

TEST_F(HairStyling, OnlyLeafL6PulsesAfterOneSecond) {
  // Checked on both sides of the 1 s mark, at 0.9 s and at 1.2 s, so a pulse that begins too early
  // fails as well as one that never begins.
  advance(0.9);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(leaf(n)->getNumberOfRunningActions(), 0) << "L" << n;
  advance(0.3);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(leaf(n)->getNumberOfRunningActions(), 0) << "L" << n;
  EXPECT_EQ(leaf(6)->getNumberOfRunningActions(), 1);
  // Now 1.6 s in, so the pulse has had about 0.6 s to grow the leaf past 1.05.
  advance(0.4);
  EXPECT_GT(leaf(6)->getScale(), 1.05f) << "pulsing up to 1.2";
}

TEST_F(HairStyling, HintHandShowsL6GoingToTheBinForEver) {
  const Vec2 start = hintHand()->getPosition();
  EXPECT_NEAR(start.x, 666.75f, 0.01f);
  EXPECT_FALSE(hintHand()->isVisible());
  EXPECT_EQ(hintHand()->getRotation(), 30);
  EXPECT_EQ(hintHand()->getLocalZOrder(), 20);
  const double t0 = now();
  // One whole round of the hint: the wait, the glide and the return to L6.
  constexpr double kLoop = 2.01;
  for (int loop = 0; loop < 3; ++loop) {
    const double begins = t0 + kLoop * loop;
    advanceTo(begins + 0.5);
    EXPECT_FALSE(hintHand()->isVisible()) << "waits 1 s, loop " << loop;
    advanceTo(begins + 1.5);
    EXPECT_TRUE(hintHand()->isVisible()) << "glides to the bin, loop " << loop;
    // 2.3 s is already 0.29 s into the next round, when the hand is hidden at L6 again. The next
    // pass of this loop first looks at 2.01 + 0.5 = 2.51 s, so the clock still only moves forward.
    advanceTo(begins + 2.3);
    EXPECT_FALSE(hintHand()->isVisible());
    EXPECT_NEAR(hintHand()->getPositionX(), start.x, 0.5f) << "back at L6, loop " << loop;
  }
  EXPECT_NEAR(hintHand()->getPositionY(), start.y, 0.5f);
}

TEST_F(HairStyling, NoToolOnScreenAndTheBarsWaitOffScreen) {
  advance(2);
  // Seven pictures for six tools, because the spray has two frames, numbers 2 and 3.
  for (int n = 1; n <= 7; ++n) EXPECT_FALSE(onScreen(tool(n))) << "tool " << n;
  for (int n = 1; n <= 5; ++n) {
    // The right edge lies left of x = 0, so no part of the frame shows.
    EXPECT_LT(barFrame(n)->getBoundingBox().maxX(), 0) << "frame P" << n;
    EXPECT_EQ(bar(n)->getPercentage(), 0) << "an empty fill draws nothing";
  }
  EXPECT_FALSE(onScreen(nextButton()));
  EXPECT_NEAR(findByImage("Dust_Bin_Back_111.png")->getPositionX(), 891.38f, 0.01f);
  EXPECT_NEAR(findByImage("Dust_Bin_Back_112.png")->getPositionX(), 891.38f, 0.01f);
  // The tolerance lets the sound start in the first frames, up to 0.03 s after the scene opens.
  EXPECT_NEAR(firstSoundTime("playEffect", "tool_aayu.mp3"), 0.01, 0.02);
}

TEST_F(HairStyling, BubblesCapeAndLayersStartUnseen) {
  ASSERT_EQ(bubbles().size(), 24u);
  for (eng::Node* b : bubbles()) EXPECT_EQ(b->getScale(), 0);
  EXPECT_EQ(findByImage("Layer-691.png")->getScale(), 0);
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(style(n)->getOpacity(), 0) << "S" << n;
  EXPECT_EQ(hairLayer(4)->getOpacity(), 0);
  EXPECT_EQ(wetHair()->getOpacity(), 0);
  EXPECT_EQ(faceDirt()->getOpacity(), 255);
  EXPECT_EQ(leaf(5)->getScale(), 2) << "L5 is twice the size";
}

// The star burst and the celebration shown, as while they play, to read
// where they come in the drawing.
class HairDrawOrder : public HairStyling {
 protected:
  // Both effects start hidden, so they are shown by hand here instead of playing the scene to the
  // point where they appear. Their global z order of 1 is what the tests below depend on.
  void SetUp() override {
    HairStyling::SetUp();
    for (const char* effect : {"bigstar.plist", "Tozzle_Fullscreen.plist"}) {
      eng::Node* node = findByImage(effect);
      ASSERT_NE(node, nullptr) << effect;
      EXPECT_FALSE(node->isVisible());
      EXPECT_EQ(node->getGlobalZOrder(), 1) << effect;
      node->setVisible(true);  // as while they play
      effects.push_back(node);
    }
  }
  // The popup's background and its four buttons.
  std::vector<eng::Node*> popupParts() {
    // Looked up afresh on each call, so the popup has to be open before this is used.
    std::vector<eng::Node*> parts;
    for (const char* image :
         {"exit_popup_bg.png", "exit_popup_panel.png", "YES.png", "NO.png", "MORE.png"})
      parts.push_back(findByImage(image));
    return parts;
  }
  // Plain pointers to nodes of the running scene, valid only while that scene lives.
  std::vector<eng::Node*> effects;
};

TEST_F(HairDrawOrder, StarBurstAndCelebrationDrawAboveTheSceneAndTheBackKeyPopup) {
  keyRelease();
  ASSERT_NE(findByImage("exit_popup_bg.png"), nullptr);
  const auto list = eng::buildDrawList(*director().getRunningScene());
  for (eng::Node* effect : effects) {
    for (const eng::DrawItem& item : list) {
      // Leaves out the effects themselves, whose order is 1. What remains is drawn at order 0, the
      // popup opened by the back key included.
      if (item.node->getGlobalZOrder() != 0) continue;
      EXPECT_LT(drawnAt(item.node), drawnAt(effect)) << item.node->assetName();
    }
  }
}

TEST_F(HairDrawOrder, HomeButtonPopupDrawsAboveTheStarBurst) {
  tap(66.73f, 677.62f);
  eng::Node* popupLayer = findByImage("exit_popup_bg.png")->getParent();
  // The Home button's popup gets a layer at 1000, above the effects' 1, whereas the one opened by
  // the back key stays beneath them.
  EXPECT_EQ(popupLayer->getGlobalZOrder(), 1000);
  EXPECT_EQ(plays("142.mp3"), 1);
  for (eng::Node* effect : effects)
    for (eng::Node* part : popupParts()) EXPECT_LT(drawnAt(effect), drawnAt(part));
}

// Built on GameFixture and not on HairStyling, whose setup would open the scene before a route had
// the chance to.
class HairRoutes : public GameFixture {};

TEST_F(HairRoutes, TheSecondPictureOfTheActivitySelectOpensIt) {
  run(game::createScene<game::ActivitySelect>());
  advance(1);
  tap(451.6f, 442.8f);
  frames(2);
  EXPECT_EQ(runningClassName(), "Hair_Styling_View");
}

TEST_F(HairRoutes, TheInterludeOpensItForLevelCount2) {
  // Set before the interlude is built, since it decides which activity follows.
  game::level_count = 2;
  run(game::Interlude::scene());
  // Stops as soon as the scene appears and gives up after 60 * 20 = 1200 frames, so a route that
  // never arrives fails at the check below instead of hanging.
  for (int i = 0; i < 60 * 20 && runningClassName() != "Hair_Styling_View"; ++i) frames(1);
  EXPECT_EQ(runningClassName(), "Hair_Styling_View");
}

TEST_F(HairRoutes, TheRunnerOpensItByName) {
  // The scene is only built, not run, so its name is read from the object and not from the
  // director.
  auto scene = game::createSceneByName("Hair_Styling_View");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(game::sceneClassName(*scene), "Hair_Styling_View");
}

}  // namespace
}  // namespace test
