// The caravan wash: the caravan seen from outside with seven dirt spots. The
// child soaps the spots, showers the caravan and dries it with two towels, each
// tool with its own bar; then the decorating panel slides in with body, tyre
// and roof styles. The scene has no end: the child leaves through the Home
// button or the back key and the exit popup.
// What the scene holds, its build, its steps and the hand-overs between the
// washing phases live in carvan_wash_dressup_view.cpp; the washing touches in
// carvan_wash_play.cpp.
#pragma once

#include <array>
#include <memory>

#include "activities/common/activity_frame.h"
#include "bridge/reward_listener.h"
#include "engine/core/particle_system.h"
#include "engine/core/progress_bar.h"
#include "engine/core/sprite.h"

namespace game {

class Carvan_Wash_Dressup_View : public ActivityLayer, public bridge::QuabbitoneRewardListener {
 public:
  static constexpr const char* kClassName = "Carvan_Wash_Dressup_View";
  static std::shared_ptr<eng::Scene> createScene();
  ~Carvan_Wash_Dressup_View() override;
  bool init() override;

  // --- the steps ----------------------------------------------------------
  void ToolCome_Sound();
  void ToolBack_Sound();
  void Woosh_Sound();
  void Change_Sound();
  void rendomsound();
  void General_Particle();
  void Tool1_Progressbar_End();
  void Touch_Method();

  // --- the reward listener: only the reward itself does anything ----------
  void onRewardAdLoaded() override {}
  void onRewardAdFailedToLoad() override {}
  void onUserEarnedReward() override;

  // The washing tools in the order of their phases.
  enum Tool { Soap, Shower, Towel, SecondTowel, kToolCount };
  // A tool's state: waiting at home, held, finished.
  static constexpr int kWaiting = 0;
  static constexpr int kHeld = 1;
  static constexpr int kFinished = 2;

  std::array<int, kToolCount> toolState{};
  int soapCount = 0;
  std::array<unsigned, kToolCount> toolSound{};
  std::array<bool, 3> categoryOpened{};
  std::array<int, 4> panelLock{};
  int lastCategory = 0;
  int clickedTag = 0;
  // The most recent General_Particle burst; earlier ones stay in the scene.
  eng::ParticleSystem* generalParticle = nullptr;

 private:
  static constexpr int kDirtCount = 7;
  static constexpr int kDropCount = 19;
  static constexpr int kStyleCount = 10;

  void buildCaravan();
  void buildWashing();
  void buildBars();
  void startOpening();
  eng::ParticleSystem* addParticles(const char* file, eng::Vec2 p, int z = 0);

  eng::Sprite* background = nullptr;
  std::array<eng::Sprite*, kStyleCount> tyreStyles{};
  eng::ParticleSystem* tyreSparkle = nullptr;
  std::array<eng::Sprite*, kStyleCount> bodyStyles{};
  eng::ParticleSystem* bodySparkle = nullptr;
  std::array<eng::Sprite*, kStyleCount> roofStyles{};
  eng::ParticleSystem* roofSparkle = nullptr;
  std::array<eng::Sprite*, kDropCount> drops{};
  std::array<eng::Sprite*, kDirtCount> dirt{};
  eng::ParticleSystem* foam = nullptr;
  std::array<eng::Sprite*, kToolCount> tools{};
  eng::Sprite* waterA = nullptr;
  eng::Sprite* waterB = nullptr;
  std::array<eng::Sprite*, kToolCount> zones{};
  std::array<eng::Sprite*, kToolCount> barFrames{};
  std::array<eng::ProgressBar*, kToolCount> barFills{};
  eng::Sprite* hintHand1 = nullptr;
  eng::Sprite* hintHand2 = nullptr;
};

}  // namespace game
