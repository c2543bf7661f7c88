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

// --- touch begin --------------------------------------------------------------
constexpr int kHeldZ = 2;
constexpr int kHeldStoneZ = 6;
constexpr char kStickPickUp[] = "stick_pick_up.mp3";
constexpr char kRakePickUp[] = "appClicked2.mp3";
constexpr char kRakeLoop[] = "rake1.mp3";
constexpr char kButtonPress[] = "button_press.mp3";
constexpr char kRubLoop[] = "fire_rubbing1.mp3";
constexpr double kFireBarInTime = 1;
constexpr double kParkTime = 0.1;

// --- touch move ---------------------------------------------------------------
constexpr double kDropSoundDelay = 1;
constexpr char kLanded[] = "open_the_popup.mp3";
constexpr double kJumpTime = 1;
constexpr float kJumpHeight = 80;
constexpr int kJumps = 1;
constexpr float kSpin = -360;
// The rake zone hangs below and right of the finger, under the rake's teeth.
constexpr Vec2 kRakeZoneOffset{15, -150};
constexpr int kSoilDone = 250;
constexpr float kSoilPerEvent = 2.5f;
constexpr double kDustShown = 0.3;
// Extra praise as a stick is laid (S2, S4) or a stone placed (R2, R5).
constexpr const char* kLayPraise[] = {nullptr, "nice_01.mp3", nullptr, "great_job_02.mp3", nullptr};
constexpr const char* kStonePraise[] = {nullptr, "there_you_go_01.mp3", nullptr, nullptr,
                                        "good_01.mp3"};
constexpr double kLaidStickShowDelay = 1;

// The smoke and fire table: a row acts when the bar's new value m lies in
// its range (each bound with or without itself) while smokeToggle is
// `toggle`; only the first such row acts.
enum class FireMark { FirstSmoke, WideSmoke, ThickSmoke, Flames, Lights };
struct FireRow {
  FireMark mark;
  float low, high;
  bool withLow, withHigh;
  bool toggle;
};
constexpr FireRow kFireRows[] = {
    {FireMark::FirstSmoke, 0, 25, true, true, false},
    {FireMark::WideSmoke, 25, 50, false, true, true},
    {FireMark::ThickSmoke, 50, 75, false, true, false},
    {FireMark::Flames, 75, 100, false, false, true},
    {FireMark::Lights, 100, 100, true, true, false},
};
const FireRow* fireRowFor(float m, bool toggle) {
  for (const FireRow& r : kFireRows) {
    const bool aboveLow = r.withLow ? m >= r.low : m > r.low;
    const bool belowHigh = r.withHigh ? m <= r.high : m < r.high;
    if (aboveLow && belowHigh && toggle == r.toggle) return &r;
  }
  return nullptr;
}
constexpr char kSmoke[] = "smoke.plist";
constexpr char kSmokeSparks[] = "smokeSparks.plist";
constexpr float kSmokeSparksGlobalZ = 2;
constexpr char kSmokeWide[] = "smoke3Wide.plist";
constexpr char kSmokeThick[] = "smoke2.plist";
constexpr float kSmokeThickGlobalZ = 3;
constexpr char kFlamesBefore[] = "fireMellow.plist";
constexpr char kFire[] = "fire_123.plist";
constexpr const char* kRubSounds[] = {
    "fire_rubbing_with_sparks1.mp3", "fire_rubbing_with_sparks2.mp3",
    "fire_rubbing_with_sparks3.mp3", "fire_just_before_lights.mp3"};
constexpr char kFireBurning[] = "fire_burning.mp3";
constexpr double kHandOnDelay = 5;

// --- touch end ----------------------------------------------------------------
// A piece let go short of its target glides home with this sound.
constexpr HomeGlide kThrowHome{"throw.mp3"};

std::string stepName(const char* prefix, int i, const char* suffix) {
  return prefix + std::to_string(i + 1) + suffix;
}

bool allAre(const std::array<int, CampFire::kPieces>& states, int state) {
  return std::all_of(states.begin(), states.end(), [state](int s) { return s == state; });
}

void stopAndHide(eng::ParticleSystem* effect) {
  if (!effect) return;
  effect->stopSystem();
  effect->setVisible(false);
}

}  // namespace

// --- touch begin --------------------------------------------------------------

bool CampFire::onTouchBegan(Vec2 p, const eng::Touch& touch) {
  homeButtonStep(p);
  pickUpSticksToGather(p, touch);
  pickUpRake(p, touch);
  if (pickUpStickToLay(p, touch)) return true;
  pickUpStones(p, touch);
  pickUpRubbingStick(p, touch);
  return true;
}

