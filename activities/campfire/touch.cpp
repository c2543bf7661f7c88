// The camp fire play: which touch takes which stick, tool or stone, what
// dragging it onto its target does, how raking and rubbing progress one move
// event at a time, when a phase ends, and what letting go does.
#include <algorithm>
#include <cstdint>
#include <string>

#include "activities/campfire/scene.h"
#include "activities/campfire/tables.h"
#include "activities/common/glide_home.h"
#include "activities/common/hit_test.h"
#include "activities/common/sound_step.h"
#include "engine/actions/actions.h"

namespace game {
namespace {

using namespace campfire;

// Returns the first row in table order whose range holds m and whose toggle equals the one given,
// or null if none does. Each bound counts as inside only when its flag is set: with a low of 20
// and withLow false, 20 fails and 20.5 can pass.
const FireRow* fireRowFor(float m, bool toggle) {
  for (const FireRow& r : kFireRows) {
    const bool aboveLow = r.withLow ? m >= r.low : m > r.low;
    const bool belowHigh = r.withHigh ? m <= r.high : m < r.high;
    // The toggle keeps a mark from firing again while the bar is still inside its range: each case
    // in fireBarReached leaves smokeToggle opposite to the case before it, so a row asking for the
    // old value stops matching.
    if (aboveLow && belowHigh && toggle == r.toggle) return &r;
  }
  return nullptr;
}

// Takes the 0-based index but writes a 1-based number: ("Stick", 0, "_Drop_Sound") gives
// "Stick1_Drop_Sound". A step can only be unscheduled under the exact name it was scheduled with,
// so both sides build it here.
std::string stepName(const char* prefix, int i, const char* suffix) {
  return prefix + std::to_string(i + 1) + suffix;
}

using Piece = CampFire::Piece;
using Tool = CampFire::Tool;

bool allAre(const std::array<Piece, CampFire::kPieces>& states, Piece state) {
  return std::all_of(states.begin(), states.end(), [state](Piece s) { return s == state; });
}

// Accepts null, so a caller may pass an effect that was not created. Stopping alone would leave
// the particles already in the air on screen, so the effect is hidden as well.
void stopAndHide(eng::ParticleSystem* effect) {
  if (!effect) return;
  effect->stopSystem();
  effect->setVisible(false);
}

}  // namespace

// --- touch begin --------------------------------------------------------------

const CampFire::PhaseRow CampFire::kPhases[5] = {
    {&CampFire::pickUpSticksToGather, &CampFire::dragSticksToPile,
     &CampFire::releaseSticksFromGathering, &CampFire::allGathered, &CampFire::gatheringDone},
    {&CampFire::pickUpRake, &CampFire::dragRake, &CampFire::releaseRake, nullptr, nullptr},
    {&CampFire::pickUpStickToLay, &CampFire::dragSticksToFire, &CampFire::releaseSticksFromLaying,
     &CampFire::allLaid, &CampFire::layingDone},
    {&CampFire::pickUpStones, &CampFire::dragStones, &CampFire::releaseStones, &CampFire::allRinged,
     &CampFire::stonesDone},
    {&CampFire::pickUpRubbingStick, &CampFire::rub, &CampFire::releaseRubbingStick, nullptr,
     nullptr},
};

bool CampFire::onTouchBegan(Vec2 p, const eng::Touch& touch) {
  homeButtonStep(p);
  // Phases are asked in table order until a pick-up returns true. Only pickUpStickToLay ever does;
  // the others return false even after taking something, so the later phases still see the touch.
  for (const PhaseRow& phase : kPhases)
    if ((this->*phase.pickUp)(p, touch)) break;
  return true;
}

// The loop goes on after a hit, so one touch takes every waiting stick under it. The same sprites
// serve the laying phase, which keeps its own states in stickToFire.
bool CampFire::pickUpSticksToGather(Vec2 p, const eng::Touch& touch) {
  for (int i = 0; i < kPieces; ++i) {
    if (stickToPile[i] != Piece::Waiting || !contains(sticks[i], p)) continue;
    hintHands[0].park(kParked, kParkTime);
    stickToPile[i] = Piece::Held;
    // Ends a pulse or a glide home that is still running, since either would work against the
    // finger.
    sticks[i]->stopAllActions();
    // A pulse still due would set the held stick pulsing.
    unschedule(stepName("StickScale_", i, ""));
    // Raised while held; dragSticksToPile puts it back to 0 when the stick lands.
    sticks[i]->setLocalZOrder(kHeldZ);
    playEffect(kStickPickUp);
    // Ties the stick to this touch. Moves and releases of another finger are turned down by follow
    // and release, so several sticks can be dragged at once.
    stickDrags[i].grab(touch, {{sticks[i]}});
  }
  return false;
}

bool CampFire::pickUpRake(Vec2 p, const eng::Touch& touch) {
  if (rakeStep != Tool::Waiting || !contains(rake, p)) return false;
  hintHands[1].park(kParked, kParkTime);
  rakeStep = Tool::Held;
  // A rake still sliding in or gliding home would drift off the finger.
  rake->stopAllActions();
  // The old loop has to end before its id is overwritten, or nothing could stop it afterwards.
  audio().stopEffect(rakeSound);
  rakeSound = playEffect(kRakeLoop, true);
  // The loop starts paused, and dragRake resumes it once the rake zone meets the soil, so picking
  // up the rake alone makes no raking noise.
  audio().pauseEffect(rakeSound);
  playEffect(kRakePickUp);
  // The zone travels with the rake at a fixed offset, and it is the zone, not the whole rake
  // picture, that dragRake tests against the soil.
  rakeDrag.grab(touch, {{rake}, {rakeZone, kRakeZoneOffset}});
  return false;
}

// Unlike the gathering, this takes one stick per touch and returns true, which also keeps the
// stones and the rubbing stick from being tried. Until layingOpen is set, the touch passes on to
// them.
bool CampFire::pickUpStickToLay(Vec2 p, const eng::Touch& touch) {
  if (!layingOpen) return false;
  for (int i = 0; i < kPieces; ++i) {
    if (stickToFire[i] != Piece::Waiting || !contains(sticks[i], p)) continue;
    hintHands[2].park(kParked, kParkTime);
    stickToFire[i] = Piece::Held;
    sticks[i]->stopAllActions();
    playEffect(kStickPickUp);
    stickDrags[i].grab(touch, {{sticks[i]}});
    return true;
  }
  return false;
}

// Works like the gathering of sticks: overlapping stones are all taken by one touch, and the
// result is false either way. Nothing can be taken before stonesOpen is set.
bool CampFire::pickUpStones(Vec2 p, const eng::Touch& touch) {
  if (!stonesOpen) return false;
  for (int i = 0; i < kPieces; ++i) {
    if (stoneStep[i] != Piece::Waiting || !contains(stones[i], p)) continue;
    hintHands[3].park(kParked, kParkTime);
    stoneStep[i] = Piece::Held;
    stones[i]->setLocalZOrder(kHeldStoneZ);
    stones[i]->stopAllActions();
    // The pulse step has to go too, because stopping the actions does not cancel a pulse that is
    // still scheduled.
    unschedule(stepName("StoneScale_", i, ""));
    playEffect(kButtonPress);
    stoneDrags[i].grab(touch, {{stones[i]}});
  }
  return false;
}

bool CampFire::pickUpRubbingStick(Vec2 p, const eng::Touch& touch) {
  if (rubStep != Tool::Waiting || !contains(rubbingStick, p)) return false;
  hintHands[4].park(kParked, kParkTime);
  rubStep = Tool::Held;
  rubbingStick->stopAllActions();
  rubbingStick->setLocalZOrder(kHeldZ);
  playEffect(kButtonPress);
  audio().stopEffect(rubSound);
  // Same pattern as the rake: the loop is started and paused here, and rub resumes it when the
  // stick meets its target.
  rubSound = playEffect(kRubLoop, true);
  audio().pauseEffect(rubSound);
  handOver.barArrives(fireBar, kFireBarAt, 0, kFireBarInTime);
  rubDrag.grab(touch, {{rubbingStick}});
  return false;
}

// --- touch move ---------------------------------------------------------------

void CampFire::onTouchMoved(Vec2 p, const eng::Touch& touch) {
  // Every phase gets every move. Those with nothing held by this touch do nothing, because each
  // drag checks its own state and then its own touch.
  for (const PhaseRow& phase : kPhases) (this->*phase.drag)(p, touch);
}

// A stick lands as soon as it meets the patch during a move, without waiting for the finger to
// lift.
void CampFire::dragSticksToPile(Vec2 p, const eng::Touch& touch) {
  for (int i = 0; i < kPieces; ++i) {
    if (stickToPile[i] != Piece::Held || !stickDrags[i].follow(touch, p)) continue;
    if (!meets(sticks[i], pilePatch)) continue;
    soundStep(*this, stepName("Stick", i, "_Drop_Sound"), kDropSoundDelay, kStickDropSound);
    playEffect(kLanded);
    // Placed, together with the dropped drag, takes the stick out of later moves and out of the
    // release, which would otherwise send it gliding home.
    stickToPile[i] = Piece::Placed;
    stickDrags[i].drop();
    sticks[i]->runAction(eng::act::parallel({
        eng::act::jumpTo(kJumpTime, designPosition(kPileSpots[i]), kJumpHeight, kJumps),
        eng::act::rotateBy(kJumpTime, kSpin),
    }));
    sticks[i]->setLocalZOrder(0);
  }
}

void CampFire::dragRake(Vec2 p, const eng::Touch& touch) {
  if (rakeStep != Tool::Held || !rakeDrag.follow(touch, p)) return;
  if (!meets(rakeZone, soil)) return;
  audio().resumeEffect(rakeSound);
  // Soil past the limit takes no more raking, but the sound has already been resumed above, so
  // raking is still heard.
  if (soil->getOpacity() > kSoilDone) return;
  // Eight bits hold at most 255, so kSoilDone plus kSoilPerEvent must not exceed that. The check
  // above keeps the starting value at kSoilDone or less.
  soil->setOpacity(static_cast<std::uint8_t>(soil->getOpacity() + kSoilPerEvent));
  // Each event shows the dust for its own 0.3 s.
  soilDust->stopAllActions();
  soilDust->setVisible(true);
  soilDust->runAction(eng::act::sequence({eng::act::delay(kDustShown), eng::act::hide()}));
  // Raking ends in the middle of a stroke, from the move itself, which is why its row in kPhases
  // has no finished test.
  if (soil->getOpacity() >= kSoilDone) rakingDone();
}

void CampFire::dragSticksToFire(Vec2 p, const eng::Touch& touch) {
  for (int i = 0; i < kPieces; ++i) {
    if (stickToFire[i] != Piece::Held || !stickDrags[i].follow(touch, p)) continue;
    if (!meets(sticks[i], soil)) continue;
    soundStep(*this, stepName("Stick", i, "_OnCampfire_Sound"), kDropSoundDelay, kStickOnFireSound);
    playEffect(kLanded);
    // A null entry means that this stick lands without praise.
    if (kLayPraise[i]) playEffect(kLayPraise[i]);
    stickToFire[i] = Piece::Placed;
    stickDrags[i].drop();
    // The loose stick hops to its place and is then hidden, while a separate picture of the laid
    // stick takes over.
    sticks[i]->runAction(eng::act::sequence({
        eng::act::parallel({
            eng::act::jumpTo(kJumpTime, designPosition(kLaidSticks[i].at), kJumpHeight, kJumps),
            eng::act::rotateBy(kJumpTime, kSpin),
        }),
        eng::act::hide(),
    }));
    // This delay runs on another node but counts from the same moment as the jump, so changing
    // kJumpTime means checking kLaidStickShowDelay as well, or the two pictures overlap or leave a
    // gap.
    laidSticks[i]->runAction(
        eng::act::sequence({eng::act::delay(kLaidStickShowDelay), eng::act::show()}));
    sticks[i]->setLocalZOrder(0);
  }
}

void CampFire::dragStones(Vec2 p, const eng::Touch& touch) {
  for (int i = 0; i < kPieces; ++i) {
    if (stoneStep[i] != Piece::Held || !stoneDrags[i].follow(touch, p)) continue;
    if (!meets(stones[i], soil)) continue;
    soundStep(*this, stepName("Stone", i, "_Drop_Sound"), kDropSoundDelay, kStoneDropSound);
    playEffect(kLanded);
    if (kStonePraise[i]) playEffect(kStonePraise[i]);
    stoneStep[i] = Piece::Placed;
    stoneDrags[i].drop();
    stones[i]->runAction(
        eng::act::jumpTo(kJumpTime, designPosition(kRingSpots[i]), kJumpHeight, kJumps));
  }
}

void CampFire::rub(Vec2 p, const eng::Touch& touch) {
  if (rubStep != Tool::Held || !rubDrag.follow(touch, p)) return;
  if (!meets(rubbingStick, rubTarget)) return;
  audio().resumeEffect(rubSound);
  // The bar clamps at 100 %, so it always takes the step.
  fireBarReached(fireBar.count());
}

// Fires at most one mark per move event. A value that no row accepts with the current toggle
// changes nothing.
void CampFire::fireBarReached(float m) {
  const FireRow* row = fireRowFor(m, smokeToggle);
  if (!row) return;
  switch (row->mark) {
    case FireMark::FirstSmoke:
      smokeToggle = true;
      smoke = addParticles(kSmoke, kSmokePoint, kEffectGlobalZ);
      smokeSparks = addParticles(kSmokeSparks, kSmokePoint, kSmokeSparksGlobalZ);
      playEffect(kRubSounds[0]);
      break;
    case FireMark::WideSmoke:
      smokeToggle = false;
      // Only the first smoke ends here; its sparks go on until the flames come.
      stopAndHide(smoke);
      smokeWide = addParticles(kSmokeWide, kSmokePoint, kEffectGlobalZ);
      playEffect(kRubSounds[1]);
      break;
    case FireMark::ThickSmoke:
      smokeToggle = true;
      smokeThick = addParticles(kSmokeThick, kSmokePoint, kSmokeThickGlobalZ);
      playEffect(kRubSounds[2]);
      break;
    case FireMark::Flames:
      smokeToggle = false;
      for (eng::ParticleSystem* effect : {smokeWide, smokeThick, smokeSparks}) stopAndHide(effect);
      flamesBefore = addParticles(kFlamesBefore, kFlamePoint, kEffectGlobalZ);
      playEffect(kRubSounds[3]);
      break;
    case FireMark::Lights:
      // With Done, rub and releaseRubbingStick return at their first test, so lifting the finger
      // no longer stops the loop or sends the stick home. Whatever must end with the rubbing has
      // to be ended in this case.
      rubStep = Tool::Done;
      smokeToggle = true;
      // Stopped rather than paused: a paused loop would start again when the
      // exit popup resumes every sound.
      audio().stopEffect(rubSound);
      playEffect(kFireBurning);
      stopAndHide(flamesBefore);
      scheduleOnce("To_MarshmellowView", kHandOnDelay, [this] { handOnToMarshmallow(); });
      addParticles(kFire, kFlamePoint, kEffectGlobalZ);
      fireLit();
      break;
  }
}

// --- touch end ----------------------------------------------------------------

void CampFire::onTouchEnded(Vec2, const eng::Touch& touch) {
  for (const PhaseRow& phase : kPhases) {
    (this->*phase.release)(touch);
    // Tested for every phase at every touch end, after the release, so a phase ends when a finger
    // lifts and not when its last piece lands. Because the test looks only at the states, done may
    // be called again for as long as they all stay Placed.
    if (phase.finished && (this->*phase.finished)()) (this->*phase.done)();
  }
}

// A stick that is still held counts as not placed, so the phase cannot end while another finger
// holds one.
bool CampFire::allGathered() const {
  return allAre(stickToPile, Piece::Placed);
}

bool CampFire::allLaid() const {
  return allAre(stickToFire, Piece::Placed);
}

bool CampFire::allRinged() const {
  return allAre(stoneStep, Piece::Placed);
}

void CampFire::releaseSticksFromGathering(const eng::Touch& touch) {
  for (int i = 0; i < kPieces; ++i) {
    if (stickToPile[i] != Piece::Held || !stickDrags[i].release(touch)) continue;
    const int n = i + 1;
    // The callbacks may run after the loop has moved on, so the number is copied into n and
    // captured by value.
    glideHome(*sticks[i], designPosition(kStickHomes[i]), kThrowHome, [this, n] { lowerStick(n); });
    // Waiting is set at once, not after the glide, so the stick can be caught on its way home; the
    // pick-up then stops the glide.
    stickToPile[i] = Piece::Waiting;
    renewPulse(*this, stepName("StickScale_", i, ""), [this, n] { pulseStick(n); });
  }
}

// Stopped rather than paused on release: the next pick-up starts a fresh
// loop anyway, and a paused one would start again when the exit popup
// resumes every sound.
void CampFire::releaseRake(const eng::Touch& touch) {
  if (rakeStep != Tool::Held || !rakeDrag.release(touch)) return;
  audio().stopEffect(rakeSound);
  glideHome(*rake, designPosition(kRakeRest), kThrowHome);
  rakeStep = Tool::Waiting;
}

// Home is now the stick's spot on the pile, where the gathering left it, not its first place in
// the scene.
void CampFire::releaseSticksFromLaying(const eng::Touch& touch) {
  for (int i = 0; i < kPieces; ++i) {
    if (stickToFire[i] != Piece::Held || !stickDrags[i].release(touch)) continue;
    glideHome(*sticks[i], designPosition(kPileSpots[i]), kThrowHome);
    stickToFire[i] = Piece::Waiting;
  }
}

void CampFire::releaseStones(const eng::Touch& touch) {
  for (int i = 0; i < kPieces; ++i) {
    if (stoneStep[i] != Piece::Held || !stoneDrags[i].release(touch)) continue;
    glideHome(*stones[i], designPosition(kStoneHomes[i]), kThrowHome);
    stoneStep[i] = Piece::Waiting;
    const int n = i + 1;
    // Renewed under the same name that pickUpStones unschedules, so the next pick-up can cancel
    // it.
    renewPulse(*this, stepName("StoneScale_", i, ""), [this, n] { pulseStone(n); });
  }
}

// Nothing here sets the bar back, so the next rubbing goes on from the progress already made.
void CampFire::releaseRubbingStick(const eng::Touch& touch) {
  if (rubStep != Tool::Held || !rubDrag.release(touch)) return;
  audio().stopEffect(rubSound);
  glideHome(*rubbingStick, designPosition(kRubbingStickRest), kThrowHome);
  rubStep = Tool::Waiting;
}

}  // namespace game
