// What rides along a window's frame loop besides the player: a recording of
// what the player does, or a script played in the player's place. The window
// tells it of each fixed step and of the input it hands to the game; a
// session that plays a script keeps the window's own input from the game.
#pragma once

#include <memory>

#include "engine/audio/audio.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace eng {

class WindowSession {
 public:
  virtual ~WindowSession() = default;

  // The audio the game hears, given the sound device (a session that dumps
  // keeps a record of the calls beside it).
  virtual std::unique_ptr<Audio> audioFor(std::unique_ptr<Audio> device) { return device; }

  // False keeps labels at their estimated sizes, as a headless run has them,
  // so that a recorded or replayed game lays its text out alike everywhere.
  virtual bool measuresText() const { return true; }

  // Before each fixed step of game time; false ends the frame loop before
  // that step (a script that has run out, an interrupted recording).
  virtual bool beginStep() { return true; }

  // True while a script plays: the pointer, the keys and the window's focus
  // never reach the game or the overlay (Escape twice stops the run), and
  // the script sends the game behind the host's cards itself.
  virtual bool drivesInput() const { return false; }

  // What the window handed to the game, as it handed it: a touch in window
  // pixels (the overlay's touches are not the game's and are not told), a
  // key release, and the app leaving or coming back to the foreground.
  virtual void touched(TouchEvent /*event*/, int /*id*/, Vec2 /*pixel*/) {}
  virtual void keyReleased(Key /*key*/) {}
  virtual void wentToBackground() {}
  virtual void cameToForeground() {}
};

}  // namespace eng
