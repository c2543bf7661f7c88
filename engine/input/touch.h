// One-by-one touches and their listeners.
#pragma once

#include <functional>

#include "engine/core/math.h"

namespace eng {

enum class TouchEvent { Began, Moved, Ended, Cancelled };

// Locations are design points (origin bottom-left, y up), after the view's
// exact fit; convert them into a node's space with Node::convertToNodeSpace.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 startLocation;
  Vec2 previousLocation;
  Vec2 getLocation() const { return location; }
};

// Bound to a node with Node::addTouchListener. A listener whose onBegan
// returns true claims the touch and receives its moves and its end; a
// swallowing listener that claims a touch hides it from listeners below.
struct TouchListener {
  std::function<bool(const Touch&)> onBegan;
  std::function<void(const Touch&)> onMoved;
  std::function<void(const Touch&)> onEnded;
  std::function<void(const Touch&)> onCancelled;
  bool swallow = false;
  bool enabled = true;
};

}  // namespace eng
