/*
 * Ties a set of nodes to one touch id from grab until release or drop.
 */
#include "activities/common/held_drag.h"

namespace game {

void HeldDrag::grab(const eng::Touch& touch, std::vector<DragFollower> followers) {
  followers_ = std::move(followers);
  touchId_ = touch.id;
  held_ = true;
}

bool HeldDrag::follow(const eng::Touch& touch, eng::Vec2 p) const {
  if (!owns(touch)) return false;
  for (const DragFollower& follower : followers_) {
    // Only the offset is scaled: p {100, 100}, offset {5, 10} and scale {2, 2} give {110, 120}.
    follower.node->setPosition(p.x + follower.offset.x * designScale_.x,
                               p.y + follower.offset.y * designScale_.y);
  }
  return true;
}

bool HeldDrag::release(const eng::Touch& touch) {
  if (!owns(touch)) return false;
  held_ = false;
  return true;
}

}  // namespace game
