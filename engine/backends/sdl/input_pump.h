// Turns SDL pointer and key events into the game's touches and key releases.
// A touch goes to the overlay first (in window pixels); when the overlay takes
// its beginning, the rest of that touch goes to the overlay too, else the
// whole touch goes to the director. The mouse is touch 0, fingers 1 and up.
// Only the back key is released into the game (Escape, Backspace, AC Back,
// the mouse's back button). A key release goes to the overlay first too, and to the director only
// when the overlay leaves it. A session (may be null) is told every key release and the touches
// that reach the game.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/input/key.h"
#include "engine/input/touch.h"
#include "engine/runtime/overlay.h"
#include "engine/runtime/window_session.h"

namespace eng::sdl {

// Escape, Backspace and AC Back are the back key; no other key reaches the game.
std::optional<Key> keyFor(SDL_Keycode key);

class InputPump {
 public:
  explicit InputPump(Overlay* overlay, WindowSession* session = nullptr)
      : overlay_(overlay), session_(session) {}

  // Handles a mouse, finger or key event (others are ignored). `window` is
  // the window size in SDL's window coordinates and `pixels` its drawable size.
  void handle(const SDL_Event& event, Size window, Size pixels);

 private:
  void pointer(TouchEvent type, int id, Vec2 pixel);
  int fingerId(SDL_FingerID finger, bool starting);

  void toGame(TouchEvent type, int id, Vec2 pixel);
  void keyReleased(Key key);

  Overlay* overlay_;
  WindowSession* session_;
  std::map<int, bool> ownedByOverlay_;  // touches in progress
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace eng::sdl
