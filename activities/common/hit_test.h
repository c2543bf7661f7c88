// The activities' hit tests, in design points of the scene layer: whether a
// touch at p falls in a node's bounding box, and whether two nodes' boxes
// overlap. Hidden nodes take part, as in the engine; a missing node is hit
// by nothing.
#pragma once

#include "engine/core/node.h"

namespace game {

inline bool contains(const eng::Node* node, eng::Vec2 p) {
  return node && node->getBoundingBox().containsPoint(p);
}

inline bool meets(const eng::Node* a, const eng::Node* b) {
  return a && b && a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

}  // namespace game
