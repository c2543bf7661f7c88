// The scene-graph node: transform, opacity, visibility, z-orders, children,
// and what runs on it (actions, named scheduled steps, input listeners).
// Everything a node runs dies with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/action_runner.h"
#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"
#include "engine/runtime/timers.h"

namespace eng {

class Action;

class Node : public std::enable_shared_from_this<Node> {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  static std::shared_ptr<Node> create();

  // What the node is, for dumps and renderers: "node", "sprite", "layer",
  // "label", "progress", "button", "particle".
  virtual const char* kind() const { return "node"; }
  // The file the node shows (image, particle file or font); empty if none.
  virtual std::string assetName() const { return {}; }

  // --- tree -------------------------------------------------------------
  // Adds `child` above earlier children of the same local z-order and
  // returns it, so `Sprite* s = addChild(Sprite::create("a.png"));` reads well.
  template <class T>
  T* addChild(std::shared_ptr<T> child, int localZ = 0) {
    T* raw = child.get();
    addChildNode(std::move(child), localZ);
    return raw;
  }
  void addChildNode(std::shared_ptr<Node> child, int localZ);
  void removeChild(Node* child);
  void removeFromParent();
  void removeAllChildren();
  Node* getParent() const { return parent_; }
  // How many times any node has left its parent, in the whole process: while
  // it stays the same, every node still has the ancestors it had.
  static std::uint64_t detachCount() { return detaches_; }
  // Changes whenever any node joins or leaves a parent or changes its local
  // z-order: while it stays the same, every tree has the nodes, in the order,
  // it had.
  static std::uint64_t treeVersion() { return treeVersion_; }
  // While one is in place, the nodes that leave their parent stay alive
  // until it ends, so a walk over pointers taken before can still ask where
  // they are. Holds nest.
  class HoldRemoved {
   public:
    HoldRemoved() : outer_(hold_) { hold_ = this; }
    ~HoldRemoved();
    HoldRemoved(const HoldRemoved&) = delete;
    HoldRemoved& operator=(const HoldRemoved&) = delete;

   private:
    friend class Node;
    HoldRemoved* outer_;
    std::vector<std::shared_ptr<Node>> held_;
  };
  // Children in drawing order: by local z-order, then by order of arrival.
  const std::vector<std::shared_ptr<Node>>& getChildren() const;

  // --- transform --------------------------------------------------------
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  // (0, 0) bottom-left .. (1, 1) top-right of the content; (0.5, 0.5) by default.
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 getAnchorPoint() const { return anchor_; }
  void setContentSize(Size s) { contentSize_ = s; }
  Size getContentSize() const { return contentSize_; }
  // When set, the position places the bottom-left corner rather than the
  // anchor point; the anchor stays the pivot of scale and rotation. Layers
  // and scenes are placed this way.
  void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }

  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
  void setScaleY(float s) { scaleY_ = s; }
  // The uniform scale; meaningful when both axes agree (returns x otherwise).
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Degrees; positive turns clockwise on screen.
  void setRotation(float degrees) { rotation_ = degrees; }
  float getRotation() const { return rotation_; }

