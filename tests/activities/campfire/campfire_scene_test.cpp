// The camp fire as it is built: every sprite in order with its place and
// settings, and the opening (the gathering hint hand, the voice, the pulses).
#include <gtest/gtest.h>

#include <string>

#include "bridge/reward_listener.h"
#include "tests/activities/campfire/campfire_fixture.h"

namespace test {
namespace {

// Expected settings of one child of the layer. The defaults let a row state just what differs, but
// the values are positional: the rake's row has to spell out everything from visible to gz to
// reach its anchor. One scale stands for both axes.
struct Row {
  const char* image;
  eng::Vec2 at;
  bool visible = true;
  float scale = 1;
  float rotation = 0;
  int z = 0;
  float gz = 0;
  eng::Vec2 anchor{0.5f, 0.5f};
  int opacity = 255;
};

// The layer's children in the order they are made (the laid sticks and the
// fixed fire stick sort after them by their z-orders).
const Row kRows[] = {
    {"Camp_Fire_Bg.png", {512, 384}},
    {"campfire_view_small_soil.png", {158.58f, 121.43f}},
    {"campfire_view_carecter_1.png", {-300, 129.09f}, true, 0.85f},
    {"campfire_view_carecter_2.png", {-300, 129.09f}, true, 0.85f},
    {"campfire_view_carecter_3.png", {1400, 226.10f}, true, 0.85f},
    {"campfire_view_carecter_4.png", {1400, 226.10f}, true, 0.85f},
    {"campfire_view_brunches_11.png", {310.33f, 291.15f}},
    {"campfire_view_brunches_12.png", {464.08f, 165.36f}},
    {"campfire_view_brunches_13.png", {807.52f, 288.16f}},
    {"campfire_view_brunches_14.png", {775.57f, 150.38f}},
    {"campfire_view_brunches_15.png", {580.89f, 368.03f}},
    {"Stone_011.png", {224.47f, 240.24f}},
    {"Stone_012.png", {741.62f, 407.96f}},
    {"Stone_013.png", {457.09f, 386.00f}},
    {"Stone_014.png", {931.31f, 219.27f}},
    {"Stone_015.png", {825.49f, 80.50f}},
    {"campfire_view_soil_2.png", {555.93f, 184.33f}, true, 1, 0, 0, 0, {0.5f, 0.5f}, 0},
    {"Rake_Use.png", {-500, 434.92f}, true, 1, 0, 0, 0, {0.4f, 0.5f}},
    {"campfire_view_fire_animation_branch_2.png", {-500, 42.56f}, true, 1, 0, 0, 2, {0.1f, 0.2f}},
    {"campfire_view_fire_animation_fire_progress_bar_up.png", {-200, 368}},
    {"campfire_view_fire_animation_fire_progress_bar.png", {50.76f, 368}},
    {"Icon-29.png", {2000, 2000}, false},
    {"FireStick_Default.png", {555.93f, 252.22f}, false, 0.3f, 30},
    {"dirtDust.plist", {549.94f, 177.34f}, false, 1, 0, 0, 1},
    {"Tozzle_Fullscreen.plist", {512, 384}, false, 1, 0, 0, 1},
    {"handTap.png", {314.33f, 249.22f}, true, 0.6f, 0, 0, 2},
    {"handTap.png", {472.07f, 269.19f}, false, 0.6f, 160, 0, 2},
    {"handTap.png", {133.62f, 99.47f}, false, 0.6f, 0, 0, 2},
    {"handTap.png", {188.53f, 214.28f}, false, 0.6f, 0, 0, 2},
    {"handTap.png", {490.04f, 73.51f}, false, 0.6f, 160, 0, 2},
    {"Level_Screen_Button.png", {66.733757f, 677.616028f}},
    {"campfire_view_brunches_5.png", {538.96f, 248.22f}, false, 1, 0, 1},
    {"campfire_view_brunches_4.png", {550.94f, 225.26f}, false, 1, 0, 2},
    {"campfire_view_brunches_1.png", {550.94f, 239.24f}, false, 1, 0, 3},
    {"campfire_view_brunches_2.png", {553.93f, 238.24f}, false, 1, 0, 4},
    {"campfire_view_brunches_3.png", {562.92f, 230.25f}, false, 1, 0, 5},
    {"campfire_view_fire_animation_branch_1.png", {-500, 251.22f}, true, 1, 30, 6},
};

TEST_F(CampFire, EverySpriteIsMadeInOrderWithItsPlaceAndSettings) {
  const auto& children = view().getChildren();
  // Has to stop the test on a mismatch, because the loop uses the children's index to read kRows
  // and would run past its end if there were more children than rows.
  ASSERT_EQ(children.size(), std::size(kRows));
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Row& row = kRows[i];
    const eng::Node& node = *children[i];
    SCOPED_TRACE(testing::Message() << i << " " << row.image);
    EXPECT_EQ(node.assetName(), row.image);
    // Compared exactly, without the fixture's at() helper, since nothing has moved the nodes yet.
    EXPECT_EQ(node.getPosition(), row.at);
    EXPECT_EQ(node.isVisible(), row.visible);
    EXPECT_FLOAT_EQ(node.getScaleX(), row.scale);
    EXPECT_FLOAT_EQ(node.getScaleY(), row.scale);
    EXPECT_FLOAT_EQ(node.getRotation(), row.rotation);
    EXPECT_EQ(node.getLocalZOrder(), row.z);
    EXPECT_FLOAT_EQ(node.getGlobalZOrder(), row.gz);
    EXPECT_EQ(node.getAnchorPoint(), row.anchor);
    EXPECT_EQ(node.getOpacity(), row.opacity);
  }
  // The bar's own settings have no column in Row, so they are checked apart from the table.
  eng::ProgressBar* bar = fireBar();
  EXPECT_EQ(bar->getMidpoint(), eng::Vec2(1, 0));
  EXPECT_EQ(bar->getBarChangeRate(), eng::Vec2(0, 1));
  EXPECT_EQ(bar->getPercentage(), 0);
}

// Does nothing when called; the test needs its address alone, as a non-null value for the global
// pointer.
class NoListener : public bridge::QuabbitoneRewardListener {
  void onRewardAdLoaded() override {}
  void onRewardAdFailedToLoad() override {}
  void onUserEarnedReward() override {}
};

TEST_F(CampFire, BuildFitsUnderTheBannerAndDropsTheRewardListener) {
  NoListener listener;
  // The global now points at a local object, so it must be null again before this test returns.
  // Building the scene is expected to do that.
  bridge::quabbitoneRewardListener = &listener;
  game::Device_Resosultion_Height = 768;
  // The height and the banner's answer have to be in place before the scene is built, because its
  // vertical scale comes from them: 1 - 96 / 768 = 0.875.
  host().setAnswer("bannerHeight", "96");
  auto scene = game::CampFire::createScene();
  EXPECT_EQ(bridge::quabbitoneRewardListener, nullptr);
  EXPECT_FLOAT_EQ(scene->getChildren().front()->getScaleY(), 1 - 96.0f / 768);
  EXPECT_EQ(game::level_count, 0) << "the camp fire leaves level_count alone";
}

TEST_F(CampFire, TheGatheringHandMakesEightPassesAndEndsHidden) {
  eng::Node* hand = hintHand(0);
  advanceTo(0.5);
  EXPECT_TRUE(hand->isVisible());
  advanceTo(1.0);
  EXPECT_TRUE(at(hand, {138.62f, 82.50f})) << "the first glide takes 1 s";
  EXPECT_FALSE(hand->isVisible());
  advanceTo(1.5);
  EXPECT_TRUE(hand->isVisible()) << "shown again after its 0.5 s glide back";
  EXPECT_TRUE(at(hand, {314.33f, 249.22f}));
  // A pass is 1 s out and 0.5 s back, 1.5 s in all. The eighth starts at 7 * 1.5 = 10.5 s and
  // shows the hand until 11.5 s, so at 11.4 s it is still visible.
  advanceTo(11.4);
  EXPECT_TRUE(hand->isVisible()) << "the eighth pass is still on";
  // Eight passes end at 12 s. Unlike the later hints, which stay on at their start point, this
  // hand ends hidden.
  advanceTo(12.1);
  EXPECT_FALSE(hand->isVisible());
  EXPECT_EQ(hand->getNumberOfRunningActions(), 0);
  // Two more passes would fit into these 3 s, so a hand that kept repeating would show up.
  advance(3);
  EXPECT_FALSE(hand->isVisible());
}

TEST_F(CampFire, OpeningVoiceAndPulsesComeAfterOneSecond) {
  advanceTo(0.9);
  EXPECT_EQ(plays("Collect Sticks.mp3"), 0);
  // No stick may run an action before the voice starts; the same count is one for each of them
  // afterwards.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(stick(i)->getNumberOfRunningActions(), 0);
  advanceTo(1.0 + 2 * kOneFrame);
  ASSERT_EQ(plays("Collect Sticks.mp3"), 1);
  EXPECT_NEAR(soundTimes("Collect Sticks.mp3")[0], 1.0, kOneFrame);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(stick(i)->getNumberOfRunningActions(), 1);
  // The pulse starts at 1 s, swells to 1.2 by 1.5 s and is back at 1 by 2 s, so one beat lasts a
  // second.
  advanceTo(1.5);
  EXPECT_NEAR(stick(0)->getScale(), 1.2f, 0.01f);
  advanceTo(2.0);
  EXPECT_NEAR(stick(0)->getScale(), 1.0f, 0.01f);
  // The stones must not pulse yet, as their phase is far off, while the level button already runs
  // an action of its own.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(stone(i)->getNumberOfRunningActions(), 0);
  EXPECT_EQ(findByImage("Level_Screen_Button.png")->getNumberOfRunningActions(), 1);
}

TEST_F(CampFire, NothingOfTheLaterPhasesCanBeTouchedEarly) {
  advanceTo(1.5);
  // The rake, the rubbing stick and the fixed stick wait off-screen.
  for (eng::Node* tool : {rake(), rubbingStick(), fixedFireStick(), fireBarFrame()})
    EXPECT_LT(tool->getBoundingBox().maxX(), 0) << tool->assetName();
  // Stones stay put, and tapping a stone or a stick does not lay or place it.
  const eng::Vec2 stoneAt = stone(0)->getPosition();
  // A full drag from a stone's home to the soil would place the stone if its phase were open. Here
  // it has to leave the position, the states and the log as they were.
  drag(kStoneHomes[0].x, kStoneHomes[0].y, kSoilCentre.x, kSoilCentre.y, 10);
  EXPECT_EQ(stone(0)->getPosition(), stoneAt);
  EXPECT_EQ(view().progress().stoneStep[0], Piece::Waiting);
  EXPECT_EQ(view().progress().stickToFire, (std::array<Piece, 5>{}));
  EXPECT_EQ(plays("button_press.mp3"), 0);

  // Even with every stick on the pile and the soil clean, the laying waits
  // for its opening 1.5 s after the raking, and the stones for theirs.
  gatherAll();
  rakeAll();
  // Stops 0.1 s short of the opening; the 0.2 s further down step over it to 1.6 s.
  advance(1.4);
  ASSERT_FALSE(view().progress().layingOpen);
  drag(kPileSpots[0].x, kPileSpots[0].y, kSoilCentre.x, kSoilCentre.y, 10);
  // The stick lies on its pile and the soil is clean, so the closed phase is what keeps this drag
  // from laying it.
  EXPECT_EQ(view().progress().stickToFire[0], Piece::Waiting);
  EXPECT_FALSE(laidStick(0)->isVisible());
  advance(0.2);
  EXPECT_TRUE(view().progress().layingOpen);
  EXPECT_FALSE(view().progress().stonesOpen);
  // The laying is open by now but the stones are not, so the helper's touches must leave the stone
  // Waiting.
  placeStone(1);
  EXPECT_EQ(view().progress().stoneStep[1], Piece::Waiting);
}

}  // namespace
}  // namespace test
