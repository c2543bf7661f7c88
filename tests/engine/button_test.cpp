/*
 * Tests which touches a button takes, what it reports for them and how it looks while pressed. The
 * fixture puts the button on a layer whose own listener claims whatever it is offered, so each
 * touch shows up either in the button's events or in the layer's count. The tests send touches
 * through the running scene and compare the two, with the button hidden, disabled, scaled, nested
 * or removed by its own call-back.
 */
#include "engine/core/button.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/layer.h"
#include "tests/support/scene_fixture.h"

namespace {

using eng::Button;
using eng::TouchEvent;

// A scene with a full-screen layer that counts the touches it is offered and,
// above it, a 100 x 60 button at (300, 200).
class ButtonTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // The manifest entries must be there before the button is created, since its size comes from
    // them.
    director().imageCache().addManifestEntry("btn_test.png", {100, 60});
    director().imageCache().addManifestEntry("btn_test_on.png", {80, 50});
    scene = eng::Scene::create();
    layer = scene->addChild(eng::Layer::create());
    auto below = std::make_shared<eng::TouchListener>();
    below->onBegan = [this](const eng::Touch&) {
      ++layerTouches;
      // Claims every touch that gets this far, so a count of 0 means that the button swallowed it.
      return true;
    };
    layer->addTouchListener(below);
    button = layer->addChild(Button::create("btn_test.png", "btn_test_on.png"));
    button->setPosition(300, 200);
    button->addTouchEventListener([this](Button* b, TouchEvent e) {
      EXPECT_EQ(b, button);
      events.push_back(e);
    });
    run(scene);
  }

  std::shared_ptr<eng::Scene> scene;
  // The scene's tree owns the layer and the button; these pointers only look at them.
  eng::Layer* layer = nullptr;
  Button* button = nullptr;
  std::vector<TouchEvent> events;
  int layerTouches = 0;
};

TEST_F(ButtonTest, SizedFromItsNormalImageElseThePressedOne) {
  EXPECT_EQ(button->getContentSize(), eng::Size(100, 60));
  EXPECT_EQ(Button::create("", "btn_test_on.png")->getContentSize(), eng::Size(80, 50));
  EXPECT_EQ(Button::create("")->getContentSize(), eng::ImageCache::kDefaultSize);
}

TEST_F(ButtonTest, ATapInsideIsSwallowedAndEndsInside) {
  // The box is centred on (300, 200) and covers x 250..350 and y 170..230, so this point lies
  // inside near a corner.
  down(340, 225);
  move(345, 220);
  up(345, 220);
  EXPECT_EQ(events, (std::vector{TouchEvent::Began, TouchEvent::Moved, TouchEvent::Ended}));
  EXPECT_EQ(layerTouches, 0);
}

