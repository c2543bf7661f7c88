// Whether the app is in front of the user. Two things send it to the
// background: the player (the window hidden or minimised, a script's
// `background`) and a full-screen card of the host over it, as a phone's ad
// activity covers the game's own. The app comes back to the foreground only
// once neither holds it away: an ad that ends while the player has the app
// in the background leaves it there, and the player coming back during an ad
// finds the ad still in front. The application hears of each change once.
//
// While a card covers the app its music is paused, as a phone pauses the
// sound of an activity another one covers, and it plays on when the card
// goes if it was playing before.
#pragma once

#include "engine/runtime/application.h"
#include "engine/runtime/overlay.h"

namespace eng {

class LifeCycle {
 public:
  explicit LifeCycle(Application& app) : app_(app) {}

  // The player sends the app away or brings it back; false when the player
  // had already done so.
  bool playerLeaves();
  bool playerReturns();
  // Takes whether `overlay` (may be null) covers the app now.
  void follow(const Overlay* overlay);

  bool inBackground() const { return player_ || covered_; }

 private:
  void changed(bool wasInBackground);

  Application& app_;
  bool player_ = false;
  bool covered_ = false;
  bool musicPausedByCover_ = false;
};

}  // namespace eng
