// A touch that began before the exit popup ends for the activity when the
// popup takes over, as a phone cancels touches when a dialog comes up: the
// moves that follow change nothing behind the popup, and once the popup is
// closed the scene stands as if the finger had been lifted when the back key
// was pressed. A host card, or the app leaving the screen, takes the touch
// the same way. Every activity that drags, the kayak's steering among them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/math.h"
#include "tests/runtime/run_script.h"

namespace {

using eng::Vec2;

// The exit popup's No button.
constexpr Vec2 kNo{906, 450};

struct DragCase {
  const char* scene;
  const char* setup;      // the commands after `scene CLASS` that lead to the drag
  Vec2 from, held, over;  // picked up at `from`, held at `held`, dragged on to `over`
};

void PrintTo(const DragCase& c, std::ostream* os) {
  *os << c.scene;
}

// `moves` move events from `a` to `b`, the last one at `b`.
std::string movesAlong(Vec2 a, Vec2 b, int moves) {
  std::ostringstream out;
  for (int i = 1; i <= moves; ++i) {
    const float f = static_cast<float>(i) / moves;
    out << "move " << a.x + (b.x - a.x) * f << ' ' << a.y + (b.y - a.y) * f << '\n';
  }
  return out.str();
}

std::string at(const char* command, Vec2 p) {
  std::ostringstream out;
  out << command << ' ' << p.x << ' ' << p.y << '\n';
  return out.str();
}

std::string tapNoThenWait() {
  return at("down", kNo) + at("up", kNo) + "wait 2\ndump\n";
}

class PopupTakesTheTouch : public ::testing::TestWithParam<DragCase> {
 protected:
  std::string start() const {
    const DragCase& c = GetParam();
    return std::string("scene ") + c.scene + "\n" + c.setup + at("down", c.from) +
           movesAlong(c.from, c.held, 6);
  }
};

TEST_P(PopupTakesTheTouch, MovesBehindThePopupCountForNothingAndTheTouchEndsAsALift) {
  const DragCase& c = GetParam();
  // The back key while the finger is down, then the finger goes on over
  // the target and lifts, the child taps No.
  const auto cancelled = test::runScript(start() + "key\ndump\n" + movesAlong(c.held, c.over, 20) +
                                         "dump\n" + at("up", c.over) + tapNoThenWait());
  // The finger lifted where it was held, then the back key, then No.
  const auto lifted = test::runScript(start() + at("up", c.held) + "key\n" + tapNoThenWait());
  ASSERT_EQ(cancelled.exitCode, 0) << cancelled.errors;
  ASSERT_EQ(lifted.exitCode, 0) << lifted.errors;
  ASSERT_EQ(cancelled.dumps.size(), 3u);
  ASSERT_EQ(lifted.dumps.size(), 1u);
  EXPECT_TRUE(cancelled.dumps[0]["paused"]);
  EXPECT_EQ(cancelled.dumps[1]["nodes"], cancelled.dumps[0]["nodes"])
      << "moves behind the popup changed the scene";
  EXPECT_FALSE(cancelled.dumps[2]["paused"]);
  EXPECT_EQ(cancelled.dumps[2]["nodes"], lifted.dumps[0]["nodes"])
      << "after No the scene is not as after a lift at the back key";
}

// A host card (or the app leaving the screen) takes the touch the same way.
TEST_P(PopupTakesTheTouch, MovesWhileTheAppIsAwayCountForNothingAndTheTouchEndsAsALift) {
  const DragCase& c = GetParam();
  const auto cancelled =
      test::runScript(start() + "background\ndump\n" + movesAlong(c.held, c.over, 20) + "dump\n" +
                      at("up", c.over) + "foreground\nwait 2\ndump\n");
  const auto lifted =
      test::runScript(start() + at("up", c.held) + "background\nforeground\nwait 2\ndump\n");
  ASSERT_EQ(cancelled.exitCode, 0) << cancelled.errors;
  ASSERT_EQ(lifted.exitCode, 0) << lifted.errors;
  ASSERT_EQ(cancelled.dumps.size(), 3u);
  ASSERT_EQ(lifted.dumps.size(), 1u);
  EXPECT_FALSE(cancelled.dumps[0]["frameLoop"]);
  EXPECT_EQ(cancelled.dumps[1]["nodes"], cancelled.dumps[0]["nodes"])
      << "moves while the app was away changed the scene";
  EXPECT_EQ(cancelled.dumps[2]["nodes"], lifted.dumps[0]["nodes"])
      << "back on the screen, the scene is not as after a lift when it left";
}

INSTANTIATE_TEST_SUITE_P(
    EveryActivityThatDrags, PopupTakesTheTouch,
    ::testing::Values(
        // The girl in her kayak, steered up the river once the race is on.
        DragCase{"Flappy_Girl_View",
                 "frames 677\n",
                 {387.99f, 429.92f},
                 {449.8f, 464},
                 {449.8f, 548.86f}},
        // A leaf carried towards the bin.
        DragCase{"Hair_Styling_View", "wait 1.2\n", {682.72f, 405.96f}, {786, 344}, {890, 282}},
        // A stick carried towards the fire place.
        DragCase{"CampFire_View", "", {310.33f, 291.15f}, {234, 206}, {158.58f, 121.43f}},
        // The biscuit carried towards the plate.
        DragCase{
            "Marshmallow_View", "wait 1.2\n", {815.5f, 217.27f}, {577, 260}, {338.29f, 302.14f}},
        // A food item carried towards its place.
        DragCase{
            "Caravan_Clean_View", "wait 1.1\n", {634.8f, 232.25f}, {372, 166}, {109.66f, 100.47f}},
        // The soap rubbed over a dirt spot.
        DragCase{"Carvan_Wash_Dressup_View",
                 "host notify loaded\nwait 1.1\n",
                 {161.58f, 146.39f},
                 {468.07f, 608.61f},
                 {470, 606}}));

}  // namespace
