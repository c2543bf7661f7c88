// A marshmallow treat running headless from the moment it is built, with its
// sprites found by image and the making played by real touches up to any
// step, so a test starts where its behaviour begins.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "activities/marshmallow/scene.h"
#include "app/game_state.h"
#include "tests/common/game_fixture.h"

namespace test {

// Where the objects of the making wait for the child.
inline constexpr eng::Vec2 kOnPlate{815.50f, 217.27f};
inline constexpr eng::Vec2 kTableSpot{338.29f, 302.14f};
inline constexpr eng::Vec2 kDropZoneAtFork{509.01f, 541.74f};
inline constexpr eng::Vec2 kForkGrip{900, 300};
// The finger that puts the fork's tip (435 left, 330 up) on the fire.
inline constexpr eng::Vec2 kForkOverFire{669.46f, 19.06f};
inline constexpr eng::Vec2 kChocolateShown{214.49f, 565.70f};
inline constexpr eng::Vec2 kRoastedHome{880.41f, 294.15f};
inline constexpr eng::Vec2 kTopCookieWaits{239.45f, 501.81f};
inline constexpr eng::Vec2 kDropZoneOnCookie{529.97f, 311.12f};
inline constexpr eng::Vec2 kStackTop{532.97f, 374.13f};
inline constexpr eng::Vec2 kHome{83.71f, 66.52f};
inline constexpr eng::Vec2 kNextShown{303.71f, 66.52f};
inline constexpr double kRoastingTime = 8.3;

class MarshmallowTreat : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run(game::Marshmallow::createScene());
  }

  game::Marshmallow& view() { return *runningLayer<game::Marshmallow>(); }

 public:
  // The scene's objects by what they show (public, so tests can table them).
  eng::Node* loose() { return findByImage("Marshmallow147.png", 0); }
  eng::Node* tableSpot() { return findByImage("Marshmallow147.png", 1); }
  eng::Node* plate() { return findByImage("Marshmallow_In_Plate.png"); }
  eng::Node* fork() { return findByImage("Fork_504.png"); }
  eng::Node* roastStage1() { return roastStage(1); }
  eng::Node* roastStage(int n) { return findByImage("Toast_Marsh_0" + std::to_string(n) + ".png"); }
  eng::Node* dropZone() { return findByImage("Icon-50.png"); }
  eng::Node* hint() { return findByImage("Pointer_01.png"); }
  eng::Node* flash() { return findByImage("Transpereant_Bg.png"); }
  eng::Node* wrappedBar() { return findByImage("Chocolate_In_Rapper_01.png"); }
  eng::Node* chocolate() { return findByImage("Chocolate_In_Rapper_02.png"); }
  eng::Node* roasted() { return findByImage("Marshmallow.png"); }
  eng::Node* cookieBottom() { return findByImage("Cookie_011.png"); }
  eng::Node* cookieTop() { return findByImage("Cookie_012.png"); }
  eng::Node* treat() { return findByImage("Biscuit_Cake.png"); }
  eng::Node* nextButton() { return findByImage("next.png"); }
  eng::Node* fireRow(int n) { return findByImage("FIre_" + std::to_string(n) + ".png"); }
  eng::Node* embers() { return fireRow(1); }
  eng::Node* flamesA() { return fireRow(2); }
  eng::Node* flamesB() { return fireRow(3); }
  eng::Node* smallTable() { return findByImage("Table125.png"); }
  eng::Node* bigTable() { return findByImage("Table.png"); }
  eng::Node* cookiePlate1() { return findByImage("Cookies_In_Plate_01.png"); }
  eng::Node* cookiePlate2() { return findByImage("Cookies_In_Plate_02.png"); }

 protected:
  // A drag of `n` moves, one frame apart, ending with the finger lifted.
  void dragTo(eng::Vec2 from, eng::Vec2 to, int n = 12) { drag(from.x, from.y, to.x, to.y, n); }

  // The making as the tests count it: 2k waits on the k-th of its steps, 2k + 1
  // carries that step's object, 13 is the decorating.
  int treatStep() {
    using Making = game::Marshmallow::Making;
    if (view().making == Making::Decorating) return 13;
    return 2 * static_cast<int>(view().making) + (view().carrying ? 1 : 0);
  }

  // Plays the making by touch until treatStep() is `step` (an even value or
  // 13) and everything moving into place for it has arrived.
  void playTo(int step) {
    struct Move {
      int from;
      eng::Vec2 grip, to;
      double settle;  // what the next step waits for
    };
    const Move moves[] = {
        {0, kOnPlate, kTableSpot, 2.2},
        {2, kTableSpot, kDropZoneAtFork, 2.2},
        {4, kForkGrip, kForkOverFire, kRoastingTime + 0.2},
        {6, kChocolateShown, kDropZoneOnCookie, 1.1},
        {8, kRoastedHome, kDropZoneOnCookie, 1.1},
        {10, kTopCookieWaits, kDropZoneOnCookie, 1.1},
    };
    advanceTo(1.1);  // the plate has slid in
    for (const Move& m : moves) {
      if (treatStep() >= step) return;
      ASSERT_EQ(treatStep(), m.from);
      dragTo(m.grip, m.to);
      ASSERT_EQ(treatStep(), m.from + 2) << "the drag from step " << m.from << " missed";
      advance(m.settle);
    }
    if (step == 13) {
      tap(kStackTop.x, kStackTop.y);
      ASSERT_EQ(treatStep(), 13);
    }
  }

  static eng::Vec2 at(const eng::Node* node) { return node->getPosition(); }
  // Whether `node` stands at p, give or take a rounding of the moves.
  static testing::AssertionResult isAt(const eng::Node* node, eng::Vec2 p, float slack = 0.01f) {
    const eng::Vec2 q = node->getPosition();
    if (std::abs(q.x - p.x) <= slack && std::abs(q.y - p.y) <= slack)
      return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "at (" << q.x << ", " << q.y << "), not (" << p.x << ", " << p.y << ")";
  }
};

}  // namespace test
