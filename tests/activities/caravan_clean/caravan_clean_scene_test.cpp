// The caravan cleaning as built: its rows in order and in place, the build
// step's side effects, the opening (dustbin, hint hand, pulsing food) and the
// routes that open it.
#include <gtest/gtest.h>

#include <cmath>

#include "app/game_state.h"
#include "bridge/reward_listener.h"
#include "game/game_entry.h"
#include "screens/activity_select.h"
#include "screens/exit_popup.h"
#include "screens/interlude.h"
#include "tests/activities/caravan_clean/caravan_clean_fixture.h"

namespace test {
namespace {

// Checks the scene as it stands right after its build, through the first seconds of play, and from
// the routes that lead to it. The fixture builds a fresh scene for a test and runs it headless;
// the tests then move the clock with advance and advanceTo and read nodes, slot states and the
// sound log. A table of rows holds the expected children in order, and findByImage reaches the
// same nodes by picture. The route tests at the end put another scene in place of the fixture's,
// or build one without running it.
struct Row {
  const char* image;
  // Counts from 0 among the nodes that share a picture: the four Progress_Bar_0151.png rows are 0
  // to 3.
  int nth;
  float x, y;
  float sx, sy;
  float rotation;
  // The node's own flag, not whether it can be seen: the scrubber picture is visible here but
  // waits at x 1300, right of the 1024 wide screen.
  bool visible;
};

// Every row as the scene stands right after its build.
constexpr Row kRows[] = {
    {"Camp_House_Clean_Bg.png", 0, 512, 384, 1, 1, 0, true},
    {"Carpet.png", 0, 505.01f, 55.54f, 1, 1, 0, true},
    {"Camp_House_Dirt_01.png", 0, 861.43f, 115.44f, 1, 1, 0, true},
    {"Camp_House_Dirt_02.png", 0, 440.12f, 115.44f, 1, 1, 0, true},
    {"Camp_House_Dirt_03.png", 0, 788.55f, 212.28f, 1, 1, 0, true},
    {"Camp_House_Dirt_04.png", 0, 228.47f, 173.35f, 1, 1, 0, true},
    {"Camp_House_Dirt_05.png", 0, 521.98f, 55.54f, 1, 1, 0, true},
    {"Camp_House_Dirt_06.png", 0, 533.97f, 244.23f, 0.6f, 0.6f, 0, true},
    {"Camp_House_Dirt_07.png", 0, 996.20f, 222.27f, 1, 1, 0, true},
    {"Camp_House_Dirt_08.png", 0, 755.60f, 565.70f, 1, 1, 0, true},
    {"Camp_House_Dirt_09.png", 0, 296.36f, 585.67f, 1, 1, 0, true},
    {"Camp_House_Dirt_010.png", 0, 306.34f, 208.29f, 1, 1, 0, true},
    {"Camp_House_Dirt_011.png", 0, 722.65f, 217.27f, 1, 1, 0, true},
    {"Camp_House_Dirt_012.png", 0, 529.97f, 262.20f, 1, 1, 0, true},
    {"Sofa.png", 0, 551.94f, 353.05f, 1, 1, 0, true},
    {"Table_Carvan.png", 0, 512, 106.46f, 1, 1, 0, true},
    {"Bag_Up_Part.png", 0, -300, 177.34f, 1, 1, 0, true},
    {"Item_11.png", 0, 542.95f, 375.02f, 1, 1, 0, true},
    {"Item_12.png", 0, 508.01f, 464.87f, 1, 1, 0, true},
    {"Item_13.png", 0, 419.15f, 224.27f, 1, 1, 0, true},
    {"Item_14.png", 0, 902.36f, 174.35f, 1, 1, 0, true},
    {"Bag_Down_Part.png", 0, -300, 100.47f, 1, 1, 0, true},
    {"Toy_Box_Back.png", 0, -300, 171.35f, 1.3f, 1.3f, 0, true},
    {"Item_001.png", 0, 929.31f, 78.50f, 1, 1, 0, true},
    {"Item_002.png", 0, 380.22f, 465.87f, 1, 1, 0, true},
    {"Item_003.png", 0, 664.75f, 392.99f, 1, 1, 0, true},
    {"Item_004.png", 0, 339.29f, 153.38f, 1, 1, 0, true},
    {"Item_005.png", 0, 302.35f, 282.17f, 1, 1, 0, true},
    {"Toy_Box_Front.png", 0, -300, 114.44f, 1.3f, 1.3f, 0, true},
    {"Dust_Up_Part.png", 0, -200, 198.31f, 1, 1, 0, true},
    {"Item_01.png", 0, 634.80f, 232.25f, 1, 1, 0, true},
    {"Item_02.png", 0, 745.62f, 223.26f, 1, 1, 0, true},
    {"Item_03.png", 0, 639.79f, 150.38f, 1, 1, 0, true},
    {"Item_04.png", 0, 257.42f, 223.26f, 1, 1, 0, true},
    {"Item_05.png", 0, 545.95f, 253.22f, 1, 1, 0, true},
    {"Item_06.png", 0, 423.15f, 365.03f, 1, 1, 0, true},
    {"Dust_Bin.png", 0, -200, 100.47f, 1, 1, 0, true},
    {"SPRAY.plist", 0, 109.66f, 214.28f, 1, 1, 10, false},
    {"Mop_Use_01.png", 0, 1300, 213.28f, 1, 1, 0, true},
    {"Mop_Use_02.png", 0, 1500, 174.35f, 0.8f, 0.8f, 0, true},
    {"Mop_Use_03.png", 0, -200, 298.14f, 1, 1, 0, true},
    {"Mop_Use_04.png", 0, -200, 298.14f, 1, 1, 0, false},
    {"Mop_Use_05.png", 0, -200, 298.14f, 1, 1, 0, true},
    {"Pointer_01.png", 0, 445.11f, 343.07f, 1, 1, 0, true},
    {"Arrow.png", 0, 853.44f, 256.21f, 1, 1, 0, false},
    {"Arrow.png", 1, 242.44f, 260.20f, 1, 1, -80, false},
    {"Arrow.png", 2, 591.87f, 297.14f, 1, 1, -30, false},
    {"Arrow.png", 3, 365.24f, 163.36f, 1, 1, -95, false},
    {"Arrow.png", 4, 198.52f, 217.27f, 1, 1, -80, false},
    {"Arrow.png", 5, 393.20f, 83.49f, 1, 1, -95, false},
    {"Arrow.png", 6, 530.97f, 297.14f, 1, 1, -30, false},
    {"Arrow.png", 7, 987.22f, 151.38f, 1, 1, 15, false},
    {"Arrow.png", 8, 853.44f, 255.21f, 1, 1, 0, false},
    {"Arrow.png", 9, 930.31f, 291.15f, 1, 1, -95, false},
    {"Arrow.png", 10, 817.50f, 602.64f, 1, 1, 20, false},
    {"Arrow.png", 11, 390.20f, 610.63f, 1, 1, 20, false},
    {"Arrow.png", 12, 987.22f, 151.38f, 1, 1, 15, false},
    {"Arrow.png", 13, 853.44f, 255.21f, 1, 1, 0, false},
    {"Arrow.png", 14, 930.31f, 291.15f, 1, 1, -95, false},
    {"Arrow.png", 15, 817.50f, 602.64f, 1, 1, 20, false},
    {"Arrow.png", 16, 390.20f, 610.63f, 1, 1, 20, false},
    {"Progress_Bar_02514.png", 0, -200, 384.95f, 1, 1, 0, true},
    {"Progress_Bar_0151.png", 0, 59, 384.95f, 1, 1, 0, true},
    {"Progress_Bar_0151.png", 1, 59, 384.95f, 1, 1, 0, true},
    {"Progress_Bar_0151.png", 2, 59, 384.95f, 1, 1, 0, true},
    {"Progress_Bar_0151.png", 3, 59, 384.95f, 1, 1, 0, true},
    {"Icon-40.png", 0, 1500, 84.49f, 1.2f, 0.425f, 25, false},
    {"Icon-40.png", 1, 1500, 84.49f, 1.125f, 0.425f, 32, false},
    {"Icon-40.png", 2, 1500, 84.49f, 0.6f, 0.35f, 0, false},
    {"Icon-80.png", 0, 1500, 84.49f, 0.4f, 0.4f, 0, false},
    {"Tozzle_Fullscreen.plist", 0, 512, 384, 1, 1, 0, false},
    {"Level_Screen_Button.png", 0, 66.73f, 677.62f, 1, 1, 0, true},
};

TEST_F(CaravanClean, EveryRowIsAddedInTableOrderWhereTheTablePutsIt) {
  const auto& children = view().getChildren();
  // Stops the test on a missing or extra node, since the loop below indexes the children by row
  // number.
  ASSERT_EQ(children.size(), std::size(kRows));
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    SCOPED_TRACE(std::string(row.image) + " #" + std::to_string(row.nth));
    // Checks the order by position in the list; the lookup that follows finds the node by picture
    // and copy number, so a swapped pair of rows shows up here.
    EXPECT_EQ(children[i]->assetName(), row.image) << "row " << i + 1;
    eng::Node* node = findByImage(row.image, row.nth);
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(node->getPositionX(), row.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), row.y, 0.01f);
    EXPECT_FLOAT_EQ(node->getScaleX(), row.sx);
    EXPECT_FLOAT_EQ(node->getScaleY(), row.sy);
    EXPECT_FLOAT_EQ(node->getRotation(), row.rotation);
    EXPECT_EQ(node->isVisible(), row.visible);
    EXPECT_EQ(node->getOpacity(), 255);
    // With all local z orders equal, the order of the children decides what covers what, so moving
    // a row changes the picture on screen.
    EXPECT_EQ(node->getLocalZOrder(), 0);
  }
}

