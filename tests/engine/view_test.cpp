/*
 * Checks how a view maps window pixels, counted from the top left, to design points, counted from
 * the bottom left, and that touches pass through the same mapping. Under ExactFit each axis has
 * its own scale, and y is flipped as well.
 */
#include "engine/runtime/view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/director.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/touch_recorder.h"

namespace {

struct FitCase {
  const char* name;
  eng::Size window;
  eng::Vec2 pixel;   // origin top-left
  eng::Vec2 design;  // origin bottom-left, 1024 x 768
};

class ExactFit : public ::testing::TestWithParam<FitCase> {};

// The way back starts from the computed design point, so the two conversions must undo each other
// within the tolerance.
TEST_P(ExactFit, WindowPixelMapsToDesignPointAndBack) {
  const FitCase& c = GetParam();
  eng::View view("fit", c.window);
  view.setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
  const eng::Vec2 design = view.viewToDesign(c.pixel);
  EXPECT_NEAR(design.x, c.design.x, 1e-3);
  EXPECT_NEAR(design.y, c.design.y, 1e-3);
  const eng::Vec2 back = view.designToView(design);
  EXPECT_NEAR(back.x, c.pixel.x, 1e-3);
  EXPECT_NEAR(back.y, c.pixel.y, 1e-3);
}

// For the phone, x = 1480 * 1024 / 2960 = 512 and y = 768 - 360 * 768 / 1440 = 576.
INSTANTIATE_TEST_SUITE_P(
    View, ExactFit,
    ::testing::Values(FitCase{"SameSizeTopLeft", {1024, 768}, {0, 0}, {0, 768}},
                      FitCase{"SameSizeBottomRight", {1024, 768}, {1024, 768}, {1024, 0}},
                      FitCase{"DoubleSize", {2048, 1536}, {1024, 768}, {512, 384}},
                      FitCase{"Smaller", {800, 600}, {200, 150}, {256, 576}},
                      FitCase{"WiderPhoneStretchesUnevenly", {2960, 1440}, {1480, 360}, {512, 576}},
                      FitCase{"HdWindow", {1280, 720}, {640, 0}, {512, 768}}),
    [](const auto& info) { return std::string(info.param.name); });

// With a scale of 1 only the flip remains: y = 600 - 100 = 500.
TEST(View, WithoutDesignResolutionTheWindowIsTheDesignSpace) {
  eng::View view("plain", {800, 600});
  EXPECT_EQ(view.designSize(), (eng::Size{800, 600}));
  const eng::Vec2 design = view.viewToDesign({100, 100});
  EXPECT_FLOAT_EQ(design.x, 100);
  EXPECT_FLOAT_EQ(design.y, 500);
}

// A window without width or height must not lead to a division by zero; which point comes out is
// left open.
TEST(View, WindowOfNoSizeGivesFinitePoints) {
  eng::View view("minimised", {0, 0});
  view.setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
  const eng::Vec2 design = view.viewToDesign({10, 10});
  EXPECT_TRUE(std::isfinite(design.x) && std::isfinite(design.y));
}

class ViewTouches : public test::SceneFixture {};

// Goes straight to the director so that the position enters in window pixels. At twice the design
// size, x = 512 / 2 = 256 and y = 768 - 384 / 2 = 576.
TEST_F(ViewTouches, TouchInWindowPixelsArrivesInDesignPoints) {
  director().setWindowSize({2048, 1536});
  auto scene = eng::Scene::create();
  test::TouchRecorder touches;
  touches.listen(*scene, "scene");
  run(scene);
  director().dispatchTouch(eng::TouchEvent::Began, 0, {512, 384});
  ASSERT_EQ(touches.touches().size(), 1u);
  EXPECT_NEAR(touches.touches()[0].location.x, 256, 1e-3);
  EXPECT_NEAR(touches.touches()[0].location.y, 576, 1e-3);
}

}  // namespace
