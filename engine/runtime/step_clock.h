// Turns the real time a window loop sees into fixed steps of game time, so a
// window advances the game by exactly the frames a headless run does.
// Header-only: the SDL runtime module uses it and the program need not.
#pragma once

#include <algorithm>

namespace eng {

class StepClock {
 public:
  static constexpr double kStep = 1.0 / 60;
  // After a stall (a debugger break, a dragged window) the game catches up
  // by this much real time at most and lets the rest of the gap go.
  static constexpr double kMaxCatchUp = 0.1;

  // `scale` game seconds pass per real second (smoke tests run faster).
  explicit StepClock(double scale = 1) : scale_(scale > 0 ? scale : 1) {}

  // Adds `seconds` of real time passed and returns how many steps are due.
  int advance(double seconds) {
    owed_ = std::min(owed_ + std::max(0.0, seconds) * scale_, kMaxCatchUp * scale_);
    // A hair of slack, so sixty sixtieths of a second make sixty steps.
    const int steps = static_cast<int>((owed_ + 1e-9) / kStep);
    owed_ = std::max(0.0, owed_ - steps * kStep);
    return steps;
  }
  // Real seconds until the next step is due (0 when one already is).
  double untilNextStep() const { return std::max(0.0, kStep - owed_) / scale_; }

 private:
  double scale_;
  double owed_ = 0;
};

}  // namespace eng
