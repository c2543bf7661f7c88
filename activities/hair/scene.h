// The hair styling activity: the child clears six leaves from the girl's
// hair into a bin, wipes her face with a towel, wets, lathers, rinses and
// dries her hair, then combs it in seven strokes into a new hairstyle.
// What the scene holds, its build and its scheduled steps live in
// activities/hair/scene.cpp; the hand-over between phases and the finale in
// activities/hair/handover.cpp; the touch rules in activities/hair/touch.cpp.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "activities/common/activity_frame.h"
#include "activities/common/counted_bar.h"
#include "activities/common/held_drag.h"
#include "activities/common/hint_hand.h"
#include "activities/common/tool_hand_over.h"
#include "engine/core/particle_system.h"
#include "engine/core/sprite.h"

namespace game {

class HairStyling : public ActivityLayer {
 public:
  static constexpr const char* kClassName = "Hair_Styling_View";
  static constexpr int kLeaves = 6;
  static constexpr int kBubbles = 24;
  static constexpr int kStyles = 7;
  static constexpr int kBars = 5;

  // Where leaves L1 to L6 lie, and glide back to.
  static constexpr std::array<eng::Vec2, kLeaves> kLeafPlaces{{
      {599.86f, 541.74f},
      {488.04f, 589.66f},
      {376.22f, 520.78f},
      {353.26f, 267.19f},
      {361.25f, 401.97f},
      {682.72f, 405.96f},
  }};
  // The comb start zone's first place.
  static constexpr eng::Vec2 kCombStartPlace{511.00f, 466.86f};

  static std::shared_ptr<eng::Scene> createScene();
  bool init() override;

  // --- scheduled steps ------------------------------------------------------
  // Leaf Ln (1 to 6) starts pulsing for ever.
  void pulseLeaf(int n);
  void raiseLeaves();
  void lowerLeaves();
  void burstAtDustbin();
  // The leaf of `order` in the taking order waits to be taken.
  void offerLeaf(int order);
  void celebrate();

  // The leaf phase: the leaf of `leafOrder` (in the taking order) waits to
  // be taken, is held, or is binned while the next one's turn comes; done
  // once the last is binned.
  enum class Leaf { Waiting, Held, Binned, Done };
  Leaf leafState = Leaf::Waiting;
  int leafOrder = 0;
  // The tools of phases 2 to 6, in their order; the index of their bar,
  // their zone and their looping sound.
  enum Tool { kTowel, kSpray, kShampoo, kShower, kDryer };
  // The tool phases: each tool of `Tool` in turn, then the comb's strokes,
  // then the finale; `toolHeld` while the finger carries the phase's tool.
  enum class ToolPhase { Towel, Spray, Shampoo, Shower, Dryer, Comb, Finale };
  ToolPhase toolPhase = ToolPhase::Towel;
  bool toolHeld = false;
  int combStroke = 0;  // the stroke the comb makes next, 0 to 6
  std::array<unsigned, kBars> toolSounds{};

 protected:
  bool onTouchBegan(eng::Vec2 p, const eng::Touch& touch) override;
  void onTouchMoved(eng::Vec2 p, const eng::Touch& touch) override;
  void onTouchEnded(eng::Vec2 p, const eng::Touch& touch) override;

 private:
  // --- build ----------------------------------------------------------------
  void buildScene();
  void startOpening();
  eng::ParticleSystem* addParticles(const char* file, eng::Vec2 p, float factor = 1);
  eng::Sprite* addZone(const char* image, eng::Vec2 p, float fx, float fy);

  // --- phases (activities/hair/handover.cpp) ---------------------------------------
  void endLeafPhase();
  void endToolPhase(Tool tool);
  void finishToolExtras(Tool tool);
  void combArrives();
  void runStarBurst();
  void finale();
  std::vector<eng::Node*> toolParts(Tool tool) const;
  eng::Sprite* toolZone(Tool tool) const;

  // --- play (activities/hair/touch.cpp) -----------------------------------------
  void pickUpLeaf(eng::Vec2 p, const eng::Touch& touch);
  void pickUpTool(eng::Vec2 p, const eng::Touch& touch);
  void binLeaf(int order);
  void rub();
  void spray();
  bool lather();
  void rinse();
  void dry();
  void comb(eng::Vec2 p);
  void strokeDone();
  void releaseLeaf(int order);
  // The finger carries the tool of `phase`.
  bool holding(ToolPhase phase) const { return toolPhase == phase && toolHeld; }
  void releaseTool();
  void parkZone(eng::Node& zone);
  void endFullToolPhases();

  static void pauseEffect(unsigned handle);
  static void resumeEffect(unsigned handle);
  static void stopEffect(unsigned handle);

  // --- the scene's sprites, in table order ------------------------------------
  eng::Sprite* faceDirt = nullptr;
  std::array<eng::Sprite*, 4> hairLayers{};
  eng::Sprite* wetHair = nullptr;
  std::array<eng::Sprite*, kBubbles> bubbles{};
  eng::ParticleSystem* sprayMist = nullptr;
  eng::Sprite* cape = nullptr;
  std::array<eng::Sprite*, kStyles> styles{};
  eng::Sprite* guideArrow = nullptr;
  eng::Sprite* binBack = nullptr;
  eng::Sprite* binFront = nullptr;
  eng::ParticleSystem* dryerAir = nullptr;
  eng::Sprite* towel = nullptr;
  eng::Sprite* sprayFrameA = nullptr;
  eng::Sprite* sprayFrameB = nullptr;
  eng::Sprite* shampooBottle = nullptr;
  eng::Sprite* showerHead = nullptr;
  eng::Sprite* hairDryer = nullptr;
  eng::Sprite* combTool = nullptr;
  eng::ParticleSystem* showerWater = nullptr;
  std::array<eng::Sprite*, kLeaves> leaves{};
  eng::Sprite* binZone = nullptr;
  eng::Sprite* sprayZone = nullptr;
  eng::Sprite* shampooZone = nullptr;
  eng::Sprite* showerZone = nullptr;
  eng::Sprite* dryerZone = nullptr;
  eng::Sprite* combStartZone = nullptr;
  eng::Sprite* combEndZone = nullptr;
  std::array<CountedBar, kBars> bars{};
  eng::Sprite* hintSprite = nullptr;
  eng::Sprite* towelTipZone = nullptr;
  eng::ParticleSystem* starBurst = nullptr;
  eng::ParticleSystem* celebration = nullptr;
  eng::Sprite* nextButton = nullptr;

  // --- the shared pieces ------------------------------------------------------
  HintHand hint;
  ToolHandOver handOver;
  HeldDrag drag;
};

}  // namespace game
