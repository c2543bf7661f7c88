/*
 * Sends scripted finger events into a running scene and checks which listeners hear them, in what
 * order and until when. A fixture builds the scene with one layer; tests hang listeners on that
 * layer or on nodes below it, and a recorder notes what they hear as "name:phase" strings,
 * compared as one ordered list. A listener that returns true from onBegan claims the touch and
 * gets its later phases, while one that returns false hears only the beginning. Plain nodes are
 * offered touches wherever they begin, so a listener that cares about position has to test it
 * itself.
 */
#include "engine/input/touch_dispatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/button.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/touch_recorder.h"

namespace {

using Strings = std::vector<std::string>;

// A running scene holding one full-screen layer, with a recorder for touches.
class TouchDispatchTest : public test::SceneFixture {
 protected:
  // The layer joins the scene before the scene runs, so it is in place for the first touch of a
  // test.
  void SetUp() override {
    SceneFixture::SetUp();
    layer = scene->addChild(eng::Layer::create());
    run(scene);
  }
  // Each box starts with the same size and place, so siblings differ only in their order. The
  // position is relative to the parent, which means a box inside another box does not cover the
  // same point of the screen. The parent owns the node; the returned pointer only refers to it.
  eng::Node* addBox(eng::Node& parent, int localZ = 0) {
    auto box = eng::Node::create();
    box->setContentSize({200, 200});
    box->setPosition(500, 400);
    return parent.addChild(std::move(box), localZ);
  }

