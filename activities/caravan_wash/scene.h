// The caravan wash: the caravan seen from outside with seven dirt spots. The
// child soaps the spots, showers the caravan and dries it with two towels, each
// tool with its own bar; then the decorating panel slides in with body, tyre
// and roof styles. The scene has no end: the child leaves through the Home
// button or the back key and the exit popup.
// What the scene holds, its build and its steps live in scene.cpp; the
// washing touches in touch.cpp; the hand-overs between the washing phases in
// handover.cpp; the decorating panel and the video offer, with their tables,
// in decorating.cpp.
#pragma once

#include <array>
#include <memory>

#include "activities/common/activity_frame.h"
#include "activities/common/counted_bar.h"
#include "activities/common/held_drag.h"
#include "activities/common/hint_hand.h"
#include "activities/common/item_panel.h"
#include "activities/common/scene_reward_listener.h"
#include "activities/common/tool_hand_over.h"
#include "activities/common/video_offer.h"
#include "engine/core/particle_system.h"
#include "engine/core/sprite.h"

namespace game {

class CaravanWash : public ActivityLayer, public SceneRewardListener {
 public:
  static constexpr const char* kClassName = "Carvan_Wash_Dressup_View";
  static std::shared_ptr<eng::Scene> createScene();
  bool init() override;

  // --- the steps (the tool hand-over runs `ToolCome_Sound`, `ToolBack_Sound`
  // and `Tool1_Progressbar_End`; the panel `Touch_Method`, `Change_Sound`
  // and `out_object`) -------------------------------------------------------
  void addGeneralParticle();

  // The reward unlocks the category opened last, for good.
  void onUserEarnedReward() override { panel.onUserEarnedReward(); }

  // The washing tools in the order of their phases.
  enum Tool { Soap, Shower, Towel, SecondTowel, kToolCount };
  enum class ToolState { Waiting, Held, Finished };

  std::array<ToolState, kToolCount> toolState{};
  int soapCount = 0;
  std::array<unsigned, kToolCount> toolSound{};
  // The most recent addGeneralParticle burst; earlier ones stay in the scene.
  eng::ParticleSystem* generalParticle = nullptr;
  // The decorating panel (its busy window, `lastCategory` and
  // the categories' opened flags) and the video offer (`clickedTag`).
  ItemPanel panel;
  VideoOffer videoOffer;

 protected:
  bool onTouchBegan(eng::Vec2 p, const eng::Touch& touch) override;
  void onTouchMoved(eng::Vec2 p, const eng::Touch& touch) override;
  void onTouchEnded(eng::Vec2 p, const eng::Touch& touch) override;

 private:
  static constexpr int kDirtCount = 7;
  static constexpr int kDropCount = 19;
  static constexpr int kStyleCount = 10;

  void buildCaravan();
  void buildWashing();
  void buildBars();
  void buildPanel();
  void buildVideoOffer();
  void startOpening();
  void startWaterBeat();

  // --- the play -----------------------------------------------------------
  void pickUp(int tool, const eng::Touch& touch);
  void scrub();
  void wipe(int tool);
  void release(int tool);
  // The held tool's loop sound starts the first time its zone meets its target.
  void resumeToolSound(int tool);
  void waterBack();

  // --- the hand-overs -----------------------------------------------------
  void endPhase(int tool);
  void panelArrives();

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
  std::array<CountedBar, kToolCount> bars{};
  std::array<HintHand, 2> hintHands{};
  std::array<eng::Sprite*, 3> categoryButtons{};
  eng::Sprite* decoratingPanel = nullptr;

  std::array<HeldDrag, kToolCount> drags{};
  std::array<bool, kToolCount> toolSoundOn{};
  ToolHandOver handOver;
};

}  // namespace game
