// The kayak race: the girl paddles down a river and the child drags her up
// and down to pick up fuel cans and dodge logs until the fuel bar is full.
// The course, the opening and the river live in scene.cpp; the steering, the
// pick-up test and the ways out in touch.cpp; the win in handover.cpp.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "activities/common/activity_frame.h"
#include "engine/audio/audio.h"
#include "engine/core/particle_system.h"
#include "engine/core/progress_bar.h"
#include "engine/core/sprite.h"

namespace game {

class KayakRace : public ActivityLayer {
 public:
  static constexpr const char* kClassName = "Flappy_Girl_View";
  static std::shared_ptr<eng::Scene> createScene();
  bool init() override;

  // --- the course ---------------------------------------------------------
  void startSound();
  void readySound();
  void countdownStep();
  void startRace();
  void startRiver();
  void scrollRiver();
  void driftRiver();

  // --- the play -----------------------------------------------------------
  void checkCourse();
  void winTextSound();

  bool dragLocked = false;
  bool raceWon = false;
  int countdownTick = 0;

 protected:
  bool onTouchBegan(eng::Vec2 p, const eng::Touch& touch) override;
  void onTouchMoved(eng::Vec2 p, const eng::Touch& touch) override;
  void onTouchEnded(eng::Vec2 p, const eng::Touch& touch) override;

 private:
  void buildCourse();
  void buildOverlays();
  eng::Vec2 riverDrawOffset(const eng::Node& tile) const;
  void startCourseLoop(eng::Sprite* object, eng::Vec2 start);
  void winSequence();
  void steer(eng::Vec2 p);
  eng::ParticleSystem* addParticles(const std::string& file, eng::Vec2 p, int z = 0);
  bool pickUpCan(eng::Sprite* can);
  void hitLog(eng::Sprite* log);
  void markTouched(eng::Sprite* object);

  eng::Sprite* tileA = nullptr;
  eng::Sprite* tileB = nullptr;
  std::array<eng::Sprite*, 6> cans{};
  std::array<eng::Sprite*, 3> logs{};
  eng::Sprite* paddleFrame1 = nullptr;
  eng::Sprite* paddleFrame2 = nullptr;
  eng::ParticleSystem* spray = nullptr;
  eng::Sprite* hitBox = nullptr;
  eng::Node* resultPopup = nullptr;
  eng::Sprite* introDimmer = nullptr;
  eng::Sprite* instructionPanel = nullptr;
  eng::Sprite* countdownNumber = nullptr;
  eng::Sprite* fuelBarFrame = nullptr;
  eng::ProgressBar* fuelBar = nullptr;
  eng::ParticleSystem* celebration = nullptr;
  eng::Sprite* nextButton = nullptr;
};

}  // namespace game
