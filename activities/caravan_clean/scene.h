// The caravan cleaning: food into the dustbin, toys into the toy box, clothes
// into the cloth bag, then twelve dirt spots cleaned with the scrubber, the
// vacuum cleaner, the spray bottle and the towel, each filling its bar; 3 s
// after the last bar it hands on to the caravan wash.
// The tables live in tables.h and at the top of each file; the build and the
// scheduled steps in scene.cpp; the touch rules in touch.cpp; the hand-overs
// between phases in handover.cpp.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/caravan_clean/tables.h"
#include "activities/common/activity_frame.h"
#include "activities/common/counted_bar.h"
#include "activities/common/held_drag.h"
#include "activities/common/hint_hand.h"
#include "activities/common/tool_hand_over.h"
#include "engine/core/particle_system.h"
#include "engine/core/progress_bar.h"
#include "engine/core/sprite.h"

namespace game {

class CaravanCleaning : public ActivityLayer {
 public:
  static constexpr const char* kClassName = "Caravan_Clean_View";
  // The scene it hands on to when the towel's bar is full.
  static constexpr const char* kHandOnClassName = "Carvan_Wash_Dressup_View";
  static std::shared_ptr<eng::Scene> createScene();
  bool init() override;

  // The tools, by slot.
  enum Tool { Scrubber, Vacuum, Spray, Towel };
  static constexpr int kToolCount = 4;

  // --- scheduled steps ----------------------------------------------------
  // The pulse of one item waiting at home (each item runs its own).
  void pulseItem(eng::Node* item);
  void lowerItems(caravan_clean::TidyPhase phase);
  void burstOver(caravan_clean::TidyPhase phase);
  void squeezeSpray();
  void handOnToWash();

  // Slot i holds the state of the i-th object of the current phase.
  std::array<caravan_clean::Slot, 6> slotState{};
  // The looping sounds of the four tools, by tool.
  std::array<unsigned, kToolCount> toolSound{};
  // The most recent burst over each container, and over a spot; earlier
  // ones stay in the scene.
  std::array<eng::ParticleSystem*, caravan_clean::kTidyPhases> tidyBursts{};
  eng::ParticleSystem* spotBurst = nullptr;

 protected:
  bool onTouchBegan(eng::Vec2 p, const eng::Touch& touch) override;
  void onTouchMoved(eng::Vec2 p, const eng::Touch& touch) override;
  void onTouchEnded(eng::Vec2 p, const eng::Touch& touch) override;

 private:
  void buildRoom();
  void buildTidying();
  void buildContainer(caravan_clean::TidyPhase phase);
  void buildTools();
  void buildOverlays();

  // The hint hand's passes from `home` to `target` and back, three times.
  static std::vector<HintPass> hintPasses(eng::Vec2 home, eng::Vec2 target);
  // After a tidying phase: a wait, a glide to the next items, then the passes.
  static std::vector<HintPass> nextHintPasses(eng::Vec2 start, eng::Vec2 target);

  // --- hand-overs (handover.cpp) ------------------------------------------
  void tidyPhaseEnd(caravan_clean::TidyPhase phase);
  void openTidyPhase(caravan_clean::TidyPhase phase);
  void startCleaning();
  void toolPhaseEnd(int tool);
  void celebrate();
  void showArrowsLater(int tool, double delay);
  void hideArrows(int tool);
  void parkSpot(eng::Sprite* spot);

  // --- play (touch.cpp) ------------------------------------------------------
  void takeItems(caravan_clean::TidyPhase phase, eng::Vec2 p, const eng::Touch& touch);
  void takeTool(eng::Vec2 p, const eng::Touch& touch);
  void moveItems(caravan_clean::TidyPhase phase, eng::Vec2 p, const eng::Touch& touch);
  void dropItem(caravan_clean::TidyPhase phase, std::size_t k);
  void wipe(int tool, eng::Vec2 p, const eng::Touch& touch);
  void spray(eng::Vec2 p, const eng::Touch& touch);
  void barFullTest(int tool);
  void releaseItems(caravan_clean::TidyPhase phase, const eng::Touch& touch);
  void releaseTool(const eng::Touch& touch);

  // A one-shot step that may be pending more than once (two drops within
  // a second each play their sound).
  void later(const std::string& step, double delay, std::function<void()> fn);
  eng::ParticleSystem* addBurst(const char* file, eng::Vec2 position, float scale, int z);
  // The arrow of `tool` that marks `spot` (0-based spot index), or null.
  eng::Sprite* arrowFor(int tool, int spot) const;

  std::array<eng::Sprite*, 12> spots{};
  eng::Sprite* table = nullptr;
  // By tidying phase: the items, and their container's back and front.
  std::array<std::vector<eng::Sprite*>, caravan_clean::kTidyPhases> items;
  std::array<eng::Sprite*, caravan_clean::kTidyPhases> containerBacks{};
  std::array<eng::Sprite*, caravan_clean::kTidyPhases> containerFronts{};
  eng::ParticleSystem* sprayMist = nullptr;
  std::array<eng::Sprite*, kToolCount> tools{};
  eng::Sprite* sprayFrameB = nullptr;
  HintHand hintHand;
  std::array<eng::Sprite*, 17> arrows{};
  eng::Sprite* progressFrame = nullptr;
  // P1-P4, one per tool, under the one frame.
  std::array<CountedBar, kToolCount> bars{};
  std::array<eng::Sprite*, kToolCount> zones{};
  eng::ParticleSystem* celebration = nullptr;
  ToolHandOver handOver;
  // The drag of the item in slot i, and of each tool: each follows only the
  // touch that took it.
  std::array<HeldDrag, 6> itemDrags{};
  std::array<HeldDrag, kToolCount> toolDrags{};
  unsigned laterCount = 0;
};

}  // namespace game
