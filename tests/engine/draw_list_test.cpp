// Drawing order across global and local z-orders.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/draw_list.h"
#include "engine/core/node.h"

namespace {

using eng::Node;

// Owns the root, and through it the nodes; the raw pointers handed out by add() are usable only
// while the Tree lives and the node stays attached.
struct Tree {
  std::shared_ptr<Node> root = Node::create();
  Node* add(Node* parent, int localZ = 0, float globalZ = 0) {
    Node* n = parent->addChild(Node::create(), localZ);
    n->setGlobalZOrder(globalZ);
    return n;
  }
  std::vector<const Node*> order() const {
    std::vector<const Node*> out;
    for (const auto& item : eng::buildDrawList(*root)) out.push_back(item.node);
    return out;
  }
  // A node that is not in the list gets v.size(), which ranks it after every listed node.
  static std::ptrdiff_t indexOf(const std::vector<const Node*>& v, const Node* n) {
    return std::find(v.begin(), v.end(), n) - v.begin();
  }
};

TEST(DrawOrder, GlobalZOrderBeatsTreeOrder) {
  Tree t;
  Node* layer = t.add(t.root.get());
  Node* popup = t.add(layer, 0, 1);  // an early child raised to global z 1
  Node* late = t.add(layer, 50);     // later and higher local z, global z 0
  Node* deepLate = t.add(late, 10);  // deep in the tree, global z 0
  Node* top = t.add(t.root.get(), 0, 1000);
  const auto order = t.order();
  // Local z only ranks nodes within the same global z: late's 50 and deepLate's 10 still leave
  // them at global 0, under popup at 1, which in turn is under top at 1000.
  for (const Node* zero : {layer, late, deepLate})
    EXPECT_LT(Tree::indexOf(order, zero), Tree::indexOf(order, popup));
  EXPECT_LT(Tree::indexOf(order, popup), Tree::indexOf(order, top));
}

TEST(DrawOrder, NegativeLocalZDrawsBeforeTheParentAndLaterSiblingsOnTop) {
  Tree t;
  Node* parent = t.add(t.root.get());
  // first and second tie at local z 0, so the order in which they were added decides; the full
  // expected order is below, parent, first, second.
  Node* first = t.add(parent, 0);
  Node* second = t.add(parent, 0);
  Node* below = t.add(parent, -1);
  const auto order = t.order();
  EXPECT_LT(Tree::indexOf(order, below), Tree::indexOf(order, parent));
  EXPECT_LT(Tree::indexOf(order, parent), Tree::indexOf(order, first));
  EXPECT_LT(Tree::indexOf(order, first), Tree::indexOf(order, second));
}

TEST(DrawOrder, HiddenSubtreesAreNotDrawnButStillTakeTouches) {
  Tree t;
  Node* hidden = t.add(t.root.get());
  Node* child = t.add(hidden);
  // Only the parent is hidden, so the child's absence from the draw list shows that visibility is
  // inherited.
  hidden->setVisible(false);
  const auto drawn = t.order();
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), child), 0);
  const auto all = eng::nodesInDrawOrder(*t.root);
  EXPECT_EQ(std::count(all.begin(), all.end(), child), 1);
}

TEST(DrawOrder, OpacityCascades) {
  Tree t;
  Node* parent = t.add(t.root.get());
  Node* child = t.add(parent);
  parent->setOpacity(128);
  child->setOpacity(128);
  for (const auto& item : eng::buildDrawList(*t.root)) {
    if (item.node == child) {
      // 128/255 is about 0.502 for each node, so the child is drawn at the product, about 0.252.
      EXPECT_NEAR(item.opacity, (128 / 255.0) * (128 / 255.0), 1e-4);
    }
  }
}

// A draw offset moves where a node and its children are drawn, asked anew
// at every drawing; the node's position and bounding box stay where they are.
TEST(DrawOffset, MovesTheDrawingOnlyAndIsAskedAtEachDrawing) {
  Tree t;
  Node* tile = t.add(t.root.get());
  tile->setContentSize({100, 50});
  // With the anchor at the corner, the tile's local origin falls exactly on its position, so the
  // drawn points below can be read directly as position plus offset.
  tile->setAnchorPoint({0, 0});
  tile->setPosition(200, 10);
  Node* child = t.add(tile);
  child->setPosition(5, 5);
  float glide = -12.5f;
  // glide is captured by reference, so assigning to it later moves the tile without setting the
  // offset again.
  tile->setDrawOffset([&] { return eng::Vec2{glide, 0}; });

  const auto drawnAt = [&](const Node* node) {
    for (const auto& item : eng::buildDrawList(*t.root))
      if (item.node == node) return item.world.apply({0, 0});
    // Stands for a node missing from the draw list; no expected point below equals it.
    return eng::Vec2{-1, -1};
  };
  // 200 - 12.5 = 187.5 for the tile; the child adds its own (5, 5) to that, giving (192.5, 15).
  EXPECT_EQ(drawnAt(tile), eng::Vec2(187.5f, 10));
  EXPECT_EQ(drawnAt(child), eng::Vec2(192.5f, 15));
  glide = -25;
  EXPECT_EQ(drawnAt(tile), eng::Vec2(175, 10));

  EXPECT_EQ(tile->getPosition(), eng::Vec2(200, 10));
  EXPECT_EQ(tile->getBoundingBox().origin, eng::Vec2(200, 10));
  EXPECT_EQ(tile->convertToWorldSpace({0, 0}), eng::Vec2(200, 10));

  // A released node drops it with its listeners.
  tile->cleanup();
  // glide is still -25 here, so drawing at 200 instead of 175 shows that the offset is gone.
  EXPECT_EQ(drawnAt(tile), eng::Vec2(200, 10));
}

}  // namespace