TEST_F(CaravanClean, FillsGrowFromTheBottomUpAndStartEmpty) {
  for (int t = 0; t < 4; ++t) {
    // The four fills share one picture, so the tool's number is also the copy number: scrubber 0,
    // vacuum 1, spray 2, towel 3.
    eng::ProgressBar* bar = fill(static_cast<Tool>(t));
    EXPECT_EQ(bar->getPercentage(), 0);
    EXPECT_EQ(bar->getMidpoint(), (eng::Vec2{1, 0}));
    // A rate of 0 across keeps the full width and 1 upwards scales the height from the midpoint's
    // y of 0; at 50 percent the lower half would show.
    EXPECT_EQ(bar->getBarChangeRate(), (eng::Vec2{0, 1}));
  }
  // The celebration has local z order 0 like the other rows, so its global order is what lifts it
  // above them.
  EXPECT_EQ(findByImage("Tozzle_Fullscreen.plist")->getGlobalZOrder(), 1);
}

TEST_F(CaravanClean, BuildFitsTheBannerEmptiesTheListenerSlotAndPreloadsTheSuccessSound) {
  // The anchor is the middle of the bottom edge, so scaling the layer leaves that edge where it
  // is.
  EXPECT_EQ(view().getAnchorPoint(), (eng::Vec2{0.5f, 0}));
  EXPECT_TRUE(view().isKeypadEnabled());
  EXPECT_EQ(bridge::quabbitoneRewardListener, nullptr);
  EXPECT_GE(firstSoundTime("preloadEffect", "fix_success.mp3"), 0);
  // The phases share these six slots, and food, which comes first, uses all of them.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(slots()[i], Slot::FoodWaiting);
}

