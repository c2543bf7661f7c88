// Opacity changes, linear from the opacity at the start, rounded to whole
// steps and kept within 0..255 when easing overshoots.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/actions/actions.h"
#include "engine/core/node.h"

namespace eng::act {
namespace {

class FadeTo : public IntervalAction {
 public:
  FadeTo(double duration, std::uint8_t opacity) : IntervalAction(duration), end_(opacity) {}

  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    start_ = target->getOpacity();
  }
  void update(float t) override {
    const float value = static_cast<float>(start_) + (static_cast<float>(end_) - start_) * t;
    target_->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
  }

 private:
  std::uint8_t start_ = 0;
  std::uint8_t end_;
};

}  // namespace

Interval fadeTo(double duration, std::uint8_t opacity) {
  return std::make_shared<FadeTo>(duration, opacity);
}

Interval fadeIn(double duration) {
  return fadeTo(duration, 255);
}

Interval fadeOut(double duration) {
  return fadeTo(duration, 0);
}

}  // namespace eng::act