TEST_F(ButtonTest, TouchesItDoesNotTakeReachTheLayerBelow) {
  struct Case {
    const char* name;
    void (*setUp)(Button&);
    float x, y;
  };
  const Case cases[] = {
      {"outside", [](Button&) {}, 360, 200},
      {"hidden", [](Button& b) { b.setVisible(false); }, 300, 200},
      {"parent hidden", [](Button& b) { b.getParent()->setVisible(false); }, 300, 200},
      {"disabled", [](Button& b) { b.setEnabled(false); }, 300, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one button and one layer, so what the previous row hid or disabled is
    // restored first.
    button->setVisible(true);
    button->setEnabled(true);
    layer->setVisible(true);
    c.setUp(*button);
    events.clear();
    layerTouches = 0;
    tap(c.x, c.y);
    EXPECT_TRUE(events.empty());
    // This holds for the "parent hidden" row as well: hiding the layer shuts out its button, but
    // not the layer's own listener.
    EXPECT_EQ(layerTouches, 1);
  }
}

TEST_F(ButtonTest, ATouchThatEndsOutsideIsCancelled) {
  down(300, 200);
  move(600, 600);
  up(600, 600);
  // Having claimed the touch, the button goes on hearing of it outside its box; where the finger
  // lifts decides between Ended and Cancelled.
  EXPECT_EQ(events, (std::vector{TouchEvent::Began, TouchEvent::Moved, TouchEvent::Cancelled}));
  EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTest, PressShowsThePressedImageAndZoomsWhenAsked) {
  button->setScale(2);
  down(300, 200);
  EXPECT_EQ(button->currentImage(), "btn_test_on.png");
  // Without the pressed action only the picture changes and the scale stays.
  EXPECT_EQ(button->getScaleX(), 2);
  up(300, 200);
  EXPECT_EQ(button->currentImage(), "btn_test.png");

  button->setPressedActionEnabled(true);
  button->setZoomScale(0.1f);
  down(300, 200);
  // The zoom is relative to the button's own scale: 2 · (1 + 0.1) = 2.2, not 2 + 0.1.
  EXPECT_FLOAT_EQ(button->getScaleX(), 2.2f);
  EXPECT_FLOAT_EQ(button->getScaleY(), 2.2f);
  up(600, 600);
  // Lifting outside the box must undo the zoom as well, and go back to 2, not to 1.
  EXPECT_EQ(button->getScaleX(), 2);
  EXPECT_EQ(button->getScaleY(), 2);
}

TEST_F(ButtonTest, HitTestsInItsParentsSpace) {
  // The parent doubles everything and moves it by (100, 100): the button's
  // box on screen is x 100..300, y 140..260.
  auto* box = layer->addChild(eng::Node::create());
  box->setPosition(100, 100);
  box->setScale(2);
  auto* inner = box->addChild(Button::create("btn_test.png"));
  inner->setPosition(50, 50);
  int presses = 0;
  // The comparison adds 1 for Began and 0 for every other event, so this counts presses.
  inner->addTouchEventListener([&](Button*, TouchEvent e) { presses += e == TouchEvent::Began; });
  tap(290, 250);
  EXPECT_EQ(presses, 1);
  tap(320, 250);
  EXPECT_EQ(presses, 1);
  // Only the tap at x = 320, past the edge at 300, got through; the one at 290 was swallowed.
  EXPECT_EQ(layerTouches, 1);
}

// A full-screen button in a container shrunk to nothing (a closed popup)
// must not take the touches of the whole screen, and takes them again once
// the container grows back.
TEST_F(ButtonTest, UnderAParentScaledToZeroItTakesNoTouchUntilTheParentGrowsBack) {
  director().imageCache().addManifestEntry("btn_backdrop.png", {1024, 768});
  auto* container = layer->addChild(eng::Node::create());
  container->setPosition(512, 384);
  auto* backdrop = container->addChild(Button::create("btn_backdrop.png"));
  int presses = 0;
  backdrop->addTouchEventListener(
      [&](Button*, TouchEvent e) { presses += e == TouchEvent::Began; });
  struct Case {
    const char* name;
    float sx, sy;
  };
  // A zero on one axis is enough to flatten the box, and a screen point can then no longer be
  // mapped back into the button's space.
  const Case cases[] = {{"x", 0, 1}, {"y", 1, 0}, {"both", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    container->setScale(c.sx, c.sy);
    presses = layerTouches = 0;
    for (const eng::Vec2 p : {eng::Vec2{0, 0}, eng::Vec2{512, 384}, eng::Vec2{2000, 2000}}) {
      tap(p.x, p.y);
    }
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(layerTouches, 3);

    container->setScale(1);
    tap(512, 384);
    tap(2000, 2000);
    EXPECT_EQ(presses, 1);
    // The three taps from before plus the one at (2000, 2000), which lies outside the 1024 x 768
    // backdrop even at full size.
    EXPECT_EQ(layerTouches, 4);
  }
}

TEST_F(ButtonTest, ScaledToZeroItselfItTakesNoTouchEvenOnItsPoint) {
  button->setScale(0);
  tap(300, 200);  // the point its box has shrunk to
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(layerTouches, 1);
}

TEST_F(ButtonTest, ACallbackMayRemoveItsOwnButton) {
  // This takes the place of the listener from SetUp: with both active each event would be listed
  // twice.
  button->addTouchEventListener([this](Button* b, TouchEvent e) {
    events.push_back(e);
    // The layer held the button, so it may be destroyed while it is still handling the lift.
    // Nothing after this line uses it.
    if (e == TouchEvent::Ended) b->removeFromParent();
  });
  tap(300, 200);
  EXPECT_EQ(events, (std::vector{TouchEvent::Began, TouchEvent::Ended}));
  EXPECT_TRUE(layer->getChildren().empty());
  tap(300, 200);
  // The first tap still belonged to the button; only the second finds the spot empty and reaches
  // the layer.
  EXPECT_EQ(layerTouches, 1);
}

}  // namespace
