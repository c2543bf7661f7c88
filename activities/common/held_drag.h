// The drag of a held item. The touch that picks an item up owns the drag:
// only that touch's moves place the item, and whatever travels with it at a
// fixed offset (a hidden hit-test zone, a particle effect, a second frame),
// and only that touch's end lets it go. A second finger, or a touch that
// began on nothing, moves nothing and drops nothing.
//
//   // touch begin, once the item's box is hit:
//   towelDrag.grab(touch, {{towel}, {towelTip}});
//   // touch move:
//   if (towelDrag.follow(touch, p)) { ...test the target... }
//   // touch end:
//   if (towelDrag.release(touch)) { ...glide home... }
//
// Offsets are in design units and scaled by the design scale.
#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/input/touch.h"

namespace game {

struct DragFollower {
  eng::Node* node = nullptr;
  eng::Vec2 offset{};
};

class HeldDrag {
 public:
  HeldDrag() = default;
  explicit HeldDrag(eng::Vec2 designScale) : designScale_(designScale) {}

  // `touch` now owns the drag of `followers` (replacing an earlier drag).
  void grab(const eng::Touch& touch, std::vector<DragFollower> followers);
  bool isHeld() const { return held_; }
  bool owns(const eng::Touch& touch) const { return held_ && touch.id == touchId_; }
  // When `touch` owns the drag, places every follower at p plus its offset
  // and returns true; otherwise does nothing.
  bool follow(const eng::Touch& touch, eng::Vec2 p) const;
  // When `touch` owns the drag, ends it and returns true.
  bool release(const eng::Touch& touch);
  // Ends the drag whatever the touch (the item's phase is over).
  void drop() { held_ = false; }

 private:
  eng::Vec2 designScale_{1, 1};
  std::vector<DragFollower> followers_;
  int touchId_ = 0;
  bool held_ = false;
};

}  // namespace game
