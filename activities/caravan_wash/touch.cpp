// The caravan wash play: taking a washing tool, soaping the dirt spots,
// showering and drying the caravan, each tool filling its bar by counted move
// events, and letting go. The decorating panel's touches follow the washing
// ones in the same touch-began handler.
#include <algorithm>

#include "activities/caravan_wash/scene.h"
#include "activities/caravan_wash/tables.h"
#include "activities/common/glide_home.h"
#include "activities/common/hit_test.h"
#include "activities/common/squash.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"

namespace game {

using namespace wash;
using eng::Vec2;

bool CaravanWash::onTouchBegan(Vec2 p, const eng::Touch& touch) {
  // The result is ignored on purpose of the flow: a hit on the Home button doesn't stop the tool
  // and panel tests below.
  homeButtonStep(p);
  for (int i = 0; i < kToolCount; ++i) {
    const auto n = static_cast<std::size_t>(i);
    if (toolState[n] == ToolState::Waiting && handOver.toolArrived() && contains(tools[n], p))
      pickUp(i, touch);
  }
  panel.touchBegan(p);
  return true;
}

void CaravanWash::pickUp(int tool, const eng::Touch& touch) {
  const auto n = static_cast<std::size_t>(tool);
  const wash::ToolRow& row = wash::kTools[n];
  // The loop is started and paused at once, so its handle is ready while the tool is still silent.
  // resumeToolSound() lets it sound on the first contact, and the cleared flag below is what
  // allows that.
  toolSound[n] = audio().playEffect(row.loopSound, true);
  audio().pauseEffect(toolSound[n]);
  toolSoundOn[n] = false;
  audio().playEffect(kPickUpSound);
  toolState[n] = ToolState::Held;
  // A glide home still under way ends here, so the tool stays under the finger.
  tools[n]->stopAllActions();

  std::vector<DragFollower> followers{{tools[n], {}}};
  if (tool == Soap) {
    foam->stopAllActions();
    followers.push_back({foam, wash::kFoamOffset});
    squash(*tools[n], designScale, kSquashRest);
  }
  if (tool == Shower) {
    // Stopping the sprites' actions ends a waterBack() still under way, whose move would pull the
    // water off the finger. It must come before the new beat and fade, which it would otherwise
    // cancel.
    for (eng::Sprite* water : {waterA, waterB}) {
      water->stopAllActions();
      followers.push_back({water, wash::kWaterOffset});
    }
    startWaterBeat();
    for (eng::Sprite* water : {waterA, waterB})
      water->runAction(eng::act::fadeIn(wash::kWaterFade));
  }
  // The hit-test zone travels with the tool at its own offset; scrub() and wipe() test this zone,
  // not the tool's picture.
  followers.push_back({zones[n], row.zoneOffset});
  drags[n].grab(touch, std::move(followers));

  const HintPark& park = kPickUpHint[n];
  // The table numbers the hands from 1, the array from 0.
  hintHands[static_cast<std::size_t>(park.hand - 1)].park(park.at, kHintParkTime);
}

void CaravanWash::onTouchMoved(Vec2 p, const eng::Touch& touch) {
  for (int i = 0; i < kToolCount; ++i) {
    const auto n = static_cast<std::size_t>(i);
    // follow() has already placed the zone at the new point when it returns true, so the tests
    // below use this event's position. A touch that doesn't own the drag stops here.
    if (toolState[n] != ToolState::Held || !drags[n].follow(touch, p)) continue;
    if (i == Soap) {
      foam->setVisible(true);
      scrub();
    } else {
      wipe(i);
    }
  }
}

void CaravanWash::scrub() {
  const eng::Rect zone = zones[Soap]->getBoundingBox();
  for (eng::Sprite* spot : dirt) {
    if (!zone.intersectsRect(spot->getBoundingBox())) continue;
    resumeToolSound(Soap);
    // One move counts once for each spot it touches. The opacity is tested before the step is
    // taken off, so the event that brings a spot under the limit still counts as scrubbing, and
    // the next contact clears it.
    if (spot->getOpacity() >= kDirtStillThere) {
      bars[Soap].count();
      spot->setOpacity(static_cast<std::uint8_t>(spot->getOpacity() - kDirtStep));
      continue;
    }
    ++soapCount;
    spot->setPosition(designPosition(kDirtParked));
    if (soapCount >= kSpotsToClear) {
      spot->setOpacity(0);
      spot->setPosition(designPosition(wash::kParked));
      endPhase(Soap);
      return;
    }
  }
}

void CaravanWash::wipe(int tool) {
  const auto n = static_cast<std::size_t>(tool);
  const eng::Node* body = bodyStyles[kWashedStyle - 1];
  if (!meets(zones[n], body)) return;
  resumeToolSound(tool);
  // Tested before counting: the contact after the bar has passed the limit ends the phase, without
  // another step or change to the drops.
  if (bars[n].percentage() > kWipeUntil) {
    endPhase(tool);
    return;
  }
  bars[n].count();
  for (eng::Sprite* drop : drops) {
    // The sum is clamped as an int before the cast, since a byte would wrap: 250 plus 10 would
    // become 4, not 255.
    const int opacity = std::clamp(drop->getOpacity() + kDropChange[n], 0, 255);
    drop->setOpacity(static_cast<std::uint8_t>(opacity));
  }
}

void CaravanWash::resumeToolSound(int tool) {
  const auto n = static_cast<std::size_t>(tool);
  if (toolSoundOn[n]) return;
  audio().resumeEffect(toolSound[n]);
  toolSoundOn[n] = true;
}

void CaravanWash::onTouchEnded(Vec2, const eng::Touch& touch) {
  for (int i = 0; i < kToolCount; ++i) {
    const auto n = static_cast<std::size_t>(i);
    if (toolState[n] == ToolState::Held && drags[n].release(touch)) release(i);
  }
}

void CaravanWash::release(int tool) {
  const auto n = static_cast<std::size_t>(tool);
  const Vec2 home = designPosition(wash::kTools[n].home);
  audio().pauseEffect(toolSound[n]);
  glideHome(*tools[n], home);
  // The tool can be taken again at once, even in mid-glide, because pickUp() stops the glide.
  toolState[n] = ToolState::Waiting;
  if (tool == Soap) {
    foam->setVisible(false);
    // The foam goes home hidden and without a sound, as the tool's glide has already played it.
    glideHome(*foam, home, {.sound = nullptr});
  }
  if (tool == Shower) waterBack();
}

void CaravanWash::waterBack() {
  for (eng::Sprite* water : {waterA, waterB}) {
    // The fade comes first in the sequence, so the water has vanished before it travels back.
    water->runAction(eng::act::sequence({
        eng::act::fadeOut(wash::kWaterFade),
        eng::act::moveTo(wash::kWaterReturn, designPosition(wash::kWaterPos)),
    }));
  }
}

}  // namespace game
