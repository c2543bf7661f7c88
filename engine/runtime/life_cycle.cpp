/*
 * Merges two reasons for being away, the player's and a covering card's, into one background
 * state. Each entry point notes the combined state, flips its own flag and lets changed() compare,
 * so a second reason overlapping the first tells the application nothing.
 */
#include "engine/runtime/life_cycle.h"

#include "engine/runtime/director.h"

namespace eng {

bool LifeCycle::playerLeaves() {
  if (player_) return false;
  const bool was = inBackground();
  player_ = true;
  changed(was);
  return true;
}

bool LifeCycle::playerReturns() {
  if (!player_) return false;
  const bool was = inBackground();
  player_ = false;
  changed(was);
  return true;
}

void LifeCycle::follow(const Overlay* overlay) {
  const bool covered = overlay && overlay->coversApp();
  if (covered == covered_) return;
  const bool was = inBackground();
  covered_ = covered;
  Audio& audio = Director::instance().audio();
  // Music that was already silent is not marked, so uncovering does not start it.
  if (covered && audio.isMusicPlaying()) {
    audio.pauseMusic();
    musicPausedByCover_ = true;
  }
  changed(was);
  if (!covered && musicPausedByCover_) {
    musicPausedByCover_ = false;
    audio.resumeMusic();
  }
}

void LifeCycle::changed(bool wasInBackground) {
  if (inBackground() == wasInBackground) return;
  if (inBackground())
    app_.onEnterBackground();
  else
    app_.onEnterForeground();
}

}  // namespace eng