  // Holds the tree for the whole test; the raw layer pointer and the boxes' pointers depend on it.
  std::shared_ptr<eng::Scene> scene = eng::Scene::create();
  eng::Layer* layer = nullptr;
  test::TouchRecorder touches;
};

// One node to build. Its parent must stand earlier in the list, because parents are looked up
// among the nodes already made.
struct Placed {
  const char* name;
  const char* parent;  // "" for the layer
  int localZ;
  float globalZ;
};

// The name ends up in the gtest test name, so it may hold only letters, digits and underscores.
struct OrderCase {
  const char* name;
  std::vector<Placed> nodes;
  Strings offered;  // who hears "began", in order
};

class TouchPriority : public TouchDispatchTest, public ::testing::WithParamInterface<OrderCase> {};

// Builds the nodes in list order and touches once. The listeners decline and do not swallow, so
// the touch passes through all of them and the recorded beginnings show the full order, including
// nodes whose box is not under the finger.
TEST_P(TouchPriority, TouchIsOfferedTopmostFirst) {
  // The empty name maps to the layer, so top-level entries need no case of their own; at() throws
  // if a parent has not been built yet.
  std::map<std::string, eng::Node*> byName{{"", layer}};
  for (const Placed& p : GetParam().nodes) {
    eng::Node* node = addBox(*byName.at(p.parent), p.localZ);
    node->setGlobalZOrder(p.globalZ);
    byName[p.name] = node;
    touches.listen(*node, p.name, false);
  }
  down(500, 400);
  Strings offered;
  // Keeps the part before the colon: "c:began" becomes "c".
  for (const auto& e : touches.events()) offered.push_back(e.substr(0, e.find(':')));
  EXPECT_EQ(offered, GetParam().offered);
}

// In the global case a has globalZ 1 and comes first although it was added first; b and c tie at 0
// and fall back to tree order, the later one ahead, which gives a, c, b. In the last case localZ 1
// puts "over" in front of its parent p, and -1 puts "under" behind it.
INSTANTIATE_TEST_SUITE_P(
    Touch, TouchPriority,
    ::testing::Values(OrderCase{"LaterSiblingsFirst",
                                {{"a", "", 0, 0}, {"b", "", 0, 0}, {"c", "", 0, 0}},
                                {"c", "b", "a"}},
                      OrderCase{"HigherLocalZFirst",
                                {{"a", "", 2, 0}, {"b", "", 0, 0}, {"c", "", 1, 0}},
                                {"a", "c", "b"}},
                      OrderCase{"GlobalZBeatsTreeOrder",
                                {{"a", "", 0, 1}, {"b", "", 0, 0}, {"c", "", 0, 0}},
                                {"a", "c", "b"}},
                      OrderCase{"ChildrenAboveParentUnlessNegative",
                                {{"p", "", 0, 0}, {"under", "p", -1, 0}, {"over", "p", 1, 0}},
                                {"over", "p", "under"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Here claim is the answer the box's listener gives to the beginning, and swallow says whether a
// claimed touch is kept from the listeners below.
struct SwallowCase {
  const char* name;
  bool claim;
  bool swallow;
  Strings events;
};

class Swallowing : public TouchDispatchTest, public ::testing::WithParamInterface<SwallowCase> {};

// The box is a child of the layer, so it is offered the touch first, and what the layer hears
// shows whether the box let it through.
TEST_P(Swallowing, OnlyAClaimingSwallowerHidesTheTouchFromTheLayer) {
  touches.listen(*layer, "layer");
  touches.listen(*addBox(*layer), "top", GetParam().claim, GetParam().swallow);
  tap(500, 400);
  EXPECT_EQ(touches.events(), GetParam().events);
}

// Swallowing counts only together with a claim: in the last case the box declines, hears nothing
// after the beginning, and the layer gets the whole tap.
INSTANTIATE_TEST_SUITE_P(
    Touch, Swallowing,
    ::testing::Values(SwallowCase{"ClaimsAndSwallows", true, true, {"top:began", "top:ended"}},
                      SwallowCase{"ClaimsWithoutSwallowing",
                                  true,
                                  false,
                                  {"top:began", "layer:began", "top:ended", "layer:ended"}},
                      SwallowCase{"SwallowsButDeclines",
                                  false,
                                  true,
                                  {"top:began", "layer:began", "layer:ended"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The button needs no listener of its own from the test: it claims and swallows by itself, but
// only inside its bounds and while visible.
TEST_F(TouchDispatchTest, ButtonAboveALayerTakesTheTouchesThatBeginInsideIt) {
  director().imageCache().addManifestEntry("btn.png", {100, 60});
  touches.listen(*layer, "layer");
  auto* button = layer->addChild(eng::Button::create("btn.png"));
  button->setPosition(500, 400);
  std::vector<eng::TouchEvent> pressed;
  button->addTouchEventListener([&](eng::Button*, eng::TouchEvent e) { pressed.push_back(e); });

  tap(520, 410);
  EXPECT_EQ(pressed,
            (std::vector<eng::TouchEvent>{eng::TouchEvent::Began, eng::TouchEvent::Ended}));
  EXPECT_TRUE(touches.events().empty());

  tap(100, 100);  // outside the button
  button->setVisible(false);
  tap(520, 410);  // a hidden button takes nothing
  // Still the two events of the first tap. The tap outside and the one on the hidden button both
  // went through to the layer, hence its two pairs.
  EXPECT_EQ(pressed.size(), 2u);
  EXPECT_EQ(touches.events(),
            (Strings{"layer:began", "layer:ended", "layer:began", "layer:ended"}));
}

// The banner fit: the layer shrinks by 0.9 towards the middle of its bottom
// edge, so a hidden 80 x 60 sprite at (512, 700) shows at y 603..657.
TEST_F(TouchDispatchTest, ShrunkLayerHitsAHiddenSpriteWhereItIsSeen) {
  director().imageCache().addManifestEntry("zone_test.png", {80, 60});
  auto* sprite = layer->addChild(eng::Sprite::create("zone_test.png"));
  sprite->setPosition(512, 700);
  sprite->setVisible(false);
  // The pivot has to lie on the bottom edge: with y 0 fixed, a layer y of 700 is drawn at 700 x
  // 0.9 = 630. The x scale stays 1.
  layer->setAnchorPoint({0.5f, 0});
  layer->setScaleY(0.9f);
  std::vector<bool> hits;
  auto listener = std::make_shared<eng::TouchListener>();
  // The sprite's bounding box is in the layer's coordinates, so the touch is converted to them
  // before the comparison. Returning false leaves the touch unclaimed, as only its beginning
  // matters here.
  listener->onBegan = [&](const eng::Touch& t) {
    hits.push_back(sprite->getBoundingBox().containsPoint(*layer->convertToNodeSpace(t.location)));
    return false;
  };
  layer->addTouchListener(listener);

  // Back in the layer these heights are 630 / 0.9 = 700, 655 / 0.9 = 727.8 and 690 / 0.9 = 766.7,
  // while the sprite spans 670 to 730, so the third misses. Each touch has its own finger number
  // because none is lifted.
  down(512, 630);  // the centre as seen
  down(530, 655, 1);
  down(512, 690, 2);  // inside the unshrunk box, above what is seen
  EXPECT_EQ(hits, (std::vector<bool>{true, true, false}));
}

// The box declines and so gets no moves, though it is offered a touch that begins far from it.
TEST_F(TouchDispatchTest, ClaimedTouchReceivesItsMovesAndItsEnd) {
  touches.listen(*layer, "layer");
  touches.listen(*addBox(*layer), "box", false);
  // Three steps from x 100 to 400 give moves at 200, 300 and 400.
  drag(100, 100, 400, 100, 3);
  EXPECT_EQ(touches.events(), (Strings{"box:began", "layer:began", "layer:moved", "layer:moved",
                                       "layer:moved", "layer:ended"}));
  // The recorded touches run parallel to the events: the last one is the end, and index 2 is the
  // first move, after the two beginnings. Its previous location is therefore still the starting x
  // of 100, while startLocation keeps that value to the end.
  const auto& last = touches.touches().back();
  EXPECT_NEAR(last.location.x, 400, 0.01);
  EXPECT_NEAR(last.startLocation.x, 100, 0.01);
  EXPECT_NEAR(touches.touches()[2].previousLocation.x, 100, 0.01);
  EXPECT_NEAR(touches.touches()[2].location.x, 200, 0.01);

  touches.clear();
  move(300, 300);  // the touch has ended: nobody hears about it
  EXPECT_TRUE(touches.events().empty());
}

// A zero scale on one axis is enough, and it also shuts out listeners on descendants. The inner
// listener claims and swallows, so the layer hearing the first tap proves that it was passed over,
// and the layer's silence in the second that it is back.
TEST_F(TouchDispatchTest, ListenersUnderANodeScaledToZeroTakeNoTouch) {
  eng::Node* box = addBox(*layer);
  touches.listen(*layer, "layer");
  touches.listen(*box->addChild(eng::Node::create()), "inner", true, true);
  box->setScale(0, 1);
  tap(500, 400);
  box->setScale(1);
  tap(500, 400);
  EXPECT_EQ(touches.events(),
            (Strings{"layer:began", "layer:ended", "inner:began", "inner:ended"}));
}

// A node that collapses while holding a touch can no longer place it: its
// claim hears the touch cancelled once and nothing more of it.
TEST_F(TouchDispatchTest, AClaimWhoseNodeCollapsesHearsItsTouchCancelled) {
  eng::Node* box = addBox(*layer);
  touches.listen(*layer, "layer");
  touches.listen(*box, "box");
  down(500, 400);
  move(510, 400);
  // From here on only the layer's claim is alive; the box hears its cancellation and neither the
  // second move nor the end.
  box->setScale(0);
  move(520, 400);
  move(530, 400);
  up(530, 400);
  EXPECT_EQ(touches.events(),
            (Strings{"box:began", "layer:began", "box:moved", "layer:moved", "box:cancelled",
                     "layer:moved", "layer:moved", "layer:ended"}));
}

// Moves and ends follow the finger number, so finger 1 moving does not disturb the claim on finger
// 0.
TEST_F(TouchDispatchTest, TwoFingersReachTheirOwnClaims) {
  eng::Node* left = addBox(*layer);
  left->setPosition(200, 400);
  eng::Node* right = addBox(*layer);
  right->setPosition(800, 400);
  // Each box claims only the touches that begin on it.
  for (auto [node, name] : {std::pair{left, "left"}, std::pair{right, "right"}}) {
    auto listener = touches.listen(*node, name);
    // Copied before onBegan is replaced, since the new function calls the recorder's one. The &&
    // keeps a touch outside the box from being recorded at all, not just from being claimed.
    auto noted = listener->onBegan;
    // The node is captured under a new name because C++17 lambdas cannot capture a structured
    // binding directly.
    listener->onBegan = [box = node, noted](const eng::Touch& t) {
      return box->getBoundingBox().containsPoint(t.location) && noted(t);
    };
  }
  down(200, 400, 0);
  down(800, 400, 1);
  move(810, 400, 1);
  up(200, 400, 0);
  up(810, 400, 1);
  EXPECT_EQ(touches.events(),
            (Strings{"left:began", "right:began", "right:moved", "left:ended", "right:ended"}));
}

// The top box, added last, is called first and removes both itself and the box that is next in
// line. The removed neighbour must not be called, and the layer must still get its turn.
TEST_F(TouchDispatchTest, ListenerMayRemoveNodesWhileCalled) {
  eng::Node* below = addBox(*layer);
  eng::Node* top = addBox(*layer);
  // A weak pointer, so that the test can see the node destroyed without keeping it alive; expiry
  // also shows that no reference is left over from the dispatch.
  std::weak_ptr<eng::Node> watchTop = top->shared_from_this();
  touches.listen(*below, "below");
  touches.listen(*layer, "layer");
  auto listener = std::make_shared<eng::TouchListener>();
  listener->onBegan = [&](const eng::Touch&) {
    below->removeFromParent();
    top->removeFromParent();
    return true;
  };
  top->addTouchListener(listener);

  tap(500, 400);
  EXPECT_TRUE(watchTop.expired());
  EXPECT_EQ(touches.events(), (Strings{"layer:began", "layer:ended"}));
}

// Removal ends the claim silently: unlike a collapse to zero scale, it brings no cancelled event.
TEST_F(TouchDispatchTest, ClaimOfARemovedNodeHearsNoMore) {
  eng::Node* box = addBox(*layer);
  touches.listen(*box, "box");
  down(500, 400);
  box->removeFromParent();
  move(510, 400);
  up(510, 400);
  EXPECT_EQ(touches.events(), (Strings{"box:began"}));
}

TEST_F(TouchDispatchTest, DisabledListenerIsPassedOver) {
  touches.listen(*layer, "layer");
  // This listener would claim and swallow if it were enabled, so the layer hearing the tap shows
  // that it was skipped.
  touches.listen(*addBox(*layer), "off", true, true)->enabled = false;
  tap(500, 400);
  EXPECT_EQ(touches.events(), (Strings{"layer:began", "layer:ended"}));
}

// Both downs use the same default finger number. The old claim is cancelled before the new
// beginning is offered, so a listener never holds two touches of one finger.
TEST_F(TouchDispatchTest, SecondBeginOfAFingerStillDownCancelsTheFirst) {
  touches.listen(*layer, "layer");
  down(100, 100);
  down(200, 200);
  up(200, 200);
  EXPECT_EQ(touches.events(),
            (Strings{"layer:began", "layer:cancelled", "layer:began", "layer:ended"}));
}

// A dialog coming up takes the touches in progress away from the scene: each
// claim hears its touch cancelled, the rest of it reaches no one, and the
// next touch is offered as usual. The frame loop stopping (the app leaves
// the screen, a host card covers it) does the same.
class TouchesTakenAway : public TouchDispatchTest, public ::testing::WithParamInterface<bool> {};

// Two fingers are down when the touches are taken away. The box declined both and hears no
// cancellation; the layer claimed both and hears two. The move and the lift that follow leave no
// trace.
TEST_P(TouchesTakenAway, AreCancelledAndTheirRestReachesNoOne) {
  touches.listen(*layer, "layer");
  touches.listen(*addBox(*layer), "box", false);
  down(100, 100, 0);
  down(500, 400, 1);
  if (GetParam())
    director().stopAnimation();
  else
    director().cancelTouches();
  move(120, 100, 0);
  up(510, 400, 1);
  // Needed after the frame loop was stopped, so that the closing tap is offered again.
  director().startAnimation();
  tap(300, 300);
  EXPECT_EQ(touches.events(),
            (Strings{"box:began", "layer:began", "box:began", "layer:began", "layer:cancelled",
                     "layer:cancelled", "box:began", "layer:began", "layer:ended"}));
}

INSTANTIATE_TEST_SUITE_P(ByADialogOrTheFrameLoopStopping, TouchesTakenAway, ::testing::Bool(),
                         [](const auto& info) {
                           // Bool() supplies false and true, so both ways of taking the touches
                           // away run through the same expectations.
                           return info.param ? "FrameLoopStops" : "CancelTouches";
                         });

// The touch whose beginning brings up the dialog (a Home button) ends too:
// the listeners that took it hear it cancelled once it has been offered,
// those below are not offered it, and nothing more of it reaches anyone.
TEST_F(TouchDispatchTest, ATouchThatBringsUpADialogIsCancelledOnceOffered) {
  touches.listen(*layer, "below");
  auto listener = touches.listen(*addBox(*layer), "home");
  auto noted = listener->onBegan;
  // The cancel request arrives while the touch is still being offered, before this listener has
  // answered. Its claim must still be honoured with a cancelled event after it returns, hence
  // began first and cancelled second.
  listener->onBegan = [noted](const eng::Touch& t) {
    eng::Director::instance().cancelTouches();
    return noted(t);
  };
  down(500, 400);
  move(510, 400);
  up(510, 400);
  EXPECT_EQ(touches.events(), (Strings{"home:began", "home:cancelled"}));
}

}  // namespace
