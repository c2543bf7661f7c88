// The drawing order of a tree: global z-order first across the whole tree;
// within one global z-order, tree order (siblings by local z-order, then by
// arrival; negative local z-orders before their parent).
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace eng {

class Node;

struct DrawItem {
  const Node* node;
  Affine world;   // content space -> root space, with the draw offsets
  float opacity;  // 0..1, cascaded from the ancestors
};

// Visible nodes in drawing order, first drawn first. Hidden nodes and their
// subtrees are left out.
std::vector<DrawItem> buildDrawList(const Node& root, float opacity = 1.0f);

// Every node in drawing order, hidden ones included (the order of touch
// priority, read back to front).
std::vector<Node*> nodesInDrawOrder(Node& root);

}  // namespace eng
