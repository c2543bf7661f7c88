// The grown-up check shown before the host leaves the game (the page of more
// apps, the rating prompt): the hold button must be pressed and held for three
// seconds. A tap, a short press or sliding off the button does nothing, which a
// young child cannot get past by chance.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/input/touch.h"

namespace desktop {

// What the gate card says, top to bottom: the page it stands before, who it
// is for, and how to pass it.
struct GateWords {
  std::string page;
  std::string who;
  std::string how;
};

class ParentalGate {
 public:
  static constexpr double kHoldSeconds = 3.0;

  // The words on the gate in front of the page called `page`.
  static GateWords words(const std::string& page);

  // A pointer event in window pixels, with the hold button where it is drawn.
  void onPointer(eng::TouchEvent event, eng::Vec2 pixel, const eng::Rect& holdButton);
  // Real time passing; true once the button has been held long enough.
  bool advance(double dt);
  bool isHolding() const { return holding_; }
  // 0..1 of the hold, for the fill drawn on the button.
  double progress() const { return held_ / kHoldSeconds; }

 private:
  void release();
  bool holding_ = false;
  double held_ = 0;
};

}  // namespace desktop
