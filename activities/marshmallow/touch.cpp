// The marshmallow treat's touch rules: the Home and next buttons, then the
// making of the treat: which touch picks which object, the drags to the
// table spot and the drop zone, and the returns of a drag let go too soon.
// What each success sets off is in activities/marshmallow/handover.cpp.
#include "activities/common/hit_test.h"
#include "activities/marshmallow/scene.h"
#include "activities/marshmallow/tables.h"

#include "activities/common/glide_home.h"

namespace game {

using eng::Vec2;
using namespace marshmallow;
using namespace treat;
namespace act = eng::act;

// --- touch begin --------------------------------------------------------------

// The Home button and the next button first, then the making, then the
// decorating panel.
bool Marshmallow::onTouchBegan(Vec2 p, const eng::Touch& touch) {
  homeButtonStep(p);
  nextButtonStep(*nextButton, p, kNextLevel, kNextSound);
  if (makingStep(p, touch)) return true;
  panel.touchBegan(p);
  return true;
}

bool Marshmallow::makingStep(Vec2 p, const eng::Touch& touch) {
  struct Pick {
    Making step;
    eng::Sprite* Marshmallow::*object;
    bool shows;
    bool hintAside;  // false: the hint hand hides where it is
    Vec2 hintTo;
  };
  // In the order the touch tests them; the finishing touch comes first.
  static constexpr Pick kPicks[] = {
      {Making::CookieTop, &Marshmallow::cookieTop, true, true, kAside},
      {Making::RoastedMarshmallow, &Marshmallow::roastedMarshmallow, false, true, kHintAtTable},
      {Making::PlateMarshmallow, &Marshmallow::looseMarshmallow, true, true, kHintAtTable},
      {Making::TableMarshmallow, &Marshmallow::looseMarshmallow, false, true, kHintAtFork},
      {Making::Fork, &Marshmallow::fork, false, true, kHintAtFork},
      {Making::Chocolate, &Marshmallow::chocolatePiece, true, false, {}},
  };
  if (making == Making::Finish && contains(cookieTop, p)) {
    finishingSequence();
    return true;
  }
  for (const Pick& pick : kPicks) {
    eng::Sprite* object = this->*pick.object;
    if (carrying || making != pick.step || !contains(object, p)) continue;
    playEffect(kPickUp);
    if (pick.hintAside) {
      hintHand.park(pick.hintTo, kHintAside);
    } else {
      hintHand.stop();
    }
    if (pick.shows) object->setVisible(true);
    grab(object, touch);
    carrying = true;
    return true;
  }
  return false;
}

void Marshmallow::grab(eng::Sprite* object, const eng::Touch& touch) {
  // Whatever still carries the object (its slide in, its hop, its way back)
  // would pull it away from the finger.
  object->stopAllActions();
  std::vector<DragFollower> followers{{object}};
  if (object == fork) {
    roastStages[0]->stopAction(roastStageReturn.get());
    for (eng::Sprite* stage : roastStages) followers.push_back({stage, kTipOffset});
  }
  heldDrag.grab(touch, std::move(followers));
}

// --- touch move ---------------------------------------------------------------

void Marshmallow::onTouchMoved(Vec2 p, const eng::Touch& touch) {
  drag(p, touch);
}

void Marshmallow::drag(Vec2 p, const eng::Touch& touch) {
  if (!carrying || !heldDrag.follow(touch, p)) return;
  switch (making) {
    case Making::PlateMarshmallow:
      if (meets(looseMarshmallow, tableSpot)) onTableSpot();
      break;
    case Making::TableMarshmallow:
      if (meets(looseMarshmallow, dropZone)) onFork();
      break;
    case Making::Fork:
      if (meets(roastStages[0], dropZone)) overFire();
      break;
    case Making::Chocolate:
      if (meets(chocolatePiece, dropZone)) onCookieChocolate();
      break;
    case Making::RoastedMarshmallow:
      if (meets(roastedMarshmallow, dropZone)) onCookieMarshmallow();
      break;
    case Making::CookieTop:
      if (meets(cookieTop, dropZone)) onCookieTop();
      break;
    default:
      break;
  }
}

// --- touch end ------------------------------------------------------------------

void Marshmallow::onTouchEnded(Vec2, const eng::Touch& touch) {
  releaseDrag(touch);
}

void Marshmallow::releaseDrag(const eng::Touch& touch) {
  if (!carrying || !heldDrag.release(touch)) return;
  carrying = false;
  constexpr HomeGlide kStraight{kWooshSound, kReturn, false};
  constexpr HomeGlide kBackOut{kWooshSound, kReturn, true};
  const auto hide = [](eng::Node* object) { return [object] { object->setVisible(false); }; };
  switch (making) {
    case Making::PlateMarshmallow:
      glideHome(*looseMarshmallow, designPosition(kOnPlate), kStraight, hide(looseMarshmallow));
      break;
    case Making::TableMarshmallow:
      glideHome(*looseMarshmallow, designPosition(kTableSpot), kStraight);
      break;
    case Making::Fork:
      glideHome(*fork, designPosition(kForkHome), kStraight);
      roastStageReturn = act::moveTo(kReturn, designPosition(kRoastStageHome));
      roastStages[0]->runAction(roastStageReturn);
      break;
    case Making::Chocolate:
      // One pulse at a time: a second would fight the first over the scale.
      wrappedBar->stopAllActions();
      pulseWrappedBar();
      glideHome(*chocolatePiece, designPosition(kChocolateBack), kStraight, hide(chocolatePiece));
      break;
    case Making::RoastedMarshmallow:
      glideHome(*roastedMarshmallow, designPosition(kRoastedHome), kBackOut);
      break;
    case Making::CookieTop:
      glideHome(*cookieTop, designPosition(kTopCookieWaits), kBackOut, hide(cookieTop));
      break;
    default:
      break;
  }
}

void Marshmallow::pulseWrappedBar() {
  wrappedBar->runAction(pulseForever(kBarPulseRest, kBarPulseLow, kBarPulseStep));
}

}  // namespace game