void CampFire::pickUpSticksToGather(Vec2 p, const eng::Touch& touch) {
  for (int i = 0; i < kPieces; ++i) {
    if (stickToPile[i] != 0 || !contains(sticks[i], p)) continue;
    hintHands[0].park(kParked, kParkTime);
    stickToPile[i] = 1;
    sticks[i]->stopAllActions();
    // A pulse still due would set the held stick pulsing.
    unschedule(stepName("StickScale_", i, ""));
    sticks[i]->setLocalZOrder(kHeldZ);
    playEffect(kStickPickUp);
    stickDrags[i].grab(touch, {{sticks[i]}});
  }
}

void CampFire::pickUpRake(Vec2 p, const eng::Touch& touch) {
  if (rakeStep != 0 || !contains(rake, p)) return;
  hintHands[1].park(kParked, kParkTime);
  rakeStep = 1;
  // A rake still sliding in or gliding home would drift off the finger.
  rake->stopAllActions();
  audio().stopEffect(rakeSound);
  rakeSound = playEffect(kRakeLoop, true);
  audio().pauseEffect(rakeSound);
  playEffect(kRakePickUp);
  rakeDrag.grab(touch, {{rake}, {rakeZone, kRakeZoneOffset}});
}

bool CampFire::pickUpStickToLay(Vec2 p, const eng::Touch& touch) {
  if (layingOpen != 3) return false;
  for (int i = 0; i < kPieces; ++i) {
    if (stickToFire[i] != 0 || !contains(sticks[i], p)) continue;
    hintHands[2].park(kParked, kParkTime);
    stickToFire[i] = 1;
    sticks[i]->stopAllActions();
    playEffect(kStickPickUp);
    stickDrags[i].grab(touch, {{sticks[i]}});
    return true;
  }
  return false;
}

void CampFire::pickUpStones(Vec2 p, const eng::Touch& touch) {
  if (stonesOpen != 3) return;
  for (int i = 0; i < kPieces; ++i) {
    if (stoneStep[i] != 0 || !contains(stones[i], p)) continue;
    hintHands[3].park(kParked, kParkTime);
    stoneStep[i] = 1;
    stones[i]->setLocalZOrder(kHeldStoneZ);
    stones[i]->stopAllActions();
    unschedule(stepName("StoneScale_", i, ""));
    playEffect(kButtonPress);
    stoneDrags[i].grab(touch, {{stones[i]}});
  }
}

void CampFire::pickUpRubbingStick(Vec2 p, const eng::Touch& touch) {
  if (rubStep != 0 || !contains(rubbingStick, p)) return;
  hintHands[4].park(kParked, kParkTime);
  rubStep = 1;
  rubbingStick->stopAllActions();
  rubbingStick->setLocalZOrder(kHeldZ);
  playEffect(kButtonPress);
  audio().stopEffect(rubSound);
  rubSound = playEffect(kRubLoop, true);
  audio().pauseEffect(rubSound);
  handOver.barArrives(fireBar, kFireBarAt, 0, kFireBarInTime);
  rubDrag.grab(touch, {{rubbingStick}});
}

// --- touch move ---------------------------------------------------------------

void CampFire::onTouchMoved(Vec2 p, const eng::Touch& touch) {
  dragSticksToPile(p, touch);
  dragRake(p, touch);
  dragSticksToFire(p, touch);
  dragStones(p, touch);
  rub(p, touch);
}

void CampFire::dragSticksToPile(Vec2 p, const eng::Touch& touch) {
  for (int i = 0; i < kPieces; ++i) {
    if (stickToPile[i] != 1 || !stickDrags[i].follow(touch, p)) continue;
    if (!meets(sticks[i], pilePatch)) continue;
    soundStep(*this, stepName("Stick", i, "_Drop_Sound"), kDropSoundDelay, kStickDropSound);
    playEffect(kLanded);
    stickToPile[i] = 2;
    stickDrags[i].drop();
    sticks[i]->runAction(eng::act::parallel({
        eng::act::jumpTo(kJumpTime, designPosition(kPileSpots[i]), kJumpHeight, kJumps),
        eng::act::rotateBy(kJumpTime, kSpin),
    }));
    sticks[i]->setLocalZOrder(0);
  }
}

void CampFire::dragRake(Vec2 p, const eng::Touch& touch) {
  if (rakeStep != 1 || !rakeDrag.follow(touch, p)) return;
  if (!meets(rakeZone, soil)) return;
  audio().resumeEffect(rakeSound);
  if (soil->getOpacity() > kSoilDone) return;
  soil->setOpacity(static_cast<std::uint8_t>(soil->getOpacity() + kSoilPerEvent));
  // Each event shows the dust for its own 0.3 s.
  soilDust->stopAllActions();
  soilDust->setVisible(true);
  soilDust->runAction(eng::act::sequence({eng::act::delay(kDustShown), eng::act::hide()}));
  if (soil->getOpacity() >= kSoilDone) rakingDone();
}

