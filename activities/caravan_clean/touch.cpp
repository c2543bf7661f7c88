// The caravan cleaning play: which objects a touch takes, how a held item
// drops into its container and a held tool cleans its spots, and what a
// lifted finger sends home; the slots say what is held.
#include <cstdint>
#include <utility>

#include "activities/caravan_clean/scene.h"
#include "activities/caravan_clean/tables.h"
#include "activities/common/glide_home.h"
#include "activities/common/hit_test.h"
#include "activities/common/praise_sound.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"

namespace game {
namespace {

using eng::Vec2;
using namespace caravan_clean;

// Only the first `count` slots are compared, since a phase may have fewer objects than the six
// slots: clothes use four. A count of 0 gives true, and a count above 6 would read past the array.
bool allAre(const std::array<Slot, 6>& slots, std::size_t count, Slot value) {
  for (std::size_t i = 0; i < count; ++i)
    if (slots[i] != value) return false;
  return true;
}

}  // namespace

bool CaravanCleaning::onTouchBegan(Vec2 p, const eng::Touch& touch) {
  homeButtonStep(p);
  // The phases share one slot array, so each is offered the touch. A slot matches just the row
  // whose waiting state it holds: with FoodWaiting in it, the toy and cloth passes skip it.
  for (TidyPhase phase : {Food, Toys, Clothes}) takeItems(phase, p, touch);
  takeTool(p, touch);
  return true;
}

void CaravanCleaning::takeItems(TidyPhase phase, Vec2 p, const eng::Touch& touch) {
  const TidyRow& row = kTidying[phase];
  // The loop does not stop at the first hit, so overlapping items under the finger are all taken
  // by the same touch.
  for (std::size_t k = 0; k < items[phase].size(); ++k) {
    eng::Sprite* item = items[phase][k];
    if (slotState[k] != row.waiting || !contains(item, p)) continue;
    playEffect(perItem(row.pickUpSounds, k));
    item->setLocalZOrder(kHeldZ);
    containerFronts[phase]->setLocalZOrder(kHeldZ);
    slotState[k] = row.held;
    // Ends a pulse or a glide home still running, which would otherwise pull the item away from
    // the finger. A stopped glide does not reach its final callback either, so the held item is
    // not lowered.
    item->stopAllActions();
    hintHand.stop();
    itemDrags[k].grab(touch, {{item}});
  }
}

void CaravanCleaning::takeTool(Vec2 p, const eng::Touch& touch) {
  for (int tool = 0; tool < kToolCount; ++tool) {
    if (slotState[tool] != Slot::ToolWaiting || !handOver.toolArrived() ||
        !contains(tools[tool], p))
      continue;
    // A tool taken on its way home stops there, so it stays under the finger.
    tools[tool]->stopAllActions();
    // The spray bottle is two sprites that must stop and travel together, with its zone and mist
    // at fixed offsets. The other tools carry just their zone.
    if (tool == Spray) {
      sprayFrameB->stopAllActions();
      toolDrags[tool].grab(touch, {{tools[Spray]},
                                   {sprayFrameB},
                                   {zones[Spray], kSprayZoneOffset},
                                   {sprayMist, kMistOffset}});
    } else {
      toolDrags[tool].grab(touch, {{tools[tool]}, {zones[tool], kWiping[tool].zoneOffset}});
    }
    slotState[tool] = Slot::ToolInUse;
    // releaseTool cancels this step by the same name, so the two strings must stay equal.
    if (tool == Spray) scheduleOnce("Tool3_Animation", kSqueezeDelay, [this] { squeezeSpray(); });
    toolSound[tool] = playEffect(kToolPlay[tool].loop, true);
    // The scrubber and towel loops are started at once but held paused, so that wipe has a handle
    // to resume on the first contact with a spot.
    if (kToolPlay[tool].silentUntilSpot) audio().pauseEffect(toolSound[tool]);
  }
}

// Each tool's bar is tested on every move event, whichever tool is held. toolPhaseEnd must
// therefore leave its bar below full, or the phase would end again on the next move.
void CaravanCleaning::onTouchMoved(Vec2 p, const eng::Touch& touch) {
  for (TidyPhase phase : {Food, Toys, Clothes}) moveItems(phase, p, touch);
  wipe(Scrubber, p, touch);
  barFullTest(Scrubber);
  wipe(Vacuum, p, touch);
  barFullTest(Vacuum);
  spray(p, touch);
  barFullTest(Spray);
  wipe(Towel, p, touch);
  barFullTest(Towel);
}

void CaravanCleaning::moveItems(TidyPhase phase, Vec2 p, const eng::Touch& touch) {
  const TidyRow& row = kTidying[phase];
  eng::Sprite* target = row.dropsOnBack ? containerBacks[phase] : containerFronts[phase];
  for (std::size_t k = 0; k < items[phase].size(); ++k) {
    if (slotState[k] != row.held || !itemDrags[k].follow(touch, p)) continue;
    // An item drops as soon as it meets the container during the drag, without waiting for the
    // finger to lift.
    if (meets(items[phase][k], target)) dropItem(phase, k);
  }
}

// The item jumps into its container, the container answers, and a second
// later the row's steps follow in their order.
void CaravanCleaning::dropItem(TidyPhase phase, std::size_t k) {
  const TidyRow& row = kTidying[phase];
  playEffect(perItem(row.dropSounds, k));
  for (const DropStep& after : row.afterDrop) {
    switch (after.what) {
      case AfterDrop::Burst:
        later(after.step, kDropStepsAfter, [this, phase] { burstOver(phase); });
        break;
      case AfterDrop::Sound:
        // A row listing a Sound step needs a containerSound. The clothes row has nullptr there and
        // lists no such step.
        later(after.step, kDropStepsAfter, [phase] { playEffect(kTidying[phase].containerSound); });
        break;
      case AfterDrop::Praise:
        later(after.step, kDropStepsAfter, [] { playPraiseSound(); });
        break;
    }
  }
  // Leaving the held state here keeps the next move event from dropping the item twice, and keeps
  // releaseItems from sending it home.
  slotState[k] = row.dropped;

  const Vec2 point = designPosition(perItem(row.dropPoints, k));
  eng::act::Interval jump = eng::act::jumpTo(kDropTime, point, row.jump, 1);
  if (row.dropScale > 0)
    jump = eng::act::parallel({std::move(jump), eng::act::scaleTo(kDropTime, row.dropScale)});
  // The items are lowered as the jump starts, not when it lands. Hiding comes last, so the item
  // stays visible for the whole jump.
  std::vector<eng::act::Interval> drop{
      eng::act::call([this, phase] { lowerItems(phase); }),
      std::move(jump),
  };
  if (row.hidesInside) drop.push_back(eng::act::hide());
  items[phase][k]->runAction(eng::act::sequence(std::move(drop)));

  eng::Sprite* back = containerBacks[phase];
  eng::Sprite* front = containerFronts[phase];
  switch (row.answer) {
    case Answer::Shake:
      for (const auto& [container, rest] :
           {std::pair{back, row.back.shown}, std::pair{front, row.front.shown}}) {
        // Each part returns to its own rest point, as back and front differ in height. The wait of
        // 0.9 s starts the shake just before the 1 s jump lands, and it is over at 1.1 s.
        const Vec2 at = designPosition(rest);
        container->runAction(eng::act::sequence({
            eng::act::delay(kShakeWait),
            eng::act::moveTo(kShakeShort, {at.x + kShakeLeft, at.y}),
            eng::act::moveTo(kShakeLong, {at.x + kShakeRight, at.y}),
            eng::act::moveTo(kShakeShort, at),
        }));
      }
      break;
    case Answer::Hop:
      back->runAction(eng::act::jumpTo(kBoxHop, designPosition(row.back.shown), kBoxHopHeight, 1));
      front->runAction(
          eng::act::jumpTo(kBoxHop, designPosition(row.front.shown), kBoxHopHeight, 1));
      break;
    case Answer::None:
      break;
  }
}

void CaravanCleaning::wipe(int tool, Vec2 p, const eng::Touch& touch) {
  if (slotState[tool] != Slot::ToolInUse || !toolDrags[tool].follow(touch, p)) return;
  const Wiping& wiping = kWiping[tool];
  for (int number : toolSpots(tool)) {
    eng::Sprite* spot = spots[number - 1];
    if (!meets(zones[tool], spot)) continue;
    // This comes before the opacity test, so contact alone brings the sound back, whether or not
    // the spot still fades.
    if (kToolPlay[tool].silentUntilSpot) audio().resumeEffect(toolSound[tool]);
    if (spot->getOpacity() <= kStillDirty) continue;
    // The cast drops the fraction, so a fade of 2.5 takes 3 each time: 255 becomes 252, then 249.
    // From 255 the scrubber needs 82 counted events, ending at 9. The lowest value faded is 11, so
    // no fade in the table goes below zero.
    spot->setOpacity(static_cast<std::uint8_t>(spot->getOpacity() - wiping.fade));
    bars[tool].count();
    if (spot->getOpacity() >= kWipedBelow) continue;
    // The burst goes where the spot was seen, not where it is parked.
    const Vec2 seen = spot->getPosition();
    spot->setPosition(designPosition(kWipedParked));
    // 11 is still above kStillDirty, so it is the parked position, out of the zone's reach, that
    // keeps a finished spot from counting again.
    spot->setOpacity(kWipedRest);
    if (eng::Sprite* arrow = arrowFor(tool, number)) arrow->setVisible(false);
    spotBurst = addBurst(kSpotBurst, seen, wiping.burstScale, kSpotBurstZ);
    playEffect(kBurstSound);
    later("rendomsound", kPraiseAfterSpot, [] { playPraiseSound(); });
  }
}

void CaravanCleaning::spray(Vec2 p, const eng::Touch& touch) {
  if (slotState[Spray] != Slot::ToolInUse || !toolDrags[Spray].follow(touch, p)) return;
  // One show-and-hide cycle at a time, however many move events come.
  if (sprayMist->getNumberOfRunningActions() == 0) {
    sprayMist->runAction(eng::act::repeatForever(eng::act::sequence({
        eng::act::show(),
        eng::act::delay(kMistBeat),
        eng::act::hide(),
        eng::act::delay(kMistBeat),
    })));
  }
  for (int number : toolSpots(Spray)) {
    eng::Sprite* spot = spots[number - 1];
    // Full opacity marks a spot as not yet sprayed. Setting it to 200 makes each spot count once,
    // and the spot stays in place because the towel works through the same list.
    if (!meets(zones[Spray], spot) || spot->getOpacity() != kUnsprayed) continue;
    if (eng::Sprite* arrow = arrowFor(Spray, number)) arrow->setVisible(false);
    spot->setOpacity(kSprayed);
    bars[Spray].count();
    spotBurst = addBurst(kSpotBurst, spot->getPosition(), kSprayBurstScale, kSpotBurstZ);
    playEffect(kBurstSound);
    later("rendomsound", kPraiseAfterSpot, [] { playPraiseSound(); });
  }
}

void CaravanCleaning::barFullTest(int tool) {
  if (bars[tool].isFull()) toolPhaseEnd(tool);
}

void CaravanCleaning::onTouchEnded(Vec2, const eng::Touch& touch) {
  for (TidyPhase phase : {Food, Toys, Clothes}) releaseItems(phase, touch);
  releaseTool(touch);
}

// A released item glides home, lowered and pulsing again once there; the
// last item in its container ends the phase.
void CaravanCleaning::releaseItems(TidyPhase phase, const eng::Touch& touch) {
  const TidyRow& row = kTidying[phase];
  const std::vector<eng::Sprite*>& mine = items[phase];
  for (std::size_t k = 0; k < mine.size(); ++k) {
    if (slotState[k] != row.held || !itemDrags[k].release(touch)) continue;
    // The item counts as waiting from the moment it is let go, so it can be caught again during
    // its glide.
    slotState[k] = row.waiting;
    eng::Sprite* item = mine[k];
    glideHome(*item, designPosition(row.homes[k]), row.backOutHome ? kBackOutHome : kStraightHome,
              [this, phase, item] {
                lowerItems(phase);
                pulseItem(item);
              });
  }
  // Tested on every lifted finger, so the phase ends on the lift after the last drop. tidyPhaseEnd
  // has to move the slots out of the dropped state, or the next lift would end the phase again.
  if (allAre(slotState, mine.size(), row.dropped)) tidyPhaseEnd(phase);
}

void CaravanCleaning::releaseTool(const eng::Touch& touch) {
  for (int tool = 0; tool < kToolCount; ++tool) {
    if (slotState[tool] != Slot::ToolInUse || !toolDrags[tool].release(touch)) continue;
    audio().stopEffect(toolSound[tool]);
    slotState[tool] = Slot::ToolWaiting;
    const Vec2 home = designPosition(kTools[tool].home);
    if (tool == Spray) {
      // Old actions must be stopped before glideHome starts, or the glide itself would be
      // cancelled. Both bottle frames get the same home, which keeps them together.
      tools[Spray]->stopAllActions();
      sprayFrameB->stopAllActions();
      // A release within 0.1 s comes before the squeeze has begun, and this keeps it from starting
      // on a bottle already let go.
      unschedule("Tool3_Animation");
      glideHome(*sprayFrameB, home, kToolHome);
      sprayMist->stopAllActions();
      // The blinking may have been stopped in its shown half, so the mist is hidden explicitly.
      sprayMist->setVisible(false);
    }
    glideHome(*tools[tool], home, kToolHome);
  }
}

}  // namespace game
