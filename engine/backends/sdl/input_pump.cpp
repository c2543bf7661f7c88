#include "engine/backends/sdl/input_pump.h"

#include <algorithm>

#include "engine/runtime/director.h"

namespace eng::sdl {
namespace {

constexpr int kMouseTouch = 0;

// Brings window coordinates to drawable pixels: with a window 800 wide and a drawable 1600 wide, x
// 100 becomes 200. A side of zero gets the factor 1, which avoids a division by zero.
Vec2 scaled(float x, float y, Size window, Size pixels) {
  float sx = window.width > 0 ? pixels.width / window.width : 1;
  float sy = window.height > 0 ? pixels.height / window.height : 1;
  return {x * sx, y * sy};
}

}  // namespace

std::optional<Key> keyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return Key::Back;
    default:
      return std::nullopt;
  }
}

void InputPump::handle(const SDL_Event& event, Size window, Size pixels) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touch screens also send mouse events; the finger events carry them.
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      // The mouse's back button is the back key, released with the button.
      if (event.button.button == SDL_BUTTON_X1) {
        if (event.type == SDL_MOUSEBUTTONUP) keyReleased(Key::Back);
        return;
      }
      if (event.button.button != SDL_BUTTON_LEFT) return;
      pointer(event.type == SDL_MOUSEBUTTONDOWN ? TouchEvent::Began : TouchEvent::Ended,
              kMouseTouch, scaled(event.button.x, event.button.y, window, pixels));
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK))
        return;
      pointer(TouchEvent::Moved, kMouseTouch,
              scaled(event.motion.x, event.motion.y, window, pixels));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      bool down = event.type == SDL_FINGERDOWN;
      int id = fingerId(event.tfinger.fingerId, down);
      if (id < 0) return;
      TouchEvent type = down                             ? TouchEvent::Began
                        : event.type == SDL_FINGERMOTION ? TouchEvent::Moved
                                                         : TouchEvent::Ended;
      pointer(type, id, {event.tfinger.x * pixels.width, event.tfinger.y * pixels.height});
      if (type == TouchEvent::Ended) fingers_.erase(event.tfinger.fingerId);
      return;
    }
    case SDL_KEYUP: {
      // F11 belongs to the window (fullscreen); a game that quits on any key must not see it.
      // As on a phone, the back key is the only key the game gets: a child at
      // a keyboard must not close it from the title with a space or a letter.
      if (event.key.repeat) return;
      if (const std::optional<Key> key = keyFor(event.key.keysym.sym)) keyReleased(*key);
      return;
    }
    default:
      return;
  }
}

void InputPump::keyReleased(Key key) {
  if (session_) session_->keyReleased(key);
  if (overlay_ && overlay_->onKey(key)) return;
  Director::instance().dispatchKeyRelease(key);
}

int InputPump::fingerId(SDL_FingerID finger, bool starting) {
  auto found = fingers_.find(finger);
  if (found != fingers_.end()) return found->second;
  if (!starting) return -1;
  // The smallest free id, so ids stay small as fingers come and go.
  int id = 1;
  // With ids 1 and 3 in use the loop stops at 2.
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [id](const auto& entry) { return entry.second == id; }))
    ++id;
  return fingers_[finger] = id;
}

void InputPump::pointer(TouchEvent type, int id, Vec2 pixel) {
  if (type == TouchEvent::Began) {
    bool overlayTakes = overlay_ && overlay_->onPointer(type, pixel);
    ownedByOverlay_[id] = overlayTakes;
    if (!overlayTakes) toGame(type, id, pixel);
    return;
  }
  auto found = ownedByOverlay_.find(id);
  if (found == ownedByOverlay_.end()) return;  // a touch that never began (pressed outside)
  // True is stored only after overlay_ has answered a press, so overlay_ is not null here.
  if (found->second) {
    overlay_->onPointer(type, pixel);
  } else {
    toGame(type, id, pixel);
  }
  if (type == TouchEvent::Ended || type == TouchEvent::Cancelled) ownedByOverlay_.erase(found);
}

void InputPump::toGame(TouchEvent type, int id, Vec2 pixel) {
  if (session_) session_->touched(type, id, pixel);
  Director::instance().dispatchTouch(type, id, pixel);
}

}  // namespace eng::sdl