TEST_F(CaravanClean, TheToolSoundPlaysOnceRightAfterTheBuild) {
  advance(0.5);
  const auto times = soundTimes("tool_aayu.mp3");
  ASSERT_EQ(times.size(), 1u);
  // The sound is due at 0.01 s but can start only on a frame, so it may be up to 1/60 s late; the
  // tiny extra absorbs rounding.
  EXPECT_NEAR(times[0], 0.01, 1.0 / 60 + 1e-6);
}

TEST_F(CaravanClean, TheDustbinSlidesInFromTheLeftOverOneSecond) {
  eng::Node* back = findByImage("Dust_Up_Part.png");
  eng::Node* front = findByImage("Dust_Bin.png");
  advanceTo(0.8);
  // Back-out easing runs past the place before it settles.
  EXPECT_GT(front->getPositionX(), 109.66f);
  // The slide ends at 1 s; 0.02 s more is longer than a frame, so its last step has been applied.
  advanceTo(1.02);
  EXPECT_NEAR(back->getPositionX(), 109.66f, 0.01f);
  EXPECT_NEAR(front->getPositionX(), 109.66f, 0.01f);
  EXPECT_NEAR(back->getPositionY(), 198.31f, 0.01f);
  EXPECT_NEAR(front->getPositionY(), 100.47f, 0.01f);
}

