// What the marshmallow treat holds the moment it is built, in drawing order,
// the fire's flicker, the plate's entry with the hidden marshmallow riding
// on it, the opening hint loop, and the banner fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "bridge/reward_listener.h"
#include "tests/activities/marshmallow/marshmallow_fixture.h"

namespace test {
namespace {

// NaN compares unequal to everything, itself included, so a row carrying it can be recognised only
// through std::isnan. The scene test asks that before it compares heights; a plain comparison
// against this value would fail for every node.
constexpr float kAnyY = std::numeric_limits<float>::quiet_NaN();

// One row of the scene, or a family of `count` rows whose image takes the
// numbers 1 ... count (or `first` alone for a single row of a family).
struct Row {
  // Serves only the trace message of a failing check; nothing is looked up by it.
  const char* role;
  const char* kind;
  // A printf pattern. A row without %d names one fixed file, since snprintf ignores the surplus
  // number.
  const char* image;
  // Given to two decimals, which is why the scene test compares positions within 0.01 and not
  // exactly.
  eng::Vec2 position;  // y may be kAnyY: items wait at their slot's height
  // Independent of opacity: the finished treat, the roast stages and the flash overlay count as
  // visible while their opacity is 0, so both values have to be checked.
  bool visible = true;
  int count = 1;
  // The numbers run from first to first + count - 1. Flames B has first 3 and count 1, so it
  // stands for FIre_3.png alone.
  int first = 1;
  std::uint8_t opacity = 255;
  eng::Vec2 scale{1, 1};
  float rotation = 0;
  // The sort key for the expected child order. Cookie 2, with 2, is the one row that is not 0, so
  // it ends up behind every other row as the last child.
  int z = 0;
  // Compared with the node but left out of the sort, so the particle rows with 1 keep their place
  // among the children.
  float gz = 0;
};

// The order of the rows is part of what is tested: a row must stand where the scene adds its node,
// or every later child is compared with the wrong row. Members left out at the end of a row take
// the defaults of Row. A family such as the plate styles, with count 10, stands for ten
// neighbouring children, Plate_Use_01.png to Plate_Use_010.png.
const Row kRows[] = {
    {"background", "sprite", "Marshmallow_Bg.png", {512, 384}},
    {"small table", "sprite", "Table125.png", {411.17f, 230.25f}},
    {"big table", "sprite", "Table.png", {-2000, 184.33f}},
    {"embers", "sprite", "FIre_%d.png", {-500, 252.22f}, true, 1, 1},
    {"flames A", "sprite", "FIre_%d.png", {-500, 337.08f}, true, 1, 2},
    {"flames B", "sprite", "FIre_%d.png", {-500, 337.08f}, false, 1, 3},
    {"plate of marshmallows", "sprite", "Marshmallow_In_Plate.png", {1500, 217.27f}},
    {"napkin 1", "sprite", "Napkin_11%d.png", {723.65f, 242.23f}, false, 1, 1},
    {"napkin 2", "sprite", "Napkin_11%d.png", {768.58f, 359.04f}, false, 1, 2},
    {"cookie plate 1", "sprite", "Cookies_In_Plate_0%d.png", {1500, 255.21f}, true, 1, 1},
    {"cookie plate 2", "sprite", "Cookies_In_Plate_0%d.png", {-700, 337.08f}, true, 1, 2},
    {"plate styles", "sprite", "Plate_Use_0%d.png", {433.13f, 233.25f}, false, 10},
    {"finished treat", "sprite", "Biscuit_Cake.png", {542.95f, 330.07f}, true, 1, 1, 0},
    {"ice-cream button", "sprite", "Ice_Cream_Button_0%d.png", {-500, 548.73f}, true, 1, 1},
    {"sparkle button", "sprite", "Ice_Cream_Button_0%d.png", {-500, 425.93f}, true, 1, 2},
    {"chocolate button", "sprite", "Ice_Cream_Button_0%d.png", {-500, 304.13f}, true, 1, 3},
    {"plate button", "sprite", "Ice_Cream_Button_0%d.png", {-500, 183.33f}, true, 1, 4},
    {"panel backing", "sprite", "Panel.png", {939.30f, 365.03f}, false, 1, 1, 255, {1, 1}, 90},
    {"back buttons", "sprite", "Back_Button.png", {1500, 649.56f}, true, 4, 1, 255, {1, 1}, 90},
    {"next-page buttons", "sprite", "Next_Button.png", {1500, 75.51f}, true, 4, 1, 255, {1, 1}, 90},
    {"plate items",
     "sprite",
     "Panel_Plate_Button_0%d.png",
     {1500, kAnyY},
     true,
     10,
     1,
     255,
     {0.9f, 0.9f}},
    {"plate badges", "sprite", "Video_Button.png", {1500, kAnyY}, false, 5},
    {"chocolate items",
     "sprite",
     "Panel_Chocolate_Button_0%d.png",
     {1500, kAnyY},
     true,
     10,
     1,
     255,
     {1, 0.8f}},
    {"chocolate badges", "sprite", "Video_Button.png", {1500, kAnyY}, false, 5},
    {"sparkle items", "sprite", "Panel_Sparkle_Button_0%d.png", {1500, kAnyY}, true, 10},
    {"sparkle badges", "sprite", "Video_Button.png", {1500, kAnyY}, false, 5},
    {"ice-cream items", "sprite", "Panel_Ice_Cream_Button_0%d.png", {1500, kAnyY}, true, 10},
    {"ice-cream badges", "sprite", "Video_Button.png", {1500, kAnyY}, false, 5},
    {"Home button", "sprite", "Level_Screen_Button.png", {83.71f, 66.52f}},
    {"next button", "sprite", "next.png", {1303.71f, 66.52f}},
    {"chocolate styles", "sprite", "Chocolate_Use_0%d.png", {432.13f, 233.25f}, false, 10},
    {"ice-cream styles", "sprite", "Ice_Cream_Use_0%d.png", {431.13f, 391.99f}, false, 10},
    {"sparkle styles", "sprite", "Sparkle_Use_0%d.png", {448.11f, 392.99f}, false, 10},
    {"plate burst",
     "particle",
     "Plate_Particle123.plist",
     {439.12f, 255.21f},
     false,
     1,
     1,
     255,
     {1, 1},
     0,
     0,
     1},
    {"chocolate burst",
     "particle",
     "Chocolate_Particle.plist",
     {441.12f, 253.22f},
     false,
     1,
     1,
     255,
     {1, 1},
     0,
     0,
     1},
    {"sparkle burst",
     "particle",
     "Sparkle_Particle.plist",
     {437.12f, 412.95f},
     false,
     1,
     1,
     255,
     {1, 1},
     0,
     0,
     1},
    {"ice-cream burst",
     "particle",
     "Icecream_Particle.plist",
     {434.13f, 395.98f},
     false,
     1,
     1,
     255,
     {1, 1},
     0,
     0,
     1},
    {"trail 1",
     "particle",
     "Move_Particle.plist",
     {892.38f, 552.72f},
     false,
     1,
     1,
     255,
     {1, 1},
     0,
     0,
     1},
    {"trail 2",
     "particle",
     "Move_Particle.plist",
     {892.38f, 457.88f},
     false,
     1,
     1,
     255,
     {1, 1},
     0,
     0,
     1},
    {"trail 3",
     "particle",
     "Move_Particle.plist",
     {892.38f, 343.07f},
     false,
     1,
     1,
     255,
     {1, 1},
     0,
     0,
     1},
    {"trail 4",
     "particle",
     "Move_Particle.plist",
     {892.38f, 243.23f},
     false,
     1,
     1,
     255,
     {1, 1},
     0,
     0,
     1},
    {"trail 5",
     "particle",
     "Move_Particle.plist",
     {892.38f, 162.36f},
     false,
     1,
     1,
     255,
     {1, 1},
     0,
     0,
     1},
    {"cookie 1", "sprite", "Cookie_01%d.png", {-500, 294.15f}, true, 1, 1},
    {"cookie 2", "sprite", "Cookie_01%d.png", {-500, 337.08f}, false, 1, 2, 255, {1, 1}, 0, 2},
    {"wrapped bar", "sprite", "Chocolate_In_Rapper_0%d.png", {-5000, 565.70f}, true, 1, 1},
    {"chocolate piece", "sprite", "Chocolate_In_Rapper_0%d.png", {-5000, 565.70f}, false, 1, 2},
    {"roasted marshmallow", "sprite", "Marshmallow.png", {1500, 294.15f}},
    {"toasting fork", "sprite", "Fork_504.png", {1500, 254.21f}},
    {"roast stages", "sprite", "Toast_Marsh_0%d.png", {468.07f, 576.68f}, true, 4, 1, 0},
    {"loose marshmallow", "sprite", "Marshmallow147.png", {1500, 217.27f}, false},
    {"table spot",
     "sprite",
     "Marshmallow147.png",
     {338.29f, 302.14f},
     false,
     1,
     1,
     255,
     {0.3f, 0.3f}},
    {"drop zone", "sprite", "Icon-50.png", {1500, 541.74f}, false},
    {"hint hand", "sprite", "Pointer_01.png", {822.49f, 215.28f}, false},
    {"flash overlay", "sprite", "Transpereant_Bg.png", {512, 384}, true, 1, 1, 0},
};

// The pattern may hold one %d at most and no other conversion, because a single int is passed.
std::string imageOf(const char* pattern, int n) {
  // A name of 64 characters or more would be cut off without an error and then fail the
  // comparison; the names in the table stay well below that.
  char name[64];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

// The rows one by one, in the order the scene adds them.
std::vector<std::pair<const Row*, int>> expandedRows() {
  // The pairs point into kRows, which lives as long as the program, so they stay valid after the
  // return.
  std::vector<std::pair<const Row*, int>> rows;
  for (const Row& row : kRows)
    for (int n = row.first; n < row.first + row.count; ++n) rows.emplace_back(&row, n);
  return rows;
}

TEST_F(MarshmallowTreat, BuiltSceneHoldsEveryRowInDrawingOrder) {
  // Drawing order: by local z-order, then by order of arrival.
  auto rows = expandedRows();
  // The sort has to be stable: nearly all rows share z 0, and a plain sort would be free to
  // shuffle them, losing the order of arrival that the children are checked against.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.first->z < b.first->z; });
  const auto& children = view().getChildren();
  // Stops the test on a mismatch, since the loop uses one index for both lists and would run past
  // the end of a shorter children list.
  ASSERT_EQ(children.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [row, n] = rows[i];
    // One loop checks all rows, so without this trace a failure would not tell which row or child
    // it belongs to.
    SCOPED_TRACE(testing::Message() << row->role << " " << n << " (child " << i << ")");
    const eng::Node& node = *children[i];
    EXPECT_STREQ(node.kind(), row->kind);
    EXPECT_EQ(node.assetName(), imageOf(row->image, n));
    EXPECT_NEAR(node.getPositionX(), row->position.x, 0.01f);
    // Rows with kAnyY skip the height here; ItemsWaitOffThePanelAtTheirSlotsHeight checks samples
    // of those heights.
    if (!std::isnan(row->position.y)) {
      EXPECT_NEAR(node.getPositionY(), row->position.y, 0.01f);
    }
    EXPECT_EQ(node.isVisible(), row->visible);
    EXPECT_EQ(node.getOpacity(), row->opacity);
    EXPECT_FLOAT_EQ(node.getScaleX(), row->scale.x);
    EXPECT_FLOAT_EQ(node.getScaleY(), row->scale.y);
    EXPECT_FLOAT_EQ(node.getRotation(), row->rotation);
    EXPECT_EQ(node.getLocalZOrder(), row->z);
    EXPECT_FLOAT_EQ(node.getGlobalZOrder(), row->gz);
  }
  // The anchor has no column in Row, so the fork's is checked by itself.
  EXPECT_EQ(fork()->getAnchorPoint(), eng::Vec2(0.8f, 0.2f));
  EXPECT_EQ(treatStep(), 0);
  EXPECT_FALSE(view().panel.busy());
  for (const auto& category : view().panel.categories()) EXPECT_FALSE(category.opened);
}

// Samples the heights that the kAnyY rows leave open, among them the tenth plate item, whose
// number follows the fixed 0 of the pattern and gives 010.
TEST_F(MarshmallowTreat, ItemsWaitOffThePanelAtTheirSlotsHeight) {
  // Ice-cream item 1 and item 6 share slot 1 but not its height.
  EXPECT_NEAR(findByImage("Panel_Ice_Cream_Button_01.png")->getPositionY(), 560.71f, 0.01f);
  EXPECT_NEAR(findByImage("Panel_Ice_Cream_Button_06.png")->getPositionY(), 570.69f, 0.01f);
  EXPECT_NEAR(findByImage("Panel_Plate_Button_010.png")->getPositionY(), 157.37f, 0.01f);
}

TEST_F(MarshmallowTreat, FireRowsTakeTurnsEveryHalfSecondFromTheBuild) {
  // A (row 5) hides at 0.5 s and shows at 1.0 s; B (row 6) does the opposite.
  struct Moment {
    double t;
    bool aShown, bShown;
  };
  // Each moment lies 0.1 s away from a switch, so the frame on which a switch lands cannot change
  // the answer. By 10.6 s there have been 21 switches, an odd number, so the rows stand as they
  // did after the first one, with A hidden and B shown.
  for (const Moment m : {Moment{0.4, true, false}, Moment{0.6, false, true},
                         Moment{1.1, true, false}, Moment{10.6, false, true}}) {
    advanceTo(m.t);
    SCOPED_TRACE(m.t);
    EXPECT_EQ(fireRow(2)->isVisible(), m.aShown);
    EXPECT_EQ(fireRow(3)->isVisible(), m.bShown);
  }
  // The embers share the image family of the flames but take no part in the turns.
  EXPECT_TRUE(fireRow(1)->isVisible());
}

TEST_F(MarshmallowTreat, PlateSlidesInWithTheHiddenMarshmallowOnIt) {
  advance(0.1);
  // The sound is due on the very first frame, 1/60 s after the build, not when the plate arrives.
  EXPECT_NEAR(firstSoundTime("playEffect", "tool_aayu.mp3"), 1.0 / 60, 1e-6);
  advance(0.4);
  // Exact equality in mid-slide shows that the marshmallow moves in step with the plate, even
  // though it is hidden. Comparing only the end positions would miss a marshmallow that travels on
  // its own.
  EXPECT_EQ(at(loose()), at(plate()));
  EXPECT_FALSE(loose()->isVisible());
  advance(0.6);
  EXPECT_TRUE(isAt(plate(), kOnPlate));
  EXPECT_TRUE(isAt(loose(), kOnPlate));
}

TEST_F(MarshmallowTreat, TouchOnThePlateCountsWhileItStillSlidesIn) {
  advance(0.2);
  // Taken before the touch, because the later check needs the spot where the marshmallow was
  // grabbed while the plate moves on.
  const eng::Vec2 p = at(plate());
  // Guards the meaning of the test: the plate comes in from x 1500, and if it had already arrived,
  // the checks below would pass without proving anything about a moving plate.
  ASSERT_GT(p.x, kOnPlate.x + 5) << "the plate should still be sliding";
  down(p.x, p.y);
  EXPECT_EQ(treatStep(), 1);
  EXPECT_TRUE(loose()->isVisible());
  // Once grabbed, the marshmallow is the finger's: the slide no longer
  // pulls it along with the plate.
  frames(10);
  EXPECT_EQ(at(loose()), p);
  move(600, 300);
  EXPECT_EQ(at(loose()), eng::Vec2(600, 300));
  // Lets the rest of the slide run after the move, to show that it does not take the marshmallow
  // back from the finger.
  frames(10);
  EXPECT_EQ(at(loose()), eng::Vec2(600, 300));
}

// The hint starts at 1.0 s and repeats every 1.5 s: 1 s of travel, then 0.5 s hidden. The second
// pass therefore begins at 2.5 s, and seven passes end at 1.0 + 7 * 1.5 = 11.5 s.
TEST_F(MarshmallowTreat, OpeningHintShowsTheWayFromThePlateToTheTable) {
  advanceTo(0.9);
  EXPECT_FALSE(hint()->isVisible());
  advanceTo(1.05);
  EXPECT_TRUE(hint()->isVisible());
  // At the table after 1 s, then hidden on the way back.
  advanceTo(2.0);
  EXPECT_TRUE(isAt(hint(), {345.28f, 280.17f}));
  // The position is read on arrival and the visibility one frame later, so the test does not
  // depend on both changing in the same frame.
  frames(1);
  EXPECT_FALSE(hint()->isVisible());
  advanceTo(2.6);
  EXPECT_TRUE(hint()->isVisible()) << "the second pass";
  advanceTo(11.6);  // seven passes of 1.5 s end at 11.5 s
  EXPECT_FALSE(hint()->isVisible());
  // No action left means that the loop has ended by itself and is not merely in a hidden stretch
  // between two passes.
  EXPECT_EQ(hint()->getNumberOfRunningActions(), 0);
  EXPECT_TRUE(isAt(hint(), {822.49f, 215.28f}));
}

TEST_F(MarshmallowTreat, TouchOnNothingOfTheStepChangesNothing) {
  // By 1.1 s the plate has come to rest, so the taps meet a settled scene.
  advanceTo(1.1);
  for (const eng::Vec2 p : {kTableSpot, kForkGrip, eng::Vec2{512, 700}}) {
    tap(p.x, p.y);
    EXPECT_EQ(treatStep(), 0);
  }
  // The step alone could stay at 0 while an item was still picked up; the missing sound rules that
  // out.
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 0);
}

TEST_F(MarshmallowTreat, BuildRemovesTheRewardListenerAndAppliesTheBannerFit) {
  struct Listener : bridge::QuabbitoneRewardListener {
    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override {}
  } listener;
  // Set to a real object first, so that the null found later must come from building or entering
  // the new scene.
  bridge::quabbitoneRewardListener = &listener;
  game::Device_Resosultion_Height = 768;
  // Height and banner answer must both be in place before createScene, because the fit is worked
  // out during the build: 96 of 768 is an eighth, which leaves a vertical scale of 0.875.
  host().setAnswer("bannerHeight", "96");
  run(game::Marshmallow::createScene());
  frames(1);  // the new scene replaces the old one
  EXPECT_EQ(bridge::quabbitoneRewardListener, nullptr);
  // The fit runs once as the scene is built.
  EXPECT_FLOAT_EQ(view().getScaleY(), 1 - 96.0f / 768);
  // The touch still meets the plate where it is seen.
  advanceTo(1.2);
  // kOnPlate is a point in the layer's own space. With the layer squeezed, the plate appears
  // elsewhere in the window, so the touch has to be sent to the converted point.
  const eng::Vec2 seen = view().convertToWorldSpace(kOnPlate);
  down(seen.x, seen.y);
  EXPECT_EQ(treatStep(), 1);
}

}  // namespace
}  // namespace test
