// Repetition. Each round restarts the inner action, which reads the node's
// values afresh, so repeat(moveBy) keeps going further. Counted repeats
// finish every round even when one frame spans several; endless repeats
// carry the time past a round's end into the next, so they never drift.
#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/actions/missing_action.h"

namespace eng::act {
namespace {

class Repeat : public IntervalAction {
 public:
  Repeat(Interval inner, unsigned times)
      : IntervalAction(inner->duration() * times), inner_(std::move(inner)), times_(times) {}

  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    round_ = 0;
    running_ = times_ > 0;
    if (running_) inner_->startWithTarget(target);
  }

  void update(float t) override {
    const double d = inner_->duration();
    const double now = t * duration();
    while (running_) {
      const double roundStart = d * round_;
      if (now < roundStart + d - kTimeSlack) {
        inner_->update(static_cast<float>((now - roundStart) / d));
        return;
      }
      inner_->update(1);
      if (!target_) return;  // a call-back stopped the repeat or released its node
      inner_->stop();
      running_ = ++round_ < times_;
      if (running_) inner_->startWithTarget(target_);
    }
  }

  void stop() override {
    if (running_) inner_->stop();
    running_ = false;
    IntervalAction::stop();
  }

 private:
  Interval inner_;
  unsigned times_;
  unsigned round_ = 0;
  bool running_ = false;
};

class RepeatForever : public Action {
 public:
  explicit RepeatForever(Interval inner) : inner_(std::move(inner)) {}

  void startWithTarget(Node* target) override {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
  }

  void step(double dt) override {
    inner_->step(dt);
    if (!target_) return;  // a call-back stopped the repeat or released its node
    // Rounds shorter than the time slack run once per step; longer ones take
    // the overshoot along, possibly finishing several rounds in a long frame.
    const bool instant = inner_->duration() <= kTimeSlack;
    while (inner_->isDone()) {
      const double overshoot = std::max(0.0, inner_->elapsed() - inner_->duration());
      inner_->stop();
      inner_->startWithTarget(target_);
      if (instant) return;
      inner_->step(overshoot);
      if (!target_) return;
    }
  }

  bool isDone() const override { return false; }

  void stop() override {
    inner_->stop();
    Action::stop();
  }

 private:
  Interval inner_;
};

}  // namespace

Interval repeat(Interval action, unsigned times) {
  return std::make_shared<Repeat>(orNothing(std::move(action), "repeat"), times);
}

std::shared_ptr<Action> repeatForever(Interval action) {
  return std::make_shared<RepeatForever>(orNothing(std::move(action), "repeatForever"));
}

}  // namespace eng::act