struct HintMoment {
  double t;
  bool visible;
  // An x of 0 marks a moment at which the position is not checked.
  float x, y;
};

TEST_F(CaravanClean, TheHintHandShowsFoodGoingIntoTheBinThreeTimesThenStaysHidden) {
  // Pass 1: shown at 1 s, at the bin at 3.2 s, hidden from 3.4 s, home at 3.9 s.
  // Pass 2 the same from 3.9 s; pass 3 glides for 3 s and ends at 10.7 s.
  constexpr HintMoment kMoments[] = {
      {0.5, true, 445.11f, 343.07f},  {1.1, true, 445.11f, 343.07f},
      {3.25, true, 122.64f, 162.36f}, {3.45, false, 0, 0},
      {3.95, true, 445.11f, 343.07f}, {6.15, true, 122.64f, 162.36f},
      {6.85, true, 445.11f, 343.07f}, {10.05, true, 122.64f, 162.36f},
      {10.35, false, 0, 0},           {10.85, false, 445.11f, 343.07f},
      {14, false, 445.11f, 343.07f},
  };
  // The moments must stand in rising order, as the clock only runs forward. Pass 2 repeats pass 1
  // after 2.9 s: at the bin at 3.25 and at 6.15, home at 3.95 and at 6.85.
  for (const HintMoment& m : kMoments) {
    SCOPED_TRACE(m.t);
    advanceTo(m.t);
    EXPECT_EQ(hint()->isVisible(), m.visible);
    if (m.x == 0) continue;
    EXPECT_NEAR(hint()->getPositionX(), m.x, 0.05f);
    EXPECT_NEAR(hint()->getPositionY(), m.y, 0.05f);
  }
  // The passes are a finite sequence, so nothing may be left running once the third is over.
  EXPECT_EQ(hint()->getNumberOfRunningActions(), 0);
}

TEST_F(CaravanClean, FoodPulsesAfterOneSecondAndNothingElseDoes) {
  // Just before the pulse starts at 1 s, when the scale must still be untouched.
  advanceTo(0.95);
  for (int k = 1; k <= 6; ++k) EXPECT_FLOAT_EQ(food(k)->getScale(), 1);
  advanceTo(1.5);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_GT(food(k)->getScale(), 1.05f) << k;
    // One action means one pulse; a second start on top of the first would count 2.
    EXPECT_EQ(food(k)->getNumberOfRunningActions(), 1) << k;
  }
  for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(toy(k)->getScale(), 1);
  for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(cloth(k)->getScale(), 1);
}

