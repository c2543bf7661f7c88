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

std::string tapNo() {
  return at("down", kNo) + at("up", kNo);
}

class PopupTakesTheTouch : public ::testing::TestWithParam<DragCase> {
 protected:
  std::string start() const {
    const DragCase& c = GetParam();
    return std::string("scene ") + c.scene + "\n" + c.setup + at("down", c.from) +
           movesAlong(c.from, c.held, 6);
  }
  // The finger held down when `takeOver` happens, then going on over the
  // target and lifting, then `giveBack`; against the finger lifted where it
  // was held, then the same. The first run's dump while taken over.
  nlohmann::ordered_json takenAway(const std::string& takeOver, const std::string& giveBack) {
    const DragCase& c = GetParam();
    const auto cancelled =
        test::runScript(start() + takeOver + "dump\n" + movesAlong(c.held, c.over, 20) + "dump\n" +
                        at("up", c.over) + giveBack + "wait 2\ndump\n");
    const auto lifted =
        test::runScript(start() + at("up", c.held) + takeOver + giveBack + "wait 2\ndump\n");
    EXPECT_EQ(cancelled.exitCode, 0) << cancelled.errors;
    EXPECT_EQ(lifted.exitCode, 0) << lifted.errors;
    if (cancelled.dumps.size() != 3 || lifted.dumps.size() != 1) {
      ADD_FAILURE() << "the runs wrote " << cancelled.dumps.size() << " and " << lifted.dumps.size()
                    << " dumps";
      return {};
    }
    EXPECT_EQ(cancelled.dumps[1]["nodes"], cancelled.dumps[0]["nodes"])
        << "moves while taken over changed the scene";
    EXPECT_EQ(cancelled.dumps[2]["nodes"], lifted.dumps[0]["nodes"])
        << "given back, the scene is not as after a lift when it was taken over";
    return cancelled.dumps[0];
  }
};

TEST_P(PopupTakesTheTouch, MovesBehindThePopupCountForNothingAndTheTouchEndsAsALift) {
  EXPECT_EQ(takenAway("key\n", tapNo())["paused"], true) << "the exit popup is open";
}

// A host card (or the app leaving the screen) takes the touch the same way.
TEST_P(PopupTakesTheTouch, MovesWhileTheAppIsAwayCountForNothingAndTheTouchEndsAsALift) {
  EXPECT_EQ(takenAway("background\n", "foreground\n")["frameLoop"], false) << "the app is away";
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
