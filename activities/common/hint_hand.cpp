/*
 * Turns lists of hint steps into one action sequence for the hand, run a finite number of times or
 * looped for ever. Steps stay plain data in design units until passAction scales them. A new run
 * or loop settles the hand first, so it starts from the last parked point and not from wherever an
 * interrupted glide left it.
 */
#include "activities/common/hint_hand.h"

namespace game {
namespace hint {

// The hand hides before it glides back, so only the way to the target is seen.
HintPass glidePass(eng::Vec2 target, eng::Vec2 tool, double there, double back) {
  return {show(), glide(there, target), hide(), glide(back, tool)};
}

std::vector<HintPass> repeat(const HintPass& pass, unsigned count) {
  return std::vector<HintPass>(count, pass);
}

}  // namespace hint

eng::act::Interval HintHand::passAction(std::span<const HintStep> pass) const {
  std::vector<eng::act::Interval> steps;
  for (const HintStep& step : pass) {
    switch (step.kind) {
      case HintStep::Kind::Show:
        steps.push_back(eng::act::show());
        break;
      case HintStep::Kind::Hide:
        steps.push_back(eng::act::hide());
        break;
      case HintStep::Kind::Glide:
        steps.push_back(eng::act::moveTo(step.seconds, scaled(step.to)));
        break;
      case HintStep::Kind::Scale:
        steps.push_back(eng::act::scaleTo(step.seconds, step.scale * designScale_.x,
                                          step.scale * designScale_.y));
        break;
      case HintStep::Kind::Wait:
        steps.push_back(eng::act::delay(step.seconds));
        break;
      case HintStep::Kind::Turn:
        steps.push_back(eng::act::rotateTo(step.seconds, step.degrees));
        break;
    }
  }
  return eng::act::sequence(std::move(steps));
}

// Callers check hand_ for null first. The parked point is used once, so a later run does not jump
// back to it.
void HintHand::settle() {
  hand_->stopAllActions();
  if (parkedAt_) hand_->setPosition(*parkedAt_);
  parkedAt_.reset();
}

void HintHand::run(const std::vector<HintPass>& passes, double firstDelay) {
  if (!hand_) return;
  settle();
  std::vector<eng::act::Interval> all{eng::act::delay(firstDelay)};
  for (const HintPass& pass : passes) all.push_back(passAction(pass));
  hand_->runAction(eng::act::sequence(std::move(all)));
}

void HintHand::loop(std::span<const HintStep> pass, double firstDelay) {
  if (!hand_) return;
  settle();
  auto forever = eng::act::repeatForever(passAction(pass));
  if (firstDelay <= 0) {
    hand_->runAction(std::move(forever));
    return;
  }
  // An endless action cannot sit inside a sequence, so a call starts it separately once the delay
  // is over.
  hand_->runAction(
      eng::act::sequence({eng::act::delay(firstDelay),
                          eng::act::call([hand = hand_, forever] { hand->runAction(forever); })}));
}

void HintHand::stop() {
  if (!hand_) return;
  hand_->stopAllActions();
  hand_->setVisible(false);
  parkedAt_.reset();
}

void HintHand::park(eng::Vec2 at, double seconds) {
  // stop() clears parkedAt_, so the new point is stored after it; the hand then moves there
  // hidden.
  stop();
  if (!hand_) return;
  parkedAt_ = scaled(at);
  hand_->runAction(eng::act::moveTo(seconds, *parkedAt_));
}

}  // namespace game
