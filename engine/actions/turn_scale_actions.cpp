// Rotation and scale. rotateTo turns linearly from the start angle to the
// given one, without wrapping, so a turn to 720 spins twice.
#include <optional>

#include "engine/actions/actions.h"
#include "engine/core/node.h"

namespace eng::act {
namespace {

// Serves both turns: with a destination the delta is worked out at each start, without one the
// given delta stands.
class Rotate : public IntervalAction {
 public:
  Rotate(double duration, float delta, std::optional<float> destination)
      : IntervalAction(duration), delta_(delta), destination_(destination) {}

  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
    // From 350 to a destination of 10 this gives -340, the long way back.
    if (destination_) delta_ = *destination_ - start_;
  }
  // Sets the angle from the start value, not from the last frame's, so rounding does not build up:
  // turning by 90 from 30, t 0.5 gives 75.
  void update(float t) override { target_->setRotation(start_ + delta_ * t); }

 private:
  float start_ = 0;
  float delta_;
  std::optional<float> destination_;
};

class ScaleTo : public IntervalAction {
 public:
  ScaleTo(double duration, float scaleX, float scaleY)
      : IntervalAction(duration), end_{scaleX, scaleY} {}

  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    start_ = {target->getScaleX(), target->getScaleY()};
  }
  void update(float t) override {
    // Each axis moves on its own: from 1 to 3, t 0.25 gives 1.5.
    const Vec2 s = start_ + (end_ - start_) * t;
    target_->setScale(s.x, s.y);
  }

 private:
  Vec2 start_;
  Vec2 end_;
};

}  // namespace

Interval rotateTo(double duration, float degrees) {
  // The 0 is only a filler: as a destination is set, startWithTarget overwrites it.
  return std::make_shared<Rotate>(duration, 0.0f, degrees);
}

Interval rotateBy(double duration, float degrees) {
  return std::make_shared<Rotate>(duration, degrees, std::nullopt);
}

Interval scaleTo(double duration, float scale) {
  return std::make_shared<ScaleTo>(duration, scale, scale);
}

Interval scaleTo(double duration, float scaleX, float scaleY) {
  return std::make_shared<ScaleTo>(duration, scaleX, scaleY);
}

}  // namespace eng::act
