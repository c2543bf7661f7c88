// A kayak race running headless from the moment it is built, with its
// sprites found by image and a few helpers to drive the course by hand.
#pragma once

#include <string>
#include <vector>

#include "activities/kayak/scene.h"
#include "app/game_state.h"
#include "engine/core/progress_bar.h"
#include "tests/common/game_fixture.h"

namespace test {

// The moments of the opening, in seconds from the build.
inline constexpr double kRaceStart = 10.27;
inline constexpr double kRiverStart = 11.0;
// The course's speed and the pick-up test's period.
inline constexpr float kCourseSpeed = 614.4f;
inline constexpr double kTestPeriod = 0.1;
// The girl and the hit box where the scene puts them.
inline constexpr eng::Vec2 kGirlStart{387.99f, 429.92f};
inline constexpr eng::Vec2 kHitBoxStart{387.99f, 348.06f};

class KayakRace : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run(game::KayakRace::createScene());
  }

  game::KayakRace& view() { return *runningLayer<game::KayakRace>(); }
  eng::Node* girl() { return findByImage("Character_Boat_01.png"); }
  eng::Node* girl2() { return findByImage("Character_Boat_02.png"); }
  eng::Node* hitBox() { return findByImage("Boat.png"); }
  eng::Node* spray() { return findByImage("Boat_Particle.plist"); }
  eng::Node* can(int i) { return findByImage("Fuel_Can1.png", i); }
  eng::Node* log(int i) { return findByImage("Wood_042" + std::to_string(i + 1) + ".png"); }
  eng::Node* tile(int i) { return findByImage("Kayak_Race_Bg_03.png", i); }
  eng::ProgressBar* fuelBar() {
    return dynamic_cast<eng::ProgressBar*>(findByImage("Progress_Bar_0151.png"));
  }
  eng::Node* nextButton() { return findByImage("next.png"); }
  eng::Node* resultPopup() { return findByImage("Congratulations.png")->getParent(); }

  // Every course object stopped and parked far from the kayak, so that a
  // test puts on the hit box exactly what it needs.
  void clearCourse() {
    for (int i = 0; i < 6; ++i) park(can(i));
    for (int i = 0; i < 3; ++i) park(log(i));
  }
  void park(eng::Node* object) {
    object->stopAllActions();
    object->setPosition(-3000, -3000);
  }
  // Puts `object` on the hit box, shown at full opacity, as the course
  // would bring it there.
  void putOnHitBox(eng::Node* object) {
    object->stopAllActions();
    object->setPosition(hitBox()->getPosition());
    object->setVisible(true);
    object->setOpacity(255);
  }
  // One more run of the pick-up and hit test.
  void nextTest() { advance(kTestPeriod); }
};

}  // namespace test
