// The kayak race play: steering the girl by drag, the pick-up and hit test,
// the fuel bar, and the ways out (the next button to the interlude, the Home
// button and the back key to the exit popup).
#include <array>

#include "activities/common/hit_test.h"
#include "activities/common/praise_sound.h"
#include "activities/kayak/scene.h"
#include "activities/kayak/tables.h"
#include "app/game_state.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"

namespace game {

using namespace kayak;
using eng::Vec2;

// The next button and the Home button are both tested on each touch, one after the other, and
// neither ends the method early.
bool KayakRace::onTouchBegan(Vec2 p, const eng::Touch&) {
  nextButtonStep(*nextButton, p, kNextLevel, kNextSound);
  if (contains(homeButton, p)) {
    audio().stopEffect(sound_manage2);
    audio().stopEffect(sound_manage1);
  }
  homeButtonStep(p);
  return true;
}

void KayakRace::onTouchMoved(Vec2 p, const eng::Touch&) {
  // A locked drag stays dead until the finger lifts, because onTouchEnded is what clears the lock.
  if (dragLocked) return;
  // The finger has to be over the girl at each move, not just at the start, so a move that lands
  // outside her bounds leaves her where she is.
  if (!contains(paddleFrame1, p)) return;
  steer(p);
}

void KayakRace::steer(Vec2 p) {
  paddleFrame1->setPositionY(p.y);
  paddleFrame2->setPositionY(p.y);
  // The hit box takes the girl's x from before this move.
  hitBox->setPosition(paddleFrame2->getPositionX(), p.y - kHitBoxDrop);
  spray->setPosition(p + kSprayOffset);
  // Girl and spray took or kept other x values above; pinning them here means a drag changes only
  // the height.
  paddleFrame1->setPositionX(kGirlX);
  paddleFrame2->setPositionX(kGirlX);
  spray->setPositionX(kSprayX);

  const auto holdAt = [this](const Clamp& clamp) {
    paddleFrame1->setPositionY(clamp.girlY);
    paddleFrame2->setPositionY(clamp.girlY);
    hitBox->setPositionY(clamp.hitBoxY);
    spray->setPositionY(clamp.sprayY);
  };
  // With the finger at y 200 the girl is held at 243, the hit box at 155 and the spray at 132. The
  // held heights lie just inside the limits, so holding at one end cannot trigger the other.
  if (paddleFrame1->getPositionY() <= kLowClamp.limit) holdAt(kLowClamp);
  if (paddleFrame1->getPositionY() >= kHighClamp.limit) holdAt(kHighClamp);
}

void KayakRace::onTouchEnded(Vec2, const eng::Touch&) {
  dragLocked = false;
}

void KayakRace::checkCourse() {
  for (eng::Sprite* can : cans) {
    if (!pickUpCan(can)) continue;
    // The win is tested only after a can has been added: a bar at 97.5 is short of 98, and the
    // next can brings it to 100.
    if (fuelBar->getPercentage() >= kWinPercent) winSequence();
    markTouched(can);
  }
  for (eng::Sprite* log : logs) hitLog(log);
}

bool KayakRace::pickUpCan(eng::Sprite* can) {
  // Once raceWon is set no can counts, so checkCourse cannot start the win sequence again.
  const bool counts =
      meets(hitBox, can) && can->getOpacity() == kCounts && can->isVisible() && !raceWon;
  if (!counts) return false;
  playEffect(kCanSound);
  fuelBar->setPercentage(fuelBar->getPercentage() + kFuelPerCan);
  addParticles(kCanParticles, can->getPosition(), kBurstZ);
  can->setVisible(false);
  playPraiseSound();
  return true;
}

void KayakRace::hitLog(eng::Sprite* log) {
  const bool hits = meets(hitBox, log) && log->isVisible() && log->getOpacity() == kCounts;
  if (!hits) return;
  for (const char* sound : kLogSounds) playEffect(sound);
  addParticles(kLogParticles, log->getPosition(), kBurstZ);
  log->setVisible(false);
  // A log takes away exactly what one can gives.
  fuelBar->setPercentage(fuelBar->getPercentage() - kFuelPerCan);
  markTouched(log);
}

void KayakRace::markTouched(eng::Sprite* object) {
  // One step of opacity cannot be seen, yet it fails the equality test against 255, so the object
  // cannot count again until the fade ends.
  object->setOpacity(kTouched);
  object->runAction(eng::act::fadeTo(kTouchedFade, kCounts));
}

}  // namespace game
