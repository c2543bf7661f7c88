// The drag of a held item: it and its followers move only for the touch that
// picked it up, and only that touch's end lets it go.
#include "activities/common/held_drag.h"

#include <gtest/gtest.h>

#include "tests/common/piece_fixture.h"

namespace test {
namespace {

using eng::Vec2;

// The tests place sprites through PieceFixture, hand a HeldDrag touches made by hand, and read the
// sprites' positions back. Ownership is told by the touch id, so this helper sets just an id and a
// location. The bool from follow() and release() says whether the touch was the owning one.
eng::Touch touchOf(int id, Vec2 p) {
  eng::Touch t;
  t.id = id;
  t.location = p;
  return t;
}

class HeldDragTest : public PieceFixture {
 protected:
  void SetUp() override {
    PieceFixture::SetUp();
    item = addSprite({900, 200});
    zone = addSprite({2000, 2000});
  }
  eng::Sprite* item = nullptr;
  eng::Sprite* zone = nullptr;
};

TEST_F(HeldDragTest, TheOwningTouchMovesTheItemAndItsFollowersAtTheirOffsets) {
  game::HeldDrag drag;
  EXPECT_FALSE(drag.isHeld());
  // The item has no offset and lands on the touch point. The zone lands at (600 - 150, 300 + 90) =
  // (450, 390), so its starting place plays no part.
  drag.grab(touchOf(3, {900, 200}), {{item}, {zone, {-150, 90}}});
  EXPECT_TRUE(drag.isHeld());
  EXPECT_TRUE(drag.follow(touchOf(3, {600, 300}), {600, 300}));
  EXPECT_EQ(item->getPosition(), (Vec2{600, 300}));
  EXPECT_EQ(zone->getPosition(), (Vec2{450, 390}));
}

TEST_F(HeldDragTest, AnotherTouchNeitherMovesNorReleasesIt) {
  game::HeldDrag drag;
  drag.grab(touchOf(0, {900, 200}), {{item}});
  EXPECT_FALSE(drag.follow(touchOf(1, {100, 100}), {100, 100}));
  EXPECT_EQ(item->getPosition(), (Vec2{900, 200}));
  EXPECT_FALSE(drag.release(touchOf(1, {100, 100})));
  EXPECT_TRUE(drag.isHeld());
  EXPECT_TRUE(drag.release(touchOf(0, {900, 200})));
  EXPECT_FALSE(drag.isHeld());
  EXPECT_FALSE(drag.follow(touchOf(0, {10, 10}), {10, 10})) << "released: nothing follows";
  EXPECT_EQ(item->getPosition(), (Vec2{900, 200}));
}

TEST_F(HeldDragTest, DropEndsTheDragWhateverTheTouch) {
  game::HeldDrag drag;
  drag.grab(touchOf(0, {900, 200}), {{item}});
  drag.drop();
  EXPECT_FALSE(drag.isHeld());
  // After drop() even the owning id is refused, so a touch end that comes late is not taken for a
  // release.
  EXPECT_FALSE(drag.release(touchOf(0, {900, 200})));
}

TEST_F(HeldDragTest, OffsetsAreScaledByTheDesignScale) {
  game::HeldDrag drag({2, 0.5f});
  drag.grab(touchOf(0, {900, 200}), {{zone, {-100, 80}}});
  drag.follow(touchOf(0, {600, 300}), {600, 300});
  // The offset is scaled but the touch point is not: (600 - 100 * 2, 300 + 80 * 0.5) = (400, 340).
  EXPECT_EQ(zone->getPosition(), (Vec2{400, 340}));
}

}  // namespace
}  // namespace test
