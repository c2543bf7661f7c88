// Single timed actions: what each does to its node over time, when it is
// done, and that "to" forms read the node when they start.
#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/actions.h"
#include "engine/actions/easing.h"
#include "engine/core/node.h"
#include "tests/engine/actions_steps.h"

namespace {

using eng::Node;
using eng::Vec2;
using test::kFrame;
using test::stepFrames;

// One row of the table: an action, the single property to watch and the values expected after 30
// and 60 frames. An action that changes two properties gets a row for each.
struct PropertyCase {
  const char* what;
  // A factory and not a finished action, because an action keeps its target and progress; each
  // test gets a fresh one.
  std::function<eng::act::Interval()> make;  // every case lasts 1 s
  std::function<float(const Node&)> read;
  float atHalf, atEnd;
};

float x(const Node& n) {
  return n.getPositionX();
}
float y(const Node& n) {
  return n.getPositionY();
}
float rotation(const Node& n) {
  return n.getRotation();
}
float scaleX(const Node& n) {
  return n.getScaleX();
}
float scaleY(const Node& n) {
  return n.getScaleY();
}
float opacity(const Node& n) {
  return n.getOpacity();
}

// The node starts at (100, 50), rotated 30°, scale 2, opacity 100.
const PropertyCase kProperties[] = {
    {"moveTo x",
     [] {
       // From (100, 50) to (300, 250), half the way is (200, 150). This row checks x and the next
       // one y.
       return eng::act::moveTo(1, {300, 250});
     },
     x, 200, 300},
    {"moveTo y",
     [] {
       return eng::act::moveTo(1, {300, 250});
     },
     y, 150, 250},
    {"moveBy x",
     [] {
       // The offset is added to the start: x goes from 100 by -40 to 60 and passes 80 at half
       // time.
       return eng::act::moveBy(1, {-40, 10});
     },
     x, 80, 60},
    {"moveBy y",
     [] {
       return eng::act::moveBy(1, {-40, 10});
     },
     y, 55, 60},
    {"jumpTo lands",
     [] {
       // Start and target share y = 50, so the 130 at half time is the 80 of the hop alone, and it
       // has to be back at 50 at the end.
       return eng::act::jumpTo(1, {300, 50}, 80, 1);
     },
     y, 130, 50},
    {"jumpBy travels",
     [] {
       // The number of hops shapes only y; x runs evenly from 100 to 160 through 130.
       return eng::act::jumpBy(1, {60, 0}, 80, 3);
     },
     x, 130, 160},
    {"rotateTo does not wrap", [] { return eng::act::rotateTo(1, 390); }, rotation, 210, 390},
    {"rotateTo backwards", [] { return eng::act::rotateTo(1, -90); }, rotation, -30, -90},
    {"rotateBy", [] { return eng::act::rotateBy(1, 720); }, rotation, 390, 750},
    {"scaleTo uniform x", [] { return eng::act::scaleTo(1, 1); }, scaleX, 1.5f, 1},
    {"scaleTo uniform y", [] { return eng::act::scaleTo(1, 1); }, scaleY, 1.5f, 1},
    {"scaleTo per axis x", [] { return eng::act::scaleTo(1, 1, 3); }, scaleX, 1.5f, 1},
    {"scaleTo per axis y", [] { return eng::act::scaleTo(1, 1, 3); }, scaleY, 2.5f, 3},
    {"fadeIn", [] { return eng::act::fadeIn(1); }, opacity, 178, 255},
    {"fadeOut", [] { return eng::act::fadeOut(1); }, opacity, 50, 0},
    {"fadeTo", [] { return eng::act::fadeTo(1, 201); }, opacity, 151, 201},
};

class PropertyAction : public testing::TestWithParam<PropertyCase> {
 protected:
  PropertyAction() {
    node->setPosition(100, 50);
    // Starting from 30 shows that rotateTo takes the angle as given: to 390 is a full turn, at 210
    // after half of it, where taking the short way round would not move at all.
    node->setRotation(30);
    node->setScale(2);
    // Some halves are not whole numbers from here: fadeIn is at 177.5 and fadeTo 201 at 150.5.
    // This is why the check at half time allows a difference of 1.
    node->setOpacity(100);
  }
  std::shared_ptr<Node> node = Node::create();
};

TEST_P(PropertyAction, GoesFromTheStartValueToTheEnd) {
  const PropertyCase& c = GetParam();
  node->runAction(c.make());
  stepFrames(*node, 30);
  EXPECT_NEAR(c.read(*node), c.atHalf, 1.0f) << c.what;
  EXPECT_EQ(node->getNumberOfRunningActions(), 1) << c.what;
  stepFrames(*node, 30);
  // The end is checked far more tightly than the middle: the last step has to land on the target
  // itself, whatever the rounding of sixty additions of 1/60.
  EXPECT_FLOAT_EQ(c.read(*node), c.atEnd) << c.what;
  EXPECT_EQ(node->getNumberOfRunningActions(), 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Actions, PropertyAction, testing::ValuesIn(kProperties));

TEST(IntervalAction, StepsOfZeroKeepItAtTheStart) {
  auto node = Node::create();
  node->runAction(eng::act::moveBy(1, {100, 0}));
  // A step of 0 starts the action but must neither move the node nor finish the action. The
  // quarter second after it then counts in full: 25 of 100.
  node->advanceActions(0);
  EXPECT_FLOAT_EQ(node->getPositionX(), 0);
  node->advanceActions(0.25);
  EXPECT_FLOAT_EQ(node->getPositionX(), 25);
}

// With a length of 0, elapsed time over length gives no usable progress, so the action has to go
// straight to its end on the first step. Until that step it counts as running.
TEST(IntervalAction, ZeroLengthActsAtOnceAndIsDoneAfterOneStep) {
  auto node = Node::create();
  node->runAction(eng::act::moveTo(0, {40, 60}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 1);
  node->advanceActions(kFrame);
  EXPECT_EQ(node->getPosition(), (Vec2{40, 60}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST(InstantAction, ShowHideAndPlaceActOnTheFirstStep) {
  auto node = Node::create();
  node->runAction(eng::act::hide());
  node->runAction(eng::act::place({7, 8}));
  // runAction only queues the action. Nothing changes until the node is stepped, and then both
  // instants act in the same frame.
  EXPECT_TRUE(node->isVisible());
  node->advanceActions(kFrame);
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(node->getPosition(), (Vec2{7, 8}));
  node->runAction(eng::act::show());
  node->advanceActions(kFrame);
  EXPECT_TRUE(node->isVisible());
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST(Jump, IsAtFullHeightAtMidTimeOfASingleJump) {
  auto node = Node::create();
  node->setPosition(10, 20);
  node->runAction(eng::act::jumpBy(1, {100, 0}, 50, 1));
  stepFrames(*node, 30);
  // Half of 100 added to 10 is 60, and the height of 50 is added to the starting y of 20.
  EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 70, 1e-3);
}

TEST(Jump, HopsEachJumpAndTouchesDownBetween) {
  auto node = Node::create();
  // Two hops in 1.2 s take 0.6 s each, so 18 frames, 0.3 s, are half a hop.
  node->runAction(eng::act::jumpTo(1.2, {120, 0}, 30, 2));
  stepFrames(*node, 18);  // a quarter: top of the first hop
  EXPECT_NEAR(node->getPositionY(), 30, 1e-3);
  stepFrames(*node, 18);  // half: down between the hops
  EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
  stepFrames(*node, 18);  // three quarters: top of the second hop
  EXPECT_NEAR(node->getPositionY(), 30, 1e-3);
  stepFrames(*node, 18);
  EXPECT_EQ(node->getPosition(), (Vec2{120, 0}));
}

// For both to show, each action has to add its own change to the position frame by frame. If each
// wrote a position worked out from its own start, the one stepped last would wipe out the other.
TEST(Move, ConcurrentMovesAndJumpsAddUp) {
  auto node = Node::create();
  node->runAction(eng::act::moveBy(1, {100, 0}));
  node->runAction(eng::act::jumpBy(1, {0, 0}, 50, 1));
  stepFrames(*node, 30);
  EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
  stepFrames(*node, 30);
  EXPECT_EQ(node->getPosition(), (Vec2{100, 0}));
}

TEST(Move, KeepsAnOutsideChangeOfPositionAndGoesOnFromThere) {
  auto node = Node::create();
  node->runAction(eng::act::moveTo(1, {100, 0}));
  stepFrames(*node, 30);
  node->setPosition(node->getPositionX(), 20);  // the game nudges the node
  stepFrames(*node, 30);
  EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
  // The nudge of 20 survives because the move adds only what it still has to cover: x reaches the
  // target's 100, while y stays 20 away from the target's 0.
  EXPECT_NEAR(node->getPositionY(), 20, 1e-3);
}

TEST(Fade, StaysWithinRangeWhenEasingOvershoots) {
  auto node = Node::create();
  node->setOpacity(0);
  node->runAction(eng::act::easeBackOut(eng::act::fadeTo(1, 250)));
  stepFrames(*node, 30);  // back-out is near 1.09 here: 272 would wrap round
  EXPECT_EQ(node->getOpacity(), 255);
  stepFrames(*node, 30);
  EXPECT_EQ(node->getOpacity(), 250);
  // Going from 250 to 0, a dip of about 0.09 below the start means 250 + 22 = 272, so the upper
  // limit is needed in this direction too.
  node->runAction(eng::act::easeBackIn(eng::act::fadeOut(1)));
  stepFrames(*node, 30);  // back-in first dips below its start
  EXPECT_EQ(node->getOpacity(), 255);
}

struct EaseCase {
  const char* what;
  eng::act::Interval (*wrap)(eng::act::Interval);
  float (*curve)(float);
};

// easeElasticInOut also takes a period. A default argument does not carry over to a function
// pointer, so this wrapper, and the one for the curve below, give the table the single-argument
// form it needs.
eng::act::Interval elasticWrap(eng::act::Interval a) {
  return eng::act::easeElasticInOut(a);
}
float elasticCurve(float t) {
  return eng::ease::elasticInOut(t);
}

TEST(EasedAction, BendsProgressByTheCurveAndEndsOnTheTarget) {
  const EaseCase cases[] = {
      {"backIn", eng::act::easeBackIn, eng::ease::backIn},
      {"backOut", eng::act::easeBackOut, eng::ease::backOut},
      {"backInOut", eng::act::easeBackInOut, eng::ease::backInOut},
      {"elasticInOut", elasticWrap, elasticCurve},
  };
  for (const EaseCase& c : cases) {
    auto node = Node::create();
    node->runAction(c.wrap(eng::act::moveBy(1, {100, 0})));
    stepFrames(*node, 15);
    // 15 frames are a quarter of the second, so the move must stand where the curve puts 0.25,
    // which for some curves lies behind the start.
    EXPECT_NEAR(node->getPositionX(), 100 * c.curve(0.25f), 1e-2) << c.what;
    stepFrames(*node, 45);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100) << c.what;
    EXPECT_EQ(node->getNumberOfRunningActions(), 0) << c.what;
  }
}

TEST(EasedAction, ElasticUsesTheGivenPeriod) {
  auto node = Node::create();
  node->runAction(eng::act::easeElasticInOut(eng::act::moveBy(1, {100, 0}), 0.45f));
  // 24 frames are 0.4 s, just off the middle, where a symmetric in-out curve gives one half
  // whatever its period.
  stepFrames(*node, 24);
  EXPECT_NEAR(node->getPositionX(), 100 * eng::ease::elasticInOut(0.4f, 0.45f), 1e-2);
}

}  // namespace