  // 0..255; children multiply in their ancestors' opacity when drawn.
  void setOpacity(std::uint8_t o) { opacity_ = o; }
  std::uint8_t getOpacity() const { return opacity_; }
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  Color3 getColor() const { return color_; }

  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZ_; }
  // Draw order across the whole tree: higher global z-orders draw later.
  void setGlobalZOrder(float z) { globalZ_ = z; }
  float getGlobalZOrder() const { return globalZ_; }

  // A free name: the game names its scene layers after their class.
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& getName() const { return name_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // Where the node is drawn, in its parent's space, relative to its
  // position: asked each time the node is drawn, for drawing only. Bounding
  // boxes, hit tests and dumps keep the position itself. A node that steps
  // at a scheduled step's runs can so be drawn gliding between them.
  void setDrawOffset(std::function<Vec2()> offset) { drawOffset_ = std::move(offset); }
  Vec2 drawOffset() const { return drawOffset_ ? drawOffset_() : Vec2{}; }

  // Content space -> parent space.
  Affine nodeToParentTransform() const;
  // Content space -> the root's space (the design space for a running scene).
  Affine nodeToWorldTransform() const;
  // The world point in this node's content space; none when the node is
  // collapsed.
  std::optional<Vec2> convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  // True when the transform to the world is singular: a scale of 0 on either
  // axis on this node or any ancestor. A collapsed node contains no point and
  // its listeners take no touch.
  bool isCollapsed() const;
  // The axis-aligned box, in the parent's space, around the content
  // rectangle after anchor, scale, rotation and position. Hidden nodes
  // have one too.
  Rect getBoundingBox() const;

  // --- actions ----------------------------------------------------------
  Action* runAction(std::shared_ptr<Action> action);
  void stopAction(Action* action);
  void stopAllActions();
  int getNumberOfRunningActions() const;

  // --- scheduled steps --------------------------------------------------
  // Runs `step` once, `delay` seconds from now. A step of the same key replaces
  // the old one.
  void scheduleOnce(const std::string& key, double delay, std::function<void()> step);
  // Runs `step` `count` times (Timers::kForever for no end): first after
  // `firstDelay` seconds (negative: one interval), then every `interval` seconds.
  void schedule(const std::string& key, std::function<void()> step, double interval,
                unsigned count = Timers::kForever, double firstDelay = -1);
  void unschedule(const std::string& key);
  void unscheduleAll();
  bool isScheduled(const std::string& key) const;
  // How far the step named `key` is on its way to its next run (0..1); none
  // when no such step waits.
  std::optional<double> scheduledProgress(const std::string& key) const;

  // --- input ------------------------------------------------------------
  // Listeners live with the node; they are offered touches while the node is
  // in the running scene, in scene-graph priority (topmost drawn first).
  void addTouchListener(std::shared_ptr<TouchListener> listener);
  const std::vector<std::shared_ptr<TouchListener>>& touchListeners() const {
    return touchListeners_;
  }
  void addKeyListener(std::function<void(Key)> onReleased);
  const std::vector<std::function<void(Key)>>& keyListeners() const { return keyListeners_; }

  // Stops every action and step and drops the input listeners and the draw
  // offset: what the director does to each node of a scene it releases, so
  // that nothing they hold keeps the scene alive.
  void cleanup();

  // --- frame update (called by the director while not paused) ------------
  // Advances actions, then scheduled steps, then frameUpdate().
  void advanceActions(double dt) { actions_.advance(dt); }
  void advanceTimers(double dt) { timers_.advance(dt); }
  // Per-frame work of node types that simulate something (particles); the
  // director calls it on the types that enable it.
  virtual void frameUpdate(double /*dt*/) {}
  bool hasActions() const { return !actions_.empty(); }
  bool hasScheduledSteps() const { return !timers_.empty(); }
  bool receivesFrameUpdates() const { return receivesFrameUpdates_; }
  // A node with nothing to simulate until something wakes it rests: the
  // director skips its frameUpdate() meanwhile.
  bool isResting() const { return resting_; }

 protected:
  // For node types that override frameUpdate(), from their constructor.
  void enableFrameUpdate() { receivesFrameUpdates_ = true; }
  void setResting(bool resting) { resting_ = resting; }

 private:
  void sortChildren() const;

  // A node that leaves its parent: counted, and kept by the hold in place.
  static void detached(std::shared_ptr<Node> node);

  Node* parent_ = nullptr;
  static inline std::uint64_t detaches_ = 0;
  static inline std::uint64_t treeVersion_ = 0;
  static inline HoldRemoved* hold_ = nullptr;
  mutable std::vector<std::shared_ptr<Node>> children_;
  mutable bool childrenDirty_ = false;
  std::uint64_t arrival_ = 0;

  Vec2 position_;
  Vec2 anchor_{0.5f, 0.5f};
  Size contentSize_;
  bool ignoreAnchorForPosition_ = false;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  std::uint8_t opacity_ = 255;
  Color3 color_;
  bool visible_ = true;
  int localZ_ = 0;
  float globalZ_ = 0;
  int tag_ = -1;
  std::string name_;

  ActionRunner actions_;
  Timers timers_;
  bool receivesFrameUpdates_ = false;
  bool resting_ = false;
  std::vector<std::shared_ptr<TouchListener>> touchListeners_;
  std::vector<std::function<void(Key)>> keyListeners_;
  std::function<Vec2()> drawOffset_;
};

}  // namespace eng
