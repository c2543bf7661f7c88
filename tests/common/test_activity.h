// A small activity for scene-frame tests: it fits itself under the banner,
// has the Home button and the back key, a sprite to aim at, a repeating step
// and a running action, and it records the touches that reach it.
#pragma once

#include <vector>

#include "activities/common/activity_frame.h"
#include "app/banner_fit.h"
#include "app/game_state.h"
#include "engine/actions/actions.h"
#include "tests/common/game_fixture.h"

namespace test {

class Test_Activity : public game::ActivityLayer {
 public:
  static constexpr const char* kClassName = "Test_Activity";
  static constexpr eng::Vec2 kTargetAt{512, 600};
  static constexpr double kStepSeconds = 0.5;

  bool init() override {
    if (!ActivityLayer::init()) return false;
    startUp(startUpOptions);
    target = addSprite("Gen_efault.png", kTargetAt);
    mover = addSprite("Gen_efault.png", {100, 100});
    mover->runAction(eng::act::moveBy(10.0, {1000, 0}));
    schedule(
        "step", [this] { ++steps; }, kStepSeconds);
    addHomeButton();
    return true;
  }

  // A plain activity keeps the reward-listener slot and hears each key once.
  game::StartUp startUpOptions{.keepsRewardListener = true, .backKeyListener = false};

  eng::Sprite* target = nullptr;
  eng::Sprite* mover = nullptr;
  int steps = 0;
  std::vector<eng::Vec2> touchesBegan;
  int homeHits = 0;

 protected:
  bool onTouchBegan(eng::Vec2 p, const eng::Touch&) override {
    touchesBegan.push_back(p);
    if (homeButtonStep(p)) ++homeHits;
    return true;
  }
};

// The test activity running on a screen 768 pixels tall, one frame in.
class TestActivityFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game::Device_Resosultion_Height = 768;
    run(game::createScene<Test_Activity>());
    frames(1);
  }
  Test_Activity& activity() { return *runningLayer<Test_Activity>(); }
};

}  // namespace test
