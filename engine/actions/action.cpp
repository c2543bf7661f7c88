/*
 * Turns elapsed seconds into the fraction given to update(), which becomes exactly 1 within
 * kTimeSlack of the end.
 */
#include "engine/actions/action.h"

#include <algorithm>

namespace eng {

void IntervalAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  firstStep_ = true;
}

void IntervalAction::step(double dt) {
  firstStep_ = false;
  elapsed_ += std::max(0.0, dt);
  // A duration of 0 is at its end at once, so the division below never meets it.
  const bool reachedEnd = elapsed_ >= duration_ - kTimeSlack;
  update(reachedEnd ? 1.0f : static_cast<float>(elapsed_ / duration_));
}

bool IntervalAction::isDone() const {
  return !firstStep_ && elapsed_ >= duration_ - kTimeSlack;
}

}  // namespace eng
