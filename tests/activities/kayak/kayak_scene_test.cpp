// What the kayak race holds the moment it is built: every sprite, particle,
// bar and container in drawing order, each with its picture, place, scale
// and first visibility.
#include <gtest/gtest.h>

#include <string>

#include "tests/activities/kayak/kayak_race_fixture.h"

namespace test {
namespace {

// One expected child of a node. Tables of these are compared by index, so the order of the rows is
// part of the expectation and a new sprite needs its row at the matching place.
struct Row {
  // Only labels failure messages; it is never compared with the node.
  const char* role;
  const char* kind;
  const char* image;
  // In the parent's space, so rows of the popup are not in view coordinates.
  eng::Vec2 position;
  bool visible;
  // Expected on both axes; rows that leave it out expect an unscaled node.
  float scale = 1;
};

// Later rows draw on top: every one is added at z-order 0.
constexpr Row kRows[] = {
    {"river tile A", "sprite", "Kayak_Race_Bg_03.png", {0, 0}, true},
    {"river tile B", "sprite", "Kayak_Race_Bg_03.png", {1024, 0}, true},
    {"river sparkle", "particle", "River_Particle.plist", {512, 384}, true},
    {"C1", "sprite", "Fuel_Can1.png", {1536, 384}, true, 0.65f},
    {"C2", "sprite", "Fuel_Can1.png", {2560, 468.86f}, true, 0.65f},
    {"C3", "sprite", "Fuel_Can1.png", {3584, 321.10f}, true, 0.65f},
    {"C4", "sprite", "Fuel_Can1.png", {2036, 468.86f}, true, 0.65f},
    {"C5", "sprite", "Fuel_Can1.png", {3934, 175.34f}, true, 0.65f},
    {"C6", "sprite", "Fuel_Can1.png", {6532, 175.34f}, true, 0.65f},
    {"W1", "sprite", "Wood_0421.png", {4584, 468.86f}, true},
    {"W2", "sprite", "Wood_0422.png", {5656, 321.10f}, true},
    {"W3", "sprite", "Wood_0423.png", {2060, 175.34f}, true},
    {"paddle frame 1", "sprite", "Character_Boat_01.png", {387.99f, 429.92f}, true},
    {"paddle frame 2", "sprite", "Character_Boat_02.png", {387.99f, 429.92f}, false},
    {"kayak spray", "particle", "Boat_Particle.plist", {522.82f, 319.20f}, true},
    {"kayak hit box", "sprite", "Boat.png", {387.99f, 348.06f}, false},
    {"result popup", "node", "", {0, 1200}, true},
    {"intro dimmer", "sprite", "flappy_girl_view_popup_black_screen.png", {512, 384}, true},
    {"instruction panel", "sprite", "Paenl.png", {518.99f, 2000}, true},
    {"countdown number", "sprite", "3.png", {512, 384}, false},
    {"fuel-bar frame", "sprite", "Progress_Bar_02514.png", {-60.53f, 384}, true},
    {"fuel bar", "progress", "Progress_Bar_0151.png", {-60.53f, 384}, true},
    {"Home button", "sprite", "Level_Screen_Button.png", {66.73f, 677.62f}, true},
    {"celebration", "particle", "Tozzle_Fullscreen.plist", {512, 384}, false},
    {"next button", "sprite", "next.png", {1286.73f, 677.62f}, true},
};

// Inside the result popup, in its own space.
constexpr Row kPopupRows[] = {
    {"popup dimmer", "sprite", "flappy_girl_view_popup_black_screen.png", {512, 384}, true},
    {"result banner", "sprite", "Congratulations.png", {518.99f, 394.98f}, true},
};

// Uses only non-fatal checks, so one run reports every property that differs, with the role in the
// trace to tell which row failed.
void expectRow(const eng::Node& node, const Row& row) {
  SCOPED_TRACE(row.role);
  EXPECT_STREQ(node.kind(), row.kind);
  EXPECT_EQ(node.assetName(), row.image);
  EXPECT_NEAR(node.getPositionX(), row.position.x, 0.01f);
  EXPECT_NEAR(node.getPositionY(), row.position.y, 0.01f);
  EXPECT_EQ(node.isVisible(), row.visible);
  EXPECT_FLOAT_EQ(node.getScaleX(), row.scale);
  EXPECT_FLOAT_EQ(node.getScaleY(), row.scale);
  EXPECT_EQ(node.getLocalZOrder(), 0);
}

// Checks the direct children only; a nested container needs a table and a call of its own.
void expectRows(const eng::Node& parent, const Row* rows, std::size_t count) {
  const auto& children = parent.getChildren();
  // Must be fatal: the loop below indexes both lists up to count. It ends only this function, so
  // the calling test carries on with its next check.
  ASSERT_EQ(children.size(), count);
  for (std::size_t i = 0; i < count; ++i) expectRow(*children[i], rows[i]);
}

TEST_F(KayakRace, BuiltSceneHoldsEveryRowInDrawingOrder) {
  expectRows(view(), kRows, std::size(kRows));
  // The popup itself sits at y 1200, so the banner's 394.98 here means 1594.98 in the view.
  expectRows(*resultPopup(), kPopupRows, std::size(kPopupRows));

  // Anchored at the corner, tiles placed at x 0 and 1024 meet edge to edge; the positions in the
  // table alone would not prove that.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(tile(i)->getAnchorPoint(), eng::Vec2(0, 0));
  // Its local order is 0 like the rest, so this global order is what lifts it over later siblings
  // and over the back key's popup.
  EXPECT_FLOAT_EQ(findByImage("Tozzle_Fullscreen.plist")->getGlobalZOrder(), 1);
  EXPECT_FLOAT_EQ(fuelBar()->getPercentage(), 0);
  EXPECT_TRUE(view().dragLocked);
}

// Sets the percentage directly, so no race has to run. Half full tells the directions apart: a
// sideways fill would halve the width, and one from the top would start at half the height instead
// of 0.
TEST_F(KayakRace, FuelBarFillsFromTheBottomUp) {
  fuelBar()->setPercentage(50);
  const eng::Size size = fuelBar()->getContentSize();
  const eng::Rect filled = fuelBar()->filledRect();
  EXPECT_FLOAT_EQ(filled.origin.x, 0);
  EXPECT_FLOAT_EQ(filled.origin.y, 0);
  EXPECT_FLOAT_EQ(filled.size.width, size.width);
  EXPECT_FLOAT_EQ(filled.size.height, size.height / 2);
}

}  // namespace
}  // namespace test