TEST_F(CaravanClean, InTheFoodPhaseOnlyFoodCanBeTaken) {
  advanceTo(1.5);
  // Nothing of a later phase is on screen.
  for (const char* image : {"Toy_Box_Back.png", "Toy_Box_Front.png", "Bag_Up_Part.png",
                            "Bag_Down_Part.png", "Progress_Bar_02514.png"}) {
    const eng::Rect box = findByImage(image)->getBoundingBox();
    // The whole box must lie left of 0 or right of 1024, so not even an edge may peek in.
    EXPECT_TRUE(box.maxX() < 0 || box.minX() > 1024) << image;
  }
  for (int t = 0; t < 4; ++t) {
    const eng::Rect box = tool(static_cast<Tool>(t))->getBoundingBox();
    EXPECT_TRUE(box.maxX() < 0 || box.minX() > 1024) << t;
  }
  // Toys and clothes stay where they are when touched and dragged.
  for (eng::Node* item : {toy(1), toy(3), cloth(2), cloth(4)}) {
    const eng::Vec2 at = item->getPosition();
    down(at.x, at.y);
    move(at.x + 100, at.y + 50);
    up(at.x + 100, at.y + 50);
    EXPECT_EQ(item->getPosition(), at);
  }
  // The tool sound from the build is in the log too, so it is taken off the count: with nothing
  // else played, 1 - 1 = 0.
  EXPECT_EQ(calls("playEffect") - plays("tool_aayu.mp3"), 0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(slots()[i], Slot::FoodWaiting);
}

// Counts the layer's direct children that are exit popups at exactly z order `z`. The cast gives
// null for other nodes, which ends the test before their order is read.
int popups(eng::Node& layer, int z) {
  int n = 0;
  for (const auto& child : layer.getChildren())
    if (dynamic_cast<game::ExitPopup*>(child.get()) && child->getLocalZOrder() == z) ++n;
  return n;
}

TEST_F(CaravanClean, TheBackKeyOpensOnePopupAndFreezesTheScene) {
  advanceTo(1.5);
  keyRelease();
  // The second release arrives with the popup already open and must add neither a popup nor
  // another pause call.
  keyRelease();
  EXPECT_EQ(popups(view(), 100), 1);
  EXPECT_TRUE(director().isPaused());
  EXPECT_EQ(calls("pauseAllEffects"), 1);
  EXPECT_EQ(calls("pauseMusic"), 1);
  // Frozen: the hint hand stands where it was.
  const eng::Vec2 at = hint()->getPosition();
  // In a running scene the hand travels to the bin between 1.1 and 3.25 s, so a second that was
  // not frozen would show as a change of place.
  advance(1);
  expectAt(hint(), at);
}

TEST_F(CaravanClean, TheHomeButtonOpensThePopupOnTop) {
  advanceTo(1.5);
  tap(66.73f, 677.62f);
  EXPECT_EQ(plays("142.mp3"), 1);
  // The button puts its popup at 1000, while the back key uses 100.
  EXPECT_EQ(popups(view(), 1000), 1);
  EXPECT_TRUE(director().isPaused());
}

TEST_F(CaravanClean, ThePictureOfTheFifthActivityOpensIt) {
  run(game::createScene<game::ActivitySelect>());
  frames(1);
  down(726.54f, 127.2f);
  up(726.54f, 127.2f);
  // The scene change needs a frame to go through before the running class is read.
  frames(1);
  EXPECT_EQ(runningClassName(), "Caravan_Clean_View");
}

TEST_F(CaravanClean, TheInterludeOpensItForLevelFive) {
  // The interlude picks the activity from this global, so it is set before the interlude is built.
  game::level_count = 5;
  run(game::Interlude::scene());
  advance(7.2);
  EXPECT_EQ(runningClassName(), "Caravan_Clean_View");
  EXPECT_EQ(game::level_count, 5);
}

TEST_F(CaravanClean, TheScenarioRunnerOpensItByName) {
  auto scene = game::createSceneByName("Caravan_Clean_View");
  // The scene is built but not run, so its name is read from the scene itself and not from the
  // running one.
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(game::sceneClassName(*scene), "Caravan_Clean_View");
}

}  // namespace
}  // namespace test
