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

  // A stick or stone of a phase: waiting where it lies, held, on its
  // target, and handed over once the phase is done.
  enum class Piece { Waiting, Held, Placed, Done };
  // The rake and the rubbing stick: waiting, held, their phase done.
  enum class Tool { Waiting, Held, Done };

  // Where each phase stands, as the tests read it: a copy, so nothing
  // outside the scene moves a phase on.
  struct Progress {
    std::array<Piece, kPieces> stickToPile;
    Tool rakeStep;
    bool layingOpen;
    std::array<Piece, kPieces> stickToFire;
    bool stonesOpen;
    std::array<Piece, kPieces> stoneStep;
    Tool rubStep;
    bool smokeToggle;
  };
  Progress progress() const {
    return {stickToPile, rakeStep,  layingOpen, stickToFire,
            stonesOpen,  stoneStep, rubStep,    smokeToggle};
  }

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

  // Touch begin, move and end of each phase (activities/campfire/touch.cpp);
  // a pick-up that returns true takes the touch from the phases after it.
  bool pickUpSticksToGather(eng::Vec2 p, const eng::Touch& touch);
  bool pickUpRake(eng::Vec2 p, const eng::Touch& touch);
  bool pickUpStickToLay(eng::Vec2 p, const eng::Touch& touch);
  bool pickUpStones(eng::Vec2 p, const eng::Touch& touch);
  bool pickUpRubbingStick(eng::Vec2 p, const eng::Touch& touch);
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
  bool allGathered() const;
  bool allLaid() const;
  bool allRinged() const;

  // The five phases in their touch order: what a touch beginning, moving and
  // ending does in each, and, for a phase that ends on a lifted finger, its
  // end test and hand-over.
  struct PhaseRow {
    bool (CampFire::*pickUp)(eng::Vec2, const eng::Touch&);
    void (CampFire::*drag)(eng::Vec2, const eng::Touch&);
    void (CampFire::*release)(const eng::Touch&);
    bool (CampFire::*finished)() const;
    void (CampFire::*done)();
  };
  static const PhaseRow kPhases[5];

  // Helpers shared by the steps and the rules.
  eng::ParticleSystem* addParticles(const std::string& file, eng::Vec2 p, float globalZ);

  // Sticks S1-S5 gathered onto the pile.
  std::array<Piece, kPieces> stickToPile{};
  Tool rakeStep = Tool::Waiting;
  // Set once sticks may be laid on the fire place.
  bool layingOpen = false;
  // The sticks laid from the pile onto the fire place.
  std::array<Piece, kPieces> stickToFire{};
  // Set once stones may be placed.
  bool stonesOpen = false;
  // Stones R1-R5 set in a ring.
  std::array<Piece, kPieces> stoneStep{};
  Tool rubStep = Tool::Waiting;
  // Flips as the fire bar passes each quarter mark.
  bool smokeToggle = false;
  eng::Audio::Handle rakeSound = 0;
  eng::Audio::Handle rubSound = 0;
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
