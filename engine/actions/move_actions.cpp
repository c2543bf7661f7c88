// Moves and jumps. The "to" forms compute their distance when they start, so
// they reach the same point wherever the node was.
#include <cmath>
#include <optional>

#include "engine/actions/actions.h"
#include "engine/core/node.h"

namespace eng::act {
namespace {

// Moves by `delta`, or to `destination` when one is given.
class Move : public IntervalAction {
 public:
  Move(double duration, Vec2 delta, std::optional<Vec2> destination)
      : IntervalAction(duration), delta_(delta), destination_(destination) {}

  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
    if (destination_) delta_ = *destination_ - start_;
  }
  void update(float t) override { target_->setPosition(start_ + delta_ * t); }

 private:
  Vec2 start_;
  Vec2 delta_;
  std::optional<Vec2> destination_;
};

// Travels by `delta` in a straight line while hopping `jumps` times: each hop
// lifts the node by h·4·f·(1−f), f the progress within that hop.
class Jump : public IntervalAction {
 public:
  Jump(double duration, Vec2 delta, std::optional<Vec2> destination, float height, int jumps)
      : IntervalAction(duration),
        delta_(delta),
        destination_(destination),
        height_(height),
        jumps_(jumps > 0 ? jumps : 1) {}

  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
    if (destination_) delta_ = *destination_ - start_;
  }
  void update(float t) override {
    const float progress = t * static_cast<float>(jumps_);
    const float f = progress - std::floor(progress);
    const float lift = height_ * 4 * f * (1 - f);
    target_->setPosition(start_ + delta_ * t + Vec2{0, lift});
  }

 private:
  Vec2 start_;
  Vec2 delta_;
  std::optional<Vec2> destination_;
  float height_;
  int jumps_;
};

}  // namespace

Interval moveTo(double duration, Vec2 position) {
  return std::make_shared<Move>(duration, Vec2{}, position);
}

Interval moveBy(double duration, Vec2 delta) {
  return std::make_shared<Move>(duration, delta, std::nullopt);
}

Interval jumpTo(double duration, Vec2 position, float height, int jumps) {
  return std::make_shared<Jump>(duration, Vec2{}, position, height, jumps);
}

Interval jumpBy(double duration, Vec2 delta, float height, int jumps) {
  return std::make_shared<Jump>(duration, delta, std::nullopt, height, jumps);
}

}  // namespace eng::act
