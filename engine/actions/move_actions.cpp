// Moves and jumps. The "to" forms compute their distance when they start, so
// they reach the same point wherever the node was. Moves add up: whatever
// else moves the node meanwhile (another move, a jump, the game itself)
// shifts the path instead of being undone on the next frame.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/actions/actions.h"
#include "engine/core/node.h"

namespace eng::act {
namespace {

// The start of a move, kept in step with outside changes to the position.
class Path {
 public:
  void start(Vec2 position) { start_ = previous_ = position; }
  Vec2 origin() const { return start_; }
  // Places the node `offset` from the start, after taking on whatever moved
  // it since the last placement.
  void place(Node& node, Vec2 offset) {
    start_ = start_ + (node.getPosition() - previous_);
    previous_ = start_ + offset;
    node.setPosition(previous_);
  }

 private:
  Vec2 start_;
  Vec2 previous_;
};

// Travels by `delta` (or to `destination` when one is given) in a straight
// line while hopping `jumps` times: each hop lifts the node by h·4·f·(1−f),
// f the progress within that hop. A move is a jump with no hops.
class Jump : public IntervalAction {
 public:
  Jump(double duration, Vec2 delta, std::optional<Vec2> destination, float height, int jumps)
      : IntervalAction(duration),
        delta_(delta),
        destination_(destination),
        height_(height),
        jumps_(std::max(0, jumps)) {}

  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    path_.start(target->getPosition());
    if (destination_) delta_ = *destination_ - path_.origin();
  }
  void update(float t) override {
    const float progress = t * static_cast<float>(jumps_);
    const float f = progress - std::floor(progress);
    const float lift = height_ * 4 * f * (1 - f);
    path_.place(*target_, delta_ * t + Vec2{0, lift});
  }

 private:
  Path path_;
  Vec2 delta_;
  std::optional<Vec2> destination_;
  float height_;
  int jumps_;
};

}  // namespace

Interval moveTo(double duration, Vec2 position) {
  return std::make_shared<Jump>(duration, Vec2{}, position, 0.0f, 0);
}

Interval moveBy(double duration, Vec2 delta) {
  return std::make_shared<Jump>(duration, delta, std::nullopt, 0.0f, 0);
}

Interval jumpTo(double duration, Vec2 position, float height, int jumps) {
  return std::make_shared<Jump>(duration, Vec2{}, position, height, jumps);
}

Interval jumpBy(double duration, Vec2 delta, float height, int jumps) {
  return std::make_shared<Jump>(duration, delta, std::nullopt, height, jumps);
}

}  // namespace eng::act
