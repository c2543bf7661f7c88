/*
 * Maintains the scene tree and composes its transforms, passing actions and scheduled steps to the
 * node's own runners. Parents own their children through shared pointers while children point back
 * with raw ones, so each path that parts them clears the back pointer and raises the process-wide
 * counters. Sorting is lazy: changes mark the child list dirty, and getChildren() puts it in
 * order.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/action.h"

namespace eng {
namespace {
// Shared by all parents and never reused, so a child added again goes above its siblings of equal
// local z.
std::uint64_t nextArrival = 1;
}  // namespace

Node::Node() = default;

Node::~Node() {
  if (!children_.empty()) {
    ++detaches_;
    ++treeVersion_;
  }
  // A child held elsewhere outlives this node and must not keep a dangling parent pointer.
  for (auto& child : children_) child->parent_ = nullptr;
}

Node::HoldRemoved::~HoldRemoved() {
  // The outer hold goes back first, because releasing nodes can run destructors that detach
  // others, and those must not land in the list being cleared.
  hold_ = outer_;
  held_.clear();
}

void Node::detached(std::shared_ptr<Node> node) {
  node->parent_ = nullptr;
  ++detaches_;
  ++treeVersion_;
  // With no hold in place, the node dies on return if this was its last reference.
  if (hold_) hold_->held_.push_back(std::move(node));
}

std::shared_ptr<Node> Node::create() {
  return std::make_shared<Node>();
}

void Node::addChildNode(std::shared_ptr<Node> child, int localZ) {
  if (!child || child.get() == this) return;
  // The by-value `child` keeps the node alive while its old parent lets go of it.
  if (child->parent_) child->removeFromParent();
  child->parent_ = this;
  child->localZ_ = localZ;
  child->arrival_ = nextArrival++;
  children_.push_back(std::move(child));
  childrenDirty_ = true;
  ++treeVersion_;
}

void Node::removeChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  // Taking the reference out before erasing delays any destruction until the child list is
  // consistent again.
  std::shared_ptr<Node> keep = std::move(*it);
  children_.erase(it);
  detached(std::move(keep));
}

void Node::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
  // The list is emptied first, so code run by a dying child sees no half-removed siblings.
  auto old = std::move(children_);
  children_.clear();
  for (auto& child : old) detached(std::move(child));
}

const std::vector<std::shared_ptr<Node>>& Node::getChildren() const {
  sortChildren();
  return children_;
}

void Node::sortChildren() const {
  if (!childrenDirty_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const auto& l, const auto& r) {
    // Arrival numbers settle ties, since a changed local z can leave the vector out of arrival
    // order.
    return l->localZ_ != r->localZ_ ? l->localZ_ < r->localZ_ : l->arrival_ < r->arrival_;
  });
  childrenDirty_ = false;
}

void Node::setLocalZOrder(int z) {
  localZ_ = z;
  if (!parent_) return;
  parent_->childrenDirty_ = true;
  ++treeVersion_;
}

Affine Node::nodeToParentTransform() const {
  const double radians = rotation_ * std::numbers::pi / 180.0;
  // No turn, the usual case, needs no trigonometry: cos(±0) is 1 and
  // sin(±0) is ±0, exactly.
  const bool turned = rotation_ != 0;
  const float cs = turned ? static_cast<float>(std::cos(radians)) : 1.0f;
  const float sn = turned ? static_cast<float>(std::sin(radians)) : static_cast<float>(radians);
  // Scale, then turn clockwise (y points up, so clockwise is -angle).
  Affine t{cs * scaleX_, -sn * scaleX_, sn * scaleY_, cs * scaleY_, 0, 0};
  const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  const Vec2 at = ignoreAnchorForPosition_ ? position_ + pivot : position_;
  // The translation is chosen so that the pivot lands on `at`. Content of 100 by 40 with anchor
  // (0.5, 0.5) has its pivot at (50, 20); at scale 2 and position (200, 100) the translation is
  // (100, 60), and 2 * 50 + 100 gives 200 again.
  t.tx = at.x - (t.a * pivot.x + t.c * pivot.y);
  t.ty = at.y - (t.b * pivot.x + t.d * pivot.y);
  return t;
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  // Each ancestor multiplies from the left, so it is applied after everything below it.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

std::optional<Vec2> Node::convertToNodeSpace(Vec2 worldPoint) const {
  const auto inverse = nodeToWorldTransform().inverse();
  if (!inverse) return std::nullopt;
  return inverse->apply(worldPoint);
}

bool Node::isCollapsed() const {
  return !nodeToWorldTransform().inverse();
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
  return nodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
  // Content of 100 by 40 turned by 90 degrees gives a box of about 40 by 100.
  return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Action* Node::runAction(std::shared_ptr<Action> action) {
  return actions_.run(std::move(action), this);
}

void Node::stopAction(Action* action) {
  actions_.stop(action);
}
void Node::stopAllActions() {
  actions_.stopAll();
}
int Node::getNumberOfRunningActions() const {
  return actions_.count();
}

void Node::scheduleOnce(const std::string& key, double delay, std::function<void()> step) {
  timers_.schedule(key, std::move(step), 0, 1, delay);
}

void Node::schedule(const std::string& key, std::function<void()> step, double interval,
                    unsigned count, double firstDelay) {
  timers_.schedule(key, std::move(step), interval, count, firstDelay);
}

void Node::unschedule(const std::string& key) {
  timers_.unschedule(key);
}
void Node::unscheduleAll() {
  timers_.unscheduleAll();
}
bool Node::isScheduled(const std::string& key) const {
  return timers_.isScheduled(key);
}
std::optional<double> Node::scheduledProgress(const std::string& key) const {
  return timers_.progress(key);
}

void Node::addTouchListener(std::shared_ptr<TouchListener> listener) {
  if (listener) touchListeners_.push_back(std::move(listener));
}

void Node::addKeyListener(std::function<void(Key)> onReleased) {
  if (onReleased) keyListeners_.push_back(std::move(onReleased));
}

// Children are not visited, so a caller clearing a whole tree must call this on each node.
void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  touchListeners_.clear();
  keyListeners_.clear();
  drawOffset_ = nullptr;
}

}  // namespace eng
