// Actions of no length (place, show, hide, call-back) and the plain delay.
#include <functional>

#include "engine/actions/actions.h"
#include "engine/core/node.h"

namespace eng::act {
namespace {

// Runs `effect` on the target once per start, when first updated (composites
// update a member of no length only once it is reached).
class Instant : public IntervalAction {
 public:
  explicit Instant(std::function<void(Node&)> effect)
      : IntervalAction(0), effect_(std::move(effect)) {}

  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    done_ = false;
  }
  void update(float) override {
    if (done_ || !target_) return;
    done_ = true;
    effect_(*target_);
  }

 private:
  std::function<void(Node&)> effect_;
  bool done_ = false;
};

class Delay : public IntervalAction {
 public:
  using IntervalAction::IntervalAction;
  void update(float) override {}
};

}  // namespace

Interval place(Vec2 position) {
  return std::make_shared<Instant>([position](Node& n) { n.setPosition(position); });
}

Interval show() {
  return std::make_shared<Instant>([](Node& n) { n.setVisible(true); });
}

Interval hide() {
  return std::make_shared<Instant>([](Node& n) { n.setVisible(false); });
}

Interval call(std::function<void()> fn) {
  // The call-back may stop this action or release the node: nothing here
  // touches either after it returns.
  return std::make_shared<Instant>([fn = std::move(fn)](Node&) {
    if (fn) fn();
  });
}

Interval delay(double duration) {
  return std::make_shared<Delay>(duration);
}

}  // namespace eng::act
