// What the caravan wash holds the moment it is built, in drawing order, and
// what its opening shows: only the soap comes on screen, with its bar frame
// and hint hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_state.h"
#include "tests/activities/caravan_wash/caravan_wash_fixture.h"

namespace test {
namespace {

// Compares the built scene with a hand-written table, one Row per child of the view, and then
// checks the parts the table leaves out: badges, the video offer's children, counters, bar
// settings and the first movements. The defaults in Row describe a plain visible sprite, so an
// entry spells out only what differs. The order of the table matters, because rows and children
// are matched by index. Except for the opening and the water frames, the tests read the scene
// without letting time pass, so they see starting places and not where things slide to.
struct Row {
  std::string image;
  const char* kind;
  eng::Vec2 position;
  bool visible = true;
  std::uint8_t opacity = 255;
  float rotation = 0;
  eng::Vec2 scale{1, 1};
  int z = 0;
};

// The patterns carry a literal 0 before the number, so 8 gives "Tyre_Use_08.png" and 10 gives
// "Tyre_Use_010.png". The result is copied into a string before the local buffer goes away.
std::string nth(const char* pattern, int n) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

// Every row up to the hint hands, then the Home button, in drawing order.
std::vector<Row> washRows() {
  // The table comes to 132 rows. Adding or removing a node in the scene shifts the index of all
  // later ones, so its row must go in at the same place here.
  std::vector<Row> rows{{"Caravan_Clean_Bg.png", "sprite", {512, 384}}};
  const eng::Vec2 shadows[] = {
      {561.92f, 183.33f}, {921.33f, 306.13f}, {900.36f, 336.08f}, {471.07f, 613.62f}};
  for (int n = 1; n <= 4; ++n)
    rows.push_back({nth("Caravan_Shadow_0%d.png", n), "sprite", shadows[n - 1]});
  // All ten styles lie at one place and only number 8 shows. The body below does the same with
  // number 9, while the roof starts with no style showing.
  for (int n = 1; n <= 10; ++n)
    rows.push_back({nth("Tyre_Use_0%d.png", n), "sprite", {361.25f, 202.30f}, n == 8});
  rows.push_back({"Tyre.plist", "particle", {362.25f, 198.31f}, false});
  for (int n = 1; n <= 10; ++n)
    rows.push_back({nth("Caravan_Body_Use_0%d.png", n), "sprite", {504.01f, 403.97f}, n == 9});
  rows.push_back({"Caravan.plist", "particle", {506.01f, 437.91f}, false});
  for (int n = 1; n <= 10; ++n)
    rows.push_back({nth("Roof_Use_0%d.png", n), "sprite", {483.05f, 513.79f}, false});
  rows.push_back({"Shade.plist", "particle", {487.04f, 520.78f}, false});
  const eng::Vec2 drops[] = {
      {274.39f, 527.76f}, {363.25f, 500.81f}, {466.08f, 553.72f}, {453.10f, 437.91f},
      {541.95f, 501.81f}, {635.80f, 528.76f}, {709.68f, 548.73f}, {743.62f, 453.89f},
      {597.86f, 418.94f}, {711.67f, 349.06f}, {781.56f, 310.12f}, {644.78f, 317.11f},
      {525.98f, 262.20f}, {515.99f, 358.04f}, {378.22f, 363.03f}, {314.33f, 409.96f},
      {233.46f, 366.03f}, {290.37f, 286.16f}, {443.11f, 302.14f}};
  // The 19 drops are visible nodes with opacity 0, since the shower brings them out by raising the
  // opacity and not by showing them.
  for (const eng::Vec2& p : drops) rows.push_back({"drop.png", "sprite", p, true, 0});
  for (int n = 1; n <= 7; ++n) rows.push_back({nth("Dirt_01%d.png", n), "sprite", kDirt[n - 1]});
  rows.push_back({"foam-ld.plist", "particle", {2000, 2000}});
  // The tools wait at their home height, the first and third to the left of the screen and the
  // others to the right, so sliding in changes only x.
  rows.push_back({"Soap_Use_01.png", "sprite", {-200, 146.39f}});
  rows.push_back({"Soap_Use_02.png", "sprite", {1300, 148.39f}});
  rows.push_back({"Soap_Use_03.png", "sprite", {-200, 141.40f}});
  rows.push_back({"Soap_Use_04.png", "sprite", {1300, 129.42f}});
  rows.push_back({"Water-1.png", "sprite", {591.87f, 143.40f}, true, 0, 28});
  rows.push_back({"Water-2.png", "sprite", {591.87f, 143.40f}, true, 0, 28});
  // The last two zones share an image, which is why the fixture's zone(3) asks for the second
  // match.
  for (const char* zone : {"Icon-80.png", "Icon-29.png", "Icon-50.png", "Icon-50.png"})
    rows.push_back({zone, "sprite", {1300, 155.38f}, false});
  // Frame and fill alternate, so each fill is drawn over its own frame. The fill already stands at
  // x 59, the place its frame slides to, and being empty it shows nothing until then.
  for (int i = 0; i < 4; ++i) {
    rows.push_back({"Progress_Bar_02514.png", "sprite", {-200, 384}});
    rows.push_back({"Progress_Bar_0151.png", "progress", {59, 384}});
  }
  // The left hand comes before the right one, and hintHand() relies on this order to tell them
  // apart by index.
  rows.push_back({"Pointer_01.png", "sprite", {189.53f, 128.42f}, false, 255, -35});
  rows.push_back({"Pointer_01.png", "sprite", {881.39f, 110.45f}, false, 255, 35});
  const float buttonsY[] = {526.77f, 395.98f, 269.19f};
  for (int n = 1; n <= 3; ++n)
    rows.push_back({nth("Body_Button_0%d.png", n), "sprite", {-500, buttonsY[n - 1]}});
  rows.push_back({"Panel.png", "sprite", {512, -500}});
  for (int n = 0; n < 3; ++n) rows.push_back({"Back_Button.png", "sprite", {203.51f, -500}});
  for (int n = 0; n < 3; ++n) rows.push_back({"Next_Button.png", "sprite", {819.50f, -500}});
  const char* items[] = {"Panel_Caravan_Button_0%d.png", "Panel_Tyre_Button_0%d.png",
                         "Panel_Roof_Button_0%d.png"};
  // Items 6 to 10 use the same five columns as 1 to 5: k = 7 gives (7 - 1) % 5 = 1, the second
  // column. The roof items are the only ones that are scaled.
  for (int c = 0; c < 3; ++c) {
    for (int k = 1; k <= 10; ++k) {
      const eng::Vec2 scale = c == 2 ? eng::Vec2{0.8f, 0.9f} : eng::Vec2{1, 1};
      rows.push_back(
          {nth(items[c], k), "sprite", {kColumn[(k - 1) % 5], -500}, true, 255, 0, scale});
    }
  }
  const float flyX[] = {303.34f, 407.17f, 509.01f, 610.84f, 713.67f};
  for (float x : flyX) rows.push_back({"Move_Particle.plist", "particle", {x, 101.47f}, false});
  rows.push_back({"Level_Screen_Button.png", "sprite", {66.73f, 677.62f}});
  // Added last because its z order of 1000 puts it after the children at 0, even after the Home
  // button.
  rows.push_back({"", "layer", {2000, 2000}, true, 255, 0, {1, 1}, 1000});
  return rows;
}

TEST_F(CaravanWash, BuiltSceneHoldsEveryRowInDrawingOrder) {
  // Before the first frame: nothing has moved and the water frames' beat has not begun.
  const std::vector<Row> rows = washRows();
  const auto& children = view().getChildren();
  // An assertion and not an expectation, because the loop indexes rows by the child's position and
  // must not run with differing sizes.
  ASSERT_EQ(children.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const eng::Node& node = *children[i];
    const Row& row = rows[i];
    // Names the row in a failure message, for example "57 Dirt_011.png" for the first dirt spot.
    SCOPED_TRACE(std::to_string(i) + " " + row.image);
    EXPECT_EQ(node.assetName(), row.image);
    EXPECT_STREQ(node.kind(), row.kind);
    EXPECT_NEAR(node.getPositionX(), row.position.x, 0.01f);
    EXPECT_NEAR(node.getPositionY(), row.position.y, 0.01f);
    EXPECT_EQ(node.isVisible(), row.visible);
    EXPECT_EQ(node.getOpacity(), row.opacity);
    EXPECT_FLOAT_EQ(node.getRotation(), row.rotation);
    EXPECT_FLOAT_EQ(node.getScaleX(), row.scale.x);
    EXPECT_FLOAT_EQ(node.getScaleY(), row.scale.y);
    EXPECT_EQ(node.getLocalZOrder(), row.z);
  }
  for (eng::Node* fly : allByImage("Move_Particle.plist"))
    EXPECT_FLOAT_EQ(fly->getGlobalZOrder(), 1);
}

// A badge is a child of its item, so its position is measured from the item's lower left corner
// and half the content size is the centre, whatever the item's own scale.
TEST_F(CaravanWash, EveryItemCarriesABadgeAtItsCentreHiddenWhileNoVideoHasLoaded) {
  for (int c = 0; c < 3; ++c) {
    for (int k = 1; k <= 10; ++k) {
      SCOPED_TRACE(std::to_string(c) + " " + std::to_string(k));
      const eng::Node* b = badge(c, k);
      EXPECT_EQ(b->assetName(), "Video_Button.png");
      EXPECT_FLOAT_EQ(b->getPositionX(), item(c, k)->getContentSize().width / 2);
      EXPECT_FLOAT_EQ(b->getPositionY(), item(c, k)->getContentSize().height / 2);
      EXPECT_FALSE(b->isVisible()) << "LockManage is 0";
    }
  }
}

// Sets LockManage before the scene is created, so the badges are built with a video at hand.
// SetUp() calls GameFixture's version directly, because CaravanWash::SetUp() would already have
// built the scene with the old value.
class CaravanWashWithVideo : public CaravanWash {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game::LockManage = 1;
    run(View::createScene());
  }
};

TEST_F(CaravanWashWithVideo, StylesThreeToTenOfEveryCategoryWearABadge) {
  for (int c = 0; c < 3; ++c)
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(badge(c, k)->isVisible(), k >= 3) << c << " " << k;
}

// The popup is reached through the parent of its background image. The places are relative to that
// parent, so they read as on-screen points even while the layer itself is parked away.
TEST_F(CaravanWash, VideoOfferWaitsOffScreenWithItsFourChildren) {
  const auto& children = popup()->getChildren();
  ASSERT_EQ(children.size(), 4u);
  const char* images[] = {"FV_BG_Trans_vumex.png", "watch_ad_popup_vumex.png", "watch_ad_vumex.png",
                          "close_button_vumex.png"};
  const eng::Vec2 places[] = {{512, 384}, {512, 384}, kWatchButton, kCloseButton};
  for (std::size_t i = 0; i < children.size(); ++i) {
    EXPECT_EQ(children[i]->assetName(), images[i]);
    EXPECT_NEAR(children[i]->getPositionX(), places[i].x, 0.01f);
    EXPECT_NEAR(children[i]->getPositionY(), places[i].y, 0.01f);
  }
  // The tags tell the two buttons apart: 2 on the close button and 1 on the watch button.
  EXPECT_EQ(children[3]->getTag(), 2);
  EXPECT_EQ(children[2]->getTag(), 1);
  EXPECT_FLOAT_EQ(children[3]->getScaleX(), 0.8f);
}

TEST_F(CaravanWash, StartsWithEveryCounterAtZeroAndEveryBarEmpty) {
  // The empty braces give four states of value zero.
  EXPECT_EQ(view().toolState, (std::array<game::CaravanWash::ToolState, 4>{}));
  EXPECT_EQ(view().soapCount, 0);
  EXPECT_FALSE(view().panel.busy());
  EXPECT_EQ(view().panel.lastCategory, 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(fill(i)->getPercentage(), 0);
  // Fills grow from the bottom up.
  EXPECT_EQ(fill(0)->getMidpoint(), eng::Vec2(1, 0));
  // Only the height follows the percentage; the width stays full.
  EXPECT_EQ(fill(0)->getBarChangeRate(), eng::Vec2(0, 1));
  // The shower is held near its upper left corner, at a tenth of its width and 95 % of its height,
  // so its position means that point and not its centre.
  EXPECT_EQ(tool(1)->getAnchorPoint(), eng::Vec2(0.1f, 0.95f));
}

TEST_F(CaravanWash, OpeningBringsOnlyTheSoapAndItsBarFrame) {
  advance(1.05);
  EXPECT_NEAR(tool(0)->getPositionX(), 161.58f, 0.01f);
  EXPECT_NEAR(frame(0)->getPositionX(), 59, 0.01f);
  // The sound is due at 0.01 s but can only start on a frame, hence the tolerance of one frame.
  EXPECT_NEAR(firstSoundTime("playEffect", "tool_aayu.mp3"), 0.01, 1.0 / 60);
  const eng::Rect screen{0, 0, 1024, 768};
  for (int i = 1; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Tests the whole bounding box, so not even an edge of a waiting tool may reach into the 1024
    // by 768 screen.
    EXPECT_FALSE(screen.intersectsRect(tool(i)->getBoundingBox()));
    EXPECT_FALSE(screen.intersectsRect(frame(i)->getBoundingBox()));
  }
}

TEST_F(CaravanWash, TheShowerWaterFramesTakeTurnsEveryHalfSecond) {
  const eng::Node* waterB = findByImage("Water-2.png");
  // Moves the samples to the middle of each half second: 0.25, 0.75, 1.25 and 1.75 s. Sampling on
  // the switch itself would depend on frame rounding.
  advance(0.25);
  for (int beat = 0; beat < 4; ++beat) {
    SCOPED_TRACE(beat);
    EXPECT_EQ(waterA()->isVisible(), beat % 2 == 0);
    EXPECT_EQ(waterB->isVisible(), beat % 2 == 1);
    advance(0.5);
  }
}

}  // namespace
}  // namespace test
