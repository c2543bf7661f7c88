/*
 * Pointer events start or end a hold, and advance adds up time while one lasts, so it must be
 * called regularly for the gate to open.
 */
#include "host/parental_gate.h"

#include <algorithm>

namespace desktop {

GateWords ParentalGate::words(const std::string& page) {
  const int seconds = static_cast<int>(kHoldSeconds);
  return {page, "For grown-ups only",
          "Press and hold the button for " + std::to_string(seconds) + " seconds"};
}

void ParentalGate::onPointer(eng::TouchEvent event, eng::Vec2 pixel, const eng::Rect& holdButton) {
  switch (event) {
    case eng::TouchEvent::Began:
      // Only a press that begins on the button counts; sliding onto it later does not start a
      // hold.
      holding_ = holdButton.containsPoint(pixel);
      held_ = 0;
      break;
    case eng::TouchEvent::Moved:
      if (!holdButton.containsPoint(pixel)) release();
      break;
    case eng::TouchEvent::Ended:
    case eng::TouchEvent::Cancelled:
      release();
      break;
  }
}

bool ParentalGate::advance(double dt) {
  if (!holding_) return false;
  // Capped so that progress does not pass 1 while the button stays held.
  held_ = std::min(kHoldSeconds, held_ + dt);
  // Frames of 1/60 s add up to a hair under three seconds; allow for that.
  return held_ + 1e-9 >= kHoldSeconds;
}

void ParentalGate::release() {
  holding_ = false;
  held_ = 0;
}

}  // namespace desktop
