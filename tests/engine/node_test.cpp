// Node geometry: bounding boxes, space conversion and the banner-fit shrink.
#include <gtest/gtest.h>

#include "engine/core/layer.h"
#include "engine/core/node.h"

namespace {

using eng::Node;
using eng::Rect;
using eng::Vec2;

// Only the size is set; position, scale, rotation and anchor keep the defaults of Node until a
// test changes them.
std::shared_ptr<Node> box(float w, float h) {
  auto n = Node::create();
  n->setContentSize({w, h});
  return n;
}

// Compares edges instead of origin and size, with a small tolerance for the rounding that rotation
// brings in.
void expectRect(const Rect& r, float x0, float y0, float x1, float y1) {
  EXPECT_NEAR(r.minX(), x0, 1e-3);
  EXPECT_NEAR(r.minY(), y0, 1e-3);
  EXPECT_NEAR(r.maxX(), x1, 1e-3);
  EXPECT_NEAR(r.maxY(), y1, 1e-3);
}

// The first fields are applied to a 100 x 50 box at (200, 300); the last four are the left,
// bottom, right and top edges expected.
struct BoxCase {
  const char* what;
  Vec2 anchor;
  float sx, sy, rotation;
  float x0, y0, x1, y1;
};

class BoundingBox : public testing::TestWithParam<BoxCase> {};

// The anchor is the point that sits on the position and about which the box scales and turns.
// Scaled by 2 and 0.5 about its centre, the box is 200 x 25 and spans 100..300 by 287.5..312.5.
// Turned by 90 about its bottom-left corner, its width of 100 points down and its height of 50
// points right, giving 200..250 by 200..300.
TEST_P(BoundingBox, FollowsAnchorScaleAndRotation) {
  const BoxCase& c = GetParam();
  auto n = box(100, 50);
  n->setPosition(200, 300);
  n->setAnchorPoint(c.anchor);
  n->setScale(c.sx, c.sy);
  n->setRotation(c.rotation);
  expectRect(n->getBoundingBox(), c.x0, c.y0, c.x1, c.y1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBox,
    testing::Values(
        BoxCase{"centre", {0.5f, 0.5f}, 1, 1, 0, 150, 275, 250, 325},
        BoxCase{"bottom-left", {0, 0}, 1, 1, 0, 200, 300, 300, 350},
        BoxCase{"top-right", {1, 1}, 1, 1, 0, 100, 250, 200, 300},
        BoxCase{"scaled about the centre", {0.5f, 0.5f}, 2, 0.5f, 0, 100, 287.5f, 300, 312.5f},
        BoxCase{"mirrored", {0, 0}, -1, 1, 0, 100, 300, 200, 350},
        BoxCase{"quarter turn", {0.5f, 0.5f}, 1, 1, 90, 175, 250, 225, 350},
        BoxCase{"quarter turn about a corner", {0, 0}, 1, 1, 90, 200, 200, 250, 300}),
    [](const auto& info) {
      std::string name = info.param.what;
      // Test names may hold only letters, digits and underscores, so "bottom-left" becomes
      // bottom_left. The cast to unsigned char is needed because isalnum is undefined for negative
      // values.
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(NodeRotation, PositiveAnglesTurnClockwise) {
  auto n = box(10, 10);
  // With the anchor in the corner and no position set, the turn happens about the world origin, so
  // the expected point can be read off directly.
  n->setAnchorPoint({0, 0});
  n->setRotation(90);
  // The content's +x edge points down the screen after a clockwise quarter turn.
  const Vec2 p = n->convertToWorldSpace({10, 0});
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.y, -10, 1e-4);
}

// Sends points from the leaf to the world and back through a parent that is moved, scaled and
// turned. The point (-3, 40) lies outside the 20 x 20 leaf, which shows that conversion does not
// clip to the content.
TEST(NodeSpace, ConversionUndoesEveryAncestor) {
  auto root = box(1024, 768);
  auto mid = box(200, 200);
  auto leaf = box(20, 20);
  mid->setPosition(300, 200);
  mid->setScale(2);
  mid->setRotation(30);
  leaf->setPosition(50, 60);
  leaf->setRotation(-45);
  Node* m = root->addChild(mid);
  Node* l = m->addChild(leaf);
  for (Vec2 p : {Vec2{0, 0}, Vec2{5, 17}, Vec2{-3, 40}}) {
    const auto back = l->convertToNodeSpace(l->convertToWorldSpace(p));
    // The conversion returns an optional, so it is checked before being dereferenced.
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->x, p.x, 1e-3);
    EXPECT_NEAR(back->y, p.y, 1e-3);
  }
}

// A layer shrunk towards the middle of its bottom edge (the banner fit)
// still hit-tests its children in unshrunk units.
TEST(NodeSpace, ShrunkLayerStillHitsTheVisibleCentreOfAChild) {
  auto scene = box(1024, 768);
  // Keeps the bottom-left corner of the node on its position whatever the anchor. Without this on
  // the layer, the anchor (0.5, 0) set below would shift it left by 512.
  scene->setIgnoreAnchorPointForPosition(true);
  auto layer = box(1024, 768);
  layer->setIgnoreAnchorPointForPosition(true);
  Node* l = scene->addChild(layer);
  auto sprite = box(80, 60);
  sprite->setPosition(512, 700);
  sprite->setVisible(false);  // hidden sprites take part in hit tests too
  Node* s = l->addChild(sprite);

  // Here the anchor is only the pivot of the scale: the bottom edge stays at y = 0 and everything
  // above it moves down in proportion.
  l->setAnchorPoint({0.5f, 0});
  l->setScaleY(0.9f);

  const Vec2 visibleCentre = s->convertToWorldSpace({40, 30});
  EXPECT_NEAR(visibleCentre.x, 512, 1e-3);
  EXPECT_NEAR(visibleCentre.y, 630, 1e-3);  // 700 · 0.9
  // Hit tests must use this converted point. The sprite's box spans y 670..730 in layer units, so
  // the world height of 630 would miss it, while 630 / 0.9 = 700 falls on its centre.
  const auto inLayer = l->convertToNodeSpace(visibleCentre);
  ASSERT_TRUE(inLayer);
  EXPECT_TRUE(s->getBoundingBox().containsPoint(*inLayer));
  EXPECT_NEAR(inLayer->y, 700, 1e-3);
}

// A scale of 0 on either axis, on the node or any ancestor, leaves no way
// back into the node's space: the conversion says so instead of handing the
// point back unchanged.
TEST(NodeSpace, ACollapsedNodeHasNoSpaceToConvertInto) {
  struct Case {
    const char* name;
    float midX, midY, leafX, leafY;
  };
  // The last row has scales that are not 0, but their product, 1e-60, is too small for a float and
  // rounds to 0, so it has to count as collapsed too.
  const Case cases[] = {
      {"ancestor x", 0, 1, 1, 1},    {"ancestor y", 1, 0, 1, 1},
      {"ancestor both", 0, 0, 1, 1}, {"itself x", 1, 1, 0, 1},
      {"itself both", 1, 1, 0, 0},   {"vanishing scale", 1e-30f, 1e-30f, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto root = box(1024, 768);
    Node* m = root->addChild(box(200, 200));
    m->setScale(c.midX, c.midY);
    Node* l = m->addChild(box(20, 20));
    l->setScale(c.leafX, c.leafY);
    EXPECT_TRUE(l->isCollapsed());
    EXPECT_FALSE(l->convertToNodeSpace({10, 10}));
    // Collapse is a matter of the current scales, not a lasting mark: once both nodes are back at
    // 1, conversion works again.
    m->setScale(1);
    l->setScale(1);
    EXPECT_FALSE(l->isCollapsed());
    EXPECT_TRUE(l->convertToNodeSpace({10, 10}));
  }
}

// Lower z comes first, and equal z keeps the order of adding: a and c share z 1 and a was added
// earlier, so the order is d, b, a, c.
TEST(NodeTree, ChildrenSortByLocalZThenArrival) {
  auto root = box(1, 1);
  Node* a = root->addChild(box(1, 1), 1);
  Node* b = root->addChild(box(1, 1), 0);
  Node* c = root->addChild(box(1, 1), 1);
  Node* d = root->addChild(box(1, 1), -1);
  const auto& kids = root->getChildren();
  ASSERT_EQ(kids.size(), 4u);
  EXPECT_EQ(kids[0].get(), d);
  EXPECT_EQ(kids[1].get(), b);
  EXPECT_EQ(kids[2].get(), a);
  EXPECT_EQ(kids[3].get(), c);
  // Changing z on a child already in the tree moves it as well: -2 is below the -1 of d, so a
  // becomes first.
  a->setLocalZOrder(-2);
  EXPECT_EQ(root->getChildren()[0].get(), a);
}

TEST(NodeTree, RemovingAChildReleasesIt) {
  auto root = box(1, 1);
  auto child = box(1, 1);
  std::weak_ptr<Node> watch = child;
  // Moving the pointer in leaves the parent as the only owner. If the test kept its own reference,
  // the weak pointer could not expire.
  Node* c = root->addChild(std::move(child));
  // The raw pointer dangles after this call and must not be used again.
  c->removeFromParent();
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(root->getChildren().empty());
}

}  // namespace
