// The camp fire: the child gathers five sticks onto a pile, rakes the fire
// place clean, lays the sticks on it, rings it with five stones and rubs one
// stick against another until the fire lights; four friends walk up and the
// marshmallow treat follows. What the scene holds, its build, its steps and
// the hand-over between phases live in activities/campfire/scene.cpp and
// activities/campfire/handover.cpp; the touch rules of every phase in
// activities/campfire/touch.cpp.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "activities/common/activity_frame.h"
#include "activities/common/counted_bar.h"
#include "activities/common/held_drag.h"
#include "activities/common/hint_hand.h"
#include "activities/common/tool_hand_over.h"
#include "engine/audio/audio.h"
#include "engine/core/particle_system.h"
#include "engine/core/progress_bar.h"
#include "engine/core/sprite.h"

namespace game {

class CampFire : public ActivityLayer {
 public:
  static constexpr const char* kClassName = "CampFire_View";
  static constexpr int kPieces = 5;  // sticks, stones and laid sticks each
  static std::shared_ptr<eng::Scene> createScene();
  bool init() override;

  // --- scheduled steps (n is 1 to 5) ---------------------------------------
  void pulseStick(int n);
  void pulseStone(int n);
  void lowerStick(int n);
  void bringRake();
  void openLaying();
  void openStones();
  void handOnToMarshmallow();

  // Per stick S1-S5: 0 at home, 1 held, 2 on the pile, 3 gathering done.
  std::array<int, kPieces> stickToPile{};
  // 0 waiting, 1 held, 2 raking done.
  int rakeStep = 0;
  // 3 once sticks may be laid on the fire place.
  int layingOpen = 0;
  // Per stick: 0 on the pile, 1 held, 2 laid, 3 laying done.
  std::array<int, kPieces> stickToFire{};
  // 3 once stones may be placed.
  int stonesOpen = 0;
  // Per stone R1-R5: 0 at home, 1 held, 2 placed, 3 ring done.
  std::array<int, kPieces> stoneStep{};
  // 0 waiting, 1 rubbing stick held, 2 fire lit.
  int rubStep = 0;
  // Flips as the fire bar passes each quarter mark.
  bool smokeToggle = false;
  eng::Audio::Handle rakeSound = 0;
  eng::Audio::Handle rubSound = 0;

 protected:
  bool onTouchBegan(eng::Vec2 p, const eng::Touch& touch) override;
  void onTouchMoved(eng::Vec2 p, const eng::Touch& touch) override;
  void onTouchEnded(eng::Vec2 p, const eng::Touch& touch) override;

 private:
  void buildSprites();
  void startOpening();

  // The hand-over at the end of each phase (activities/campfire/handover.cpp).
  void gatheringDone();
  void rakingDone();
  void layingDone();
  void stonesDone();
  void fireLit();
  void phaseDoneCheer();

  // Touch begin, move and end of each phase (activities/campfire/touch.cpp).
  void pickUpSticksToGather(eng::Vec2 p, const eng::Touch& touch);
  void pickUpRake(eng::Vec2 p, const eng::Touch& touch);
  bool pickUpStickToLay(eng::Vec2 p, const eng::Touch& touch);
  void pickUpStones(eng::Vec2 p, const eng::Touch& touch);
  void pickUpRubbingStick(eng::Vec2 p, const eng::Touch& touch);
  void dragSticksToPile(eng::Vec2 p, const eng::Touch& touch);
  void dragRake(eng::Vec2 p, const eng::Touch& touch);
  void dragSticksToFire(eng::Vec2 p, const eng::Touch& touch);
  void dragStones(eng::Vec2 p, const eng::Touch& touch);
  void rub(eng::Vec2 p, const eng::Touch& touch);
  void fireBarReached(float m);
  void releaseSticksFromGathering(const eng::Touch& touch);
  void releaseRake(const eng::Touch& touch);
  void releaseSticksFromLaying(const eng::Touch& touch);
  void releaseStones(const eng::Touch& touch);
  void releaseRubbingStick(const eng::Touch& touch);

  // Helpers shared by the steps and the rules.
  // Schedules the named one-shot sound step of the scene's step table.
  void scheduleSound(const char* step, double delay);
  // The same under another key, for a sound step that is due twice at once.
  void scheduleSoundAs(const std::string& key, const char* step, double delay);
  eng::ParticleSystem* addParticles(const std::string& file, eng::Vec2 p, float globalZ);

  eng::Sprite* pilePatch = nullptr;
  std::array<eng::Sprite*, 4> characters{};
  std::array<eng::Sprite*, kPieces> sticks{};
  std::array<eng::Sprite*, kPieces> stones{};
  eng::Sprite* soil = nullptr;
  std::array<eng::Sprite*, kPieces> laidSticks{};
  eng::Sprite* rake = nullptr;
  eng::Sprite* fixedFireStick = nullptr;
  eng::Sprite* rubbingStick = nullptr;
  CountedBar fireBar;
  eng::Sprite* rakeZone = nullptr;
  eng::Sprite* rubTarget = nullptr;
  eng::ParticleSystem* soilDust = nullptr;
  eng::ParticleSystem* celebration = nullptr;
  // H1 gathering, H2 raking, H3 laying, H4 stones, H5 rubbing.
  std::array<HintHand, 5> hintHands{};
  // Each held piece follows only the touch that took it.
  std::array<HeldDrag, kPieces> stickDrags{};
  std::array<HeldDrag, kPieces> stoneDrags{};
  HeldDrag rakeDrag;
  HeldDrag rubDrag;
  ToolHandOver handOver;
  // The smoke and flames the rubbing starts, stopped as the next one comes.
  eng::ParticleSystem* smoke = nullptr;
  eng::ParticleSystem* smokeSparks = nullptr;
  eng::ParticleSystem* smokeWide = nullptr;
  eng::ParticleSystem* smokeThick = nullptr;
  eng::ParticleSystem* flamesBefore = nullptr;
};

}  // namespace game
