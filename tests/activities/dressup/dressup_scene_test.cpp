// What the dress-up holds the moment it is built: every row in drawing
// order with its picture, place, scale and first visibility, the names of
// styles 1 to 10, the badges, the popup, and what can be hit at entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/activities/dressup/dressup_fixture.h"

namespace test {
namespace {

using eng::Vec2;

// Compares the freshly built scene with a list written out by hand, one entry per child, matched
// by index, so the order of the list is the drawing order. The other tests look closer at picture
// names, badges, the popup's children and what answers a touch before a category has been opened.
// Each test calls start() itself, after setting LockManage where it needs the locks.
struct Row {
  std::string image;
  // A C string, so the comparison has to be by content, with EXPECT_STREQ.
  const char* kind;
  Vec2 position;
  // The defaults let a row stop at the last field that differs, but the fields go by position: a
  // row with a rotation must also spell out its visibility and scale.
  bool visible = true;
  Vec2 scale{1, 1};
  float rotation = 0;
  float globalZ = 0;
};

// Each dress picture has its own place, indexed by style number minus one, while the styles of
// another category share a single point.
constexpr Vec2 kDressAt[10] = {
    {530.97f, 285.16f}, {533.97f, 276.18f}, {518.99f, 235.25f}, {530.97f, 286.16f},
    {522.98f, 310.12f}, {533.97f, 270.19f}, {519.99f, 239.24f}, {518.99f, 232.25f},
    {530.97f, 270.19f}, {528.97f, 311.12f},
};

// Ten keeps the leading zero: 9 gives "09" and 10 gives "010", not "10". Meant for 1 to 10.
std::string styleName(const char* stem, int n) {
  return stem + std::string(n == 10 ? "010" : "0" + std::to_string(n)) + ".png";
}

// Adds up to 108 rows: 3 for background and body, 40 styles, 4 category buttons, the panel, 8 page
// buttons, 40 items, Home and finish, 9 particles and the popup.
std::vector<Row> expectedRows() {
  std::vector<Row> rows{
      {"Dress_Up_Bg.png", "sprite", {512, 384}},
      {"Character_Body_01.png", "sprite", {519.99f, 225.26f}},
      {"Character_Body_02.png", "sprite", {530.97f, 514.79f}},
  };
  // Just one style per category is visible at entry: shoes 1, dress 2, hair 9 and goggles 3.
  for (int n = 1; n <= 10; ++n)
    rows.push_back({styleName("Shoes_Use_", n), "sprite", {507.01f, 62.53f}, n == 1});
  for (int n = 1; n <= 10; ++n)
    rows.push_back({styleName("Dress_Use_", n), "sprite", kDressAt[n - 1], n == 2});
  for (int n = 1; n <= 10; ++n)
    rows.push_back({styleName("Hair_Use_", n), "sprite", {534.96f, 477.85f}, n == 9});
  for (int n = 1; n <= 10; ++n)
    rows.push_back({styleName("Goggle_Use_", n), "sprite", {531.97f, 499.81f}, n == 3});
  // The button pictures do not follow DressCategory: the third, at 304.13, is the shoes button and
  // the fourth, at 183.33, the goggles button.
  const float buttonY[] = {548.73f, 425.93f, 304.13f, 183.33f};
  for (int n = 1; n <= 4; ++n)
    rows.push_back({styleName("Hair_Button_", n), "sprite", {84.70f, buttonY[n - 1]}});
  rows.push_back({"Panel514.png", "sprite", {939.30f, 365.03f}, true, {1, 1.2f}});
  // Each category has its own back and next button, and the four of a kind wait on the same
  // off-screen point.
  for (int i = 0; i < 4; ++i)
    rows.push_back({"Back_Button.png", "sprite", {1500, 669.56f}, true, {1, 1}, 90});
  for (int i = 0; i < 4; ++i)
    rows.push_back({"Next_Button.png", "sprite", {1500, 55.51f}, true, {1, 1}, 90});
  // This list does follow DressCategory, since c also indexes kInPanelAt; c == 1 below is
  // therefore the dress, whose items are flattened to 0.8.
  const char* items[] = {"Panel_Hair_Button_", "Panel_Dress_Button_", "Panel_Goggle_Button_",
                         "Panel_Shoes_Button_"};
  for (int c = 0; c < 4; ++c) {
    for (int n = 1; n <= 10; ++n) {
      const Vec2 scale = c == 1 ? Vec2{1, 0.8f} : Vec2{1, 1};
      rows.push_back(
          {styleName(items[c], n), "sprite", {1500, kInPanelAt[c][n - 1].y}, true, scale});
    }
  }
  rows.push_back({"Level_Screen_Button.png", "sprite", {66.73f, 677.62f}});
  rows.push_back({"next.png", "sprite", {286.73f, 677.62f}});
  rows.push_back({"Hair_Particle.plist", "particle", {532.97f, 529.76f}, false, {1, 1}, 0, 1});
  rows.push_back({"Goggles_Particle.plist", "particle", {533.97f, 502.80f}, false, {1, 1}, 0, 1});
  rows.push_back({"Dress_Particle.plist", "particle", {520.99f, 238.24f}, false, {1, 1}, 0, 1});
  rows.push_back({"Shoes_Particle.plist", "particle", {512.00f, 35.57f}, false, {1, 1}, 0, 1});
  // One flying particle per row of a page, shared by items k and k + 5.
  for (float y : {552.72f, 457.88f, 343.07f, 243.23f, 162.36f})
    rows.push_back({"Move_Particle.plist", "particle", {892.38f, y}, false, {1, 1}, 0, 1});
  rows.push_back({"", "layer", {2000, 2000}});
  return rows;
}

class DressupScene : public DressupFixture {};

TEST_F(DressupScene, BuiltSceneHoldsEveryRowInDrawingOrder) {
  start();
  const std::vector<Row> rows = expectedRows();
  const auto& children = view().getChildren();
  // An assert, not an expect: the loop below indexes both lists, so with unequal sizes it could
  // read past the end of the children.
  ASSERT_EQ(children.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const eng::Node& node = *children[i];
    const Row& row = rows[i];
    // Rows are numbered from 1 in a failure message, so row 1 is the background.
    SCOPED_TRACE("row " + std::to_string(i + 1) + " " + row.image);
    EXPECT_STREQ(node.kind(), row.kind);
    EXPECT_EQ(node.assetName(), row.image);
    EXPECT_NEAR(node.getPositionX(), row.position.x, 0.01f);
    EXPECT_NEAR(node.getPositionY(), row.position.y, 0.01f);
    EXPECT_EQ(node.isVisible(), row.visible);
    EXPECT_FLOAT_EQ(node.getScaleX(), row.scale.x);
    EXPECT_FLOAT_EQ(node.getScaleY(), row.scale.y);
    EXPECT_FLOAT_EQ(node.getRotation(), row.rotation);
    EXPECT_FLOAT_EQ(node.getGlobalZOrder(), row.globalZ);
    // Only the popup, the last row, is raised to 1000, which keeps it above the panel; the others
    // rely on their order.
    EXPECT_EQ(node.getLocalZOrder(), i + 1 == rows.size() ? 1000 : 0);
  }
  EXPECT_FLOAT_EQ(children.back()->getScale(), 1);
}

TEST_F(DressupScene, StylesOneToNineAndTenLoadThePatternsNames) {
  start();
  EXPECT_EQ(style(kHair, 1)->assetName(), "Hair_Use_01.png");
  EXPECT_EQ(style(kHair, 9)->assetName(), "Hair_Use_09.png");
  EXPECT_EQ(style(kHair, 10)->assetName(), "Hair_Use_010.png");
  EXPECT_EQ(item(kShoes, 10)->assetName(), "Panel_Shoes_Button_010.png");
  EXPECT_EQ(item(kGoggles, 10)->assetName(), "Panel_Goggle_Button_010.png");
  EXPECT_EQ(style(kGoggles, 10)->assetName(), "Goggle_Use_010.png");
  for (const std::string& warning : warnings())
    EXPECT_EQ(warning.find(".png"), std::string::npos) << "every image has a placeholder size";
}

TEST_F(DressupScene, EveryItemCarriesABadgeAtItsPoint) {
  game::LockManage = 1;
  start();
  const Vec2 points[] = {
      {56.76f, 31.29f}, {56.29f, 29.87f}, {56.76f, 27.73f}, {56.76f, 32.00f}, {58.15f, 31.29f}};
  for (DressCategory c : {kHair, kDress, kGoggles, kShoes}) {
    for (int k = 1; k <= 10; ++k) {
      SCOPED_TRACE("category " + std::to_string(c) + " item " + std::to_string(k));
      const eng::Node* b = badge(c, k);
      // The badge is a child of its item, so it moves with it and the points below are in the
      // item's own coordinates.
      ASSERT_EQ(b->getParent(), item(c, k));
      EXPECT_EQ(b->assetName(), "Video_Button.png");
      const eng::Size size = item(c, k)->getContentSize();
      // Hair badges sit in the middle of the item, worked out from its size. The others repeat
      // five points by row: item 7 takes (7 - 1) % 5 = 1, the second point.
      const Vec2 at = c == kHair ? Vec2{size.width / 2, size.height / 2} : points[(k - 1) % 5];
      EXPECT_NEAR(b->getPositionX(), at.x, 0.01f);
      EXPECT_NEAR(b->getPositionY(), at.y, 0.01f);
      EXPECT_FLOAT_EQ(b->getScale(), c == kShoes ? 1.2f : 1);
      EXPECT_EQ(b->isVisible(), k >= 3);
    }
  }
}

TEST_F(DressupScene, WithNoVideoLoadedNoBadgeIsVisible) {
  // The badges exist even without a video loaded; they are built hidden rather than left out.
  start();
  for (DressCategory c : {kHair, kDress, kGoggles, kShoes})
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(badge(c, k)->isVisible()) << c << " " << k;
}

TEST_F(DressupScene, TheVideoOfferWaitsOffScreenWithItsFourChildren) {
  start();
  const eng::Node* popup = view().videoOffer.container;
  ASSERT_EQ(popup->getChildren().size(), 4u);
  const char* images[] = {"FV_BG_Trans_vumex.png", "watch_ad_popup_vumex.png", "watch_ad_vumex.png",
                          "close_button_vumex.png"};
  // These are positions inside the container, so they equal the screen points of the open popup
  // even while it waits at 2000.
  const Vec2 at[] = {{512, 384}, {512, 384}, kWatch, kClose};
  for (int i = 0; i < 4; ++i) {
    const eng::Node& child = *popup->getChildren()[i];
    EXPECT_EQ(child.assetName(), images[i]);
    EXPECT_NEAR(child.getPositionX(), at[i].x, 0.01f);
    EXPECT_NEAR(child.getPositionY(), at[i].y, 0.01f);
  }
  EXPECT_FLOAT_EQ(view().videoOffer.closeButton->getScale(), 0.8f);
}

TEST_F(DressupScene, AtEntryOnlyTheCategoryButtonsHomeAndFinishCanBeHit) {
  game::LockManage = 1;
  start();
  // Cleared so that sounds from building the scene cannot hide, or pass for, an answer to the
  // taps.
  audio().clearLog();
  // Where the items and page buttons will stand: nothing there yet.
  for (int c = 0; c < 4; ++c)
    for (int k = 1; k <= 10; ++k) tapAt(kInPanelAt[c][k - 1]);
  tapAt(kNextPage);
  tapAt(kBackPage);
  EXPECT_TRUE(audio().log().empty());
  EXPECT_FALSE(panel().busy());
  // A choice shows only after a second, so the styles are read once one started by mistake would
  // have come through.
  advance(1);
  EXPECT_EQ(worn(kHair), 9);
  EXPECT_EQ(worn(kDress), 2);
  EXPECT_EQ(worn(kShoes), 1);
  EXPECT_EQ(worn(kGoggles), 3);
  EXPECT_NEAR(view().videoOffer.container->getPositionX(), 2000, 0.01f);
  // The idle pulses run, and nothing else.
  EXPECT_EQ(view().finishButton->getNumberOfRunningActions(), 1);
  EXPECT_EQ(findByImage("Level_Screen_Button.png")->getNumberOfRunningActions(), 1);
}

}  // namespace
}  // namespace test