void CampFire::dragSticksToFire(Vec2 p, const eng::Touch& touch) {
  for (int i = 0; i < kPieces; ++i) {
    if (stickToFire[i] != 1 || !stickDrags[i].follow(touch, p)) continue;
    if (!meets(sticks[i], soil)) continue;
    soundStep(*this, stepName("Stick", i, "_OnCampfire_Sound"), kDropSoundDelay, kStickOnFireSound);
    playEffect(kLanded);
    if (kLayPraise[i]) playEffect(kLayPraise[i]);
    stickToFire[i] = 2;
    stickDrags[i].drop();
    sticks[i]->runAction(eng::act::sequence({
        eng::act::parallel({
            eng::act::jumpTo(kJumpTime, designPosition(kLaidSticks[i].at), kJumpHeight, kJumps),
            eng::act::rotateBy(kJumpTime, kSpin),
        }),
        eng::act::hide(),
    }));
    laidSticks[i]->runAction(
        eng::act::sequence({eng::act::delay(kLaidStickShowDelay), eng::act::show()}));
    sticks[i]->setLocalZOrder(0);
  }
}

void CampFire::dragStones(Vec2 p, const eng::Touch& touch) {
  for (int i = 0; i < kPieces; ++i) {
    if (stoneStep[i] != 1 || !stoneDrags[i].follow(touch, p)) continue;
    if (!meets(stones[i], soil)) continue;
    soundStep(*this, stepName("Stone", i, "_Drop_Sound"), kDropSoundDelay, kStoneDropSound);
    playEffect(kLanded);
    if (kStonePraise[i]) playEffect(kStonePraise[i]);
    stoneStep[i] = 2;
    stoneDrags[i].drop();
    stones[i]->runAction(
        eng::act::jumpTo(kJumpTime, designPosition(kRingSpots[i]), kJumpHeight, kJumps));
  }
}

void CampFire::rub(Vec2 p, const eng::Touch& touch) {
  if (rubStep != 1 || !rubDrag.follow(touch, p)) return;
  if (!meets(rubbingStick, rubTarget)) return;
  audio().resumeEffect(rubSound);
  // The bar clamps at 100 %, so it always takes the step.
  fireBarReached(fireBar.count());
}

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
      rubStep = 2;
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
  releaseSticksFromGathering(touch);
  if (allAre(stickToPile, 2)) gatheringDone();
  releaseRake(touch);
  releaseSticksFromLaying(touch);
  if (allAre(stickToFire, 2)) layingDone();
  releaseStones(touch);
  if (allAre(stoneStep, 2)) stonesDone();
  releaseRubbingStick(touch);
}

void CampFire::releaseSticksFromGathering(const eng::Touch& touch) {
  for (int i = 0; i < kPieces; ++i) {
    if (stickToPile[i] != 1 || !stickDrags[i].release(touch)) continue;
    const int n = i + 1;
    glideHome(*sticks[i], designPosition(kStickHomes[i]), kThrowHome, [this, n] { lowerStick(n); });
    stickToPile[i] = 0;
    renewPulse(*this, stepName("StickScale_", i, ""), [this, n] { pulseStick(n); });
  }
}

// Stopped rather than paused on release: the next pick-up starts a fresh
// loop anyway, and a paused one would start again when the exit popup
// resumes every sound.
void CampFire::releaseRake(const eng::Touch& touch) {
  if (rakeStep != 1 || !rakeDrag.release(touch)) return;
  audio().stopEffect(rakeSound);
  glideHome(*rake, designPosition(kRakeRest), kThrowHome);
  rakeStep = 0;
}

void CampFire::releaseSticksFromLaying(const eng::Touch& touch) {
  for (int i = 0; i < kPieces; ++i) {
    if (stickToFire[i] != 1 || !stickDrags[i].release(touch)) continue;
    glideHome(*sticks[i], designPosition(kPileSpots[i]), kThrowHome);
    stickToFire[i] = 0;
  }
}

void CampFire::releaseStones(const eng::Touch& touch) {
  for (int i = 0; i < kPieces; ++i) {
    if (stoneStep[i] != 1 || !stoneDrags[i].release(touch)) continue;
    glideHome(*stones[i], designPosition(kStoneHomes[i]), kThrowHome);
    stoneStep[i] = 0;
    const int n = i + 1;
    renewPulse(*this, stepName("StoneScale_", i, ""), [this, n] { pulseStone(n); });
  }
}

void CampFire::releaseRubbingStick(const eng::Touch& touch) {
  if (rubStep != 1 || !rubDrag.release(touch)) return;
  audio().stopEffect(rubSound);
  glideHome(*rubbingStick, designPosition(kRubbingStickRest), kThrowHome);
  rubStep = 0;
}

}  // namespace game
