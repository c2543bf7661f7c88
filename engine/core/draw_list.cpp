/*
 * Flattens a node tree with a depth-first walk, then a stable sort on global z. Both entry points
 * walk the same way, so they agree on the order of the nodes they share. The results hold raw
 * pointers and are good only while those nodes live.
 */
#include "engine/core/draw_list.h"

#include <algorithm>

#include "engine/core/node.h"

namespace eng {
namespace {

struct Keyed {
  float globalZ;
  DrawItem item;
};

// Children arrive sorted by local z, so one iterator serves both loops: with children at -1, 0 and
// 2 the output is -1, the node, 0, 2.
void collect(const Node& node, const Affine& parentWorld, float parentOpacity,
             std::vector<Keyed>& out) {
  if (!node.isVisible()) return;
  const Vec2 offset = node.drawOffset();
  // The offset stands left of the node's own transform, so the node's scale and rotation leave it
  // alone, while its children move with it.
  const Affine world =
      parentWorld * Affine{1, 0, 0, 1, offset.x, offset.y} * node.nodeToParentTransform();
  const float opacity = parentOpacity * node.getOpacity() / 255.0f;
  const auto& children = node.getChildren();
  auto it = children.begin();
  for (; it != children.end() && (*it)->getLocalZOrder() < 0; ++it)
    collect(**it, world, opacity, out);
  out.push_back({node.getGlobalZOrder(), {&node, world, opacity}});
  for (; it != children.end(); ++it) collect(**it, world, opacity, out);
}

void collectAll(Node& node, std::vector<std::pair<float, Node*>>& out) {
  const auto& children = node.getChildren();
  auto it = children.begin();
  for (; it != children.end() && (*it)->getLocalZOrder() < 0; ++it) collectAll(**it, out);
  out.emplace_back(node.getGlobalZOrder(), &node);
  for (; it != children.end(); ++it) collectAll(**it, out);
}

}  // namespace

std::vector<DrawItem> buildDrawList(const Node& root, float opacity) {
  std::vector<Keyed> keyed;
  const Node* parent = root.getParent();
  // Starting from the parent's world transform puts a subtree in root space, though without its
  // ancestors' draw offsets.
  collect(root, parent ? parent->nodeToWorldTransform() : Affine{}, opacity, keyed);
  // Stability matters: equal global z-orders must keep the order of the walk.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const Keyed& l, const Keyed& r) { return l.globalZ < r.globalZ; });
  std::vector<DrawItem> items;
  items.reserve(keyed.size());
  for (const Keyed& k : keyed) items.push_back(k.item);
  return items;
}

std::vector<Node*> nodesInDrawOrder(Node& root) {
  std::vector<std::pair<float, Node*>> keyed;
  collectAll(root, keyed);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& l, const auto& r) { return l.first < r.first; });
  std::vector<Node*> nodes;
  nodes.reserve(keyed.size());
  for (const auto& k : keyed) nodes.push_back(k.second);
  return nodes;
}

}  // namespace eng
