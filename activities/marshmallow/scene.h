// The marshmallow treat, the camp fire's second half: the child drags a
// marshmallow to the table and onto a toasting fork, roasts it over the fire
// and stacks chocolate, the marshmallow and a second cookie on a cookie; the
// stack becomes the finished treat, which the child may decorate from four
// item panels before the next button leads on. The rows, the build and the
// scene steps live in scene.cpp; the touch rules (the ways out, the making
// steps' drags) in touch.cpp; what each step's success sets off, the roasting
// and the finishing in handover.cpp; the decorating panel in decorating.cpp;
// the tables in tables.h.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "activities/common/activity_frame.h"
#include "activities/common/held_drag.h"
#include "activities/common/hint_hand.h"
#include "activities/common/item_panel.h"
#include "activities/common/tool_hand_over.h"
#include "engine/actions/actions.h"
#include "engine/core/particle_system.h"
#include "engine/core/sprite.h"

namespace game {

// Points more than one part of the scene uses.
namespace marshmallow {
// Where the plate of marshmallows rests, and the loose one on it.
inline constexpr eng::Vec2 kOnPlate{815.50f, 217.27f};
// The table spot, where the marshmallow lies on the small table.
inline constexpr eng::Vec2 kTableSpot{338.29f, 302.14f};
// Where roast stage R1 waits for the marshmallow.
inline constexpr eng::Vec2 kRoastStageHome{468.07f, 576.68f};
}  // namespace marshmallow

class Marshmallow : public ActivityLayer {
 public:
  static constexpr const char* kClassName = "Marshmallow_View";
  static std::shared_ptr<eng::Scene> createScene();
  bool init() override;

  // The item categories, top to bottom on the left.
  enum Category { IceCream, Sparkle, Chocolate, Plate, kCategoryCount };

  // --- scheduled steps ------------------------------------------------------
  // The decorating panel runs `Touch_Method`, `Change_Sound` and `out_object`.
  void stopFireSound();

  // The making's steps in order, each waiting for a touch on its object
  // (the plate's marshmallow, the table's, the fork, the chocolate, the
  // roasted marshmallow, the cookie top), then the finishing tap on the
  // stack, then the decorating.
  enum class Making {
    PlateMarshmallow,
    TableMarshmallow,
    Fork,
    Chocolate,
    RoastedMarshmallow,
    CookieTop,
    Finish,
    Decorating
  };
  Making making = Making::PlateMarshmallow;
  // Set while the finger carries the step's object.
  bool carrying = false;
  unsigned fireSoundHandle = 0;
  // The four item panels of the decorating: their busy window, their
  // opened flags, their pages and items.
  ItemPanel panel;

 protected:
  bool onTouchBegan(eng::Vec2 p, const eng::Touch& touch) override;
  void onTouchMoved(eng::Vec2 p, const eng::Touch& touch) override;
  void onTouchEnded(eng::Vec2 p, const eng::Touch& touch) override;

 private:
  // --- build (activities/marshmallow/scene.cpp) -------------------------------------------
  void buildTableAndFire();
  void buildTreatAndPanels();
  void buildStackAndFork();
  void buildTargetsAndHint();
  eng::Sprite* addHidden(const std::string& image, eng::Vec2 p, float fx = 1, float fy = 1);
  eng::ParticleSystem* addEffect(const std::string& file, eng::Vec2 p);
  static std::shared_ptr<eng::Action> fireTurns(bool startsShown);

  // --- making (activities/marshmallow/touch.cpp) ----------------------------------------
  bool makingStep(eng::Vec2 p, const eng::Touch& touch);
  void grab(eng::Sprite* object, const eng::Touch& touch);
  void drag(eng::Vec2 p, const eng::Touch& touch);
  void releaseDrag(const eng::Touch& touch);
  void onTableSpot();
  void onFork();
  void overFire();
  void onCookieChocolate();
  void onCookieMarshmallow();
  void onCookieTop();
  void roastingSequence();
  void finishingSequence();
  // The flash overlay fades in over 1 s after `wait`, stays 1 s, fades out.
  void flashAfter(double wait);
  void hintLoop(eng::Vec2 start, eng::Vec2 to, double wait, unsigned times);
  void hintFromSide(eng::Vec2 start);
  void hintPointDown();
  void pulseWrappedBar();

  // --- decorating (activities/marshmallow/decorating.cpp) ---------------------------------
  void attachPanel();
  void addCategoryButtons();
  void addPageButtons();
  void addItemsOf(Category c);
  void addStylesOf(Category c);
  void addBurstOf(Category c);

  // The panel's categories, by this scene's order of them.
  std::array<ItemPanel::Category*, kCategoryCount> decor{};

  eng::Sprite* smallTable = nullptr;
  eng::Sprite* bigTable = nullptr;
  eng::Sprite* fireEmbers = nullptr;
  eng::Sprite* flamesA = nullptr;
  eng::Sprite* flamesB = nullptr;
  eng::Sprite* marshmallowPlate = nullptr;
  std::array<eng::Sprite*, 2> napkins{};
  eng::Sprite* cookiePlate1 = nullptr;
  eng::Sprite* cookiePlate2 = nullptr;
  eng::Sprite* finishedTreat = nullptr;
  eng::Sprite* panelBacking = nullptr;
  eng::Sprite* nextButton = nullptr;
  std::array<eng::Node*, ItemPanel::kPageSize> slotTrails{};
  eng::Sprite* cookieBottom = nullptr;
  eng::Sprite* cookieTop = nullptr;
  eng::Sprite* wrappedBar = nullptr;
  eng::Sprite* chocolatePiece = nullptr;
  eng::Sprite* roastedMarshmallow = nullptr;
  eng::Sprite* fork = nullptr;
  std::array<eng::Sprite*, 4> roastStages{};
  eng::Sprite* looseMarshmallow = nullptr;
  eng::Sprite* tableSpot = nullptr;
  eng::Sprite* dropZone = nullptr;
  HintHand hintHand;
  eng::Sprite* flash = nullptr;
  // The object the current drag step moves, held by the touch that took it.
  HeldDrag heldDrag;
  // Roast stage R1's way back after the fork was let go too soon; a new
  // grab of the fork stops it and nothing else R1 runs.
  std::shared_ptr<eng::Action> roastStageReturn;
};

}  // namespace game
