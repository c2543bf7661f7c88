#include "engine/input/touch_dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/core/draw_list.h"
#include "engine/core/node.h"

namespace eng {
namespace {

bool inTree(const Node& node, const Node& root) {
  for (const Node* n = &node; n; n = n->getParent()) {
    if (n == &root) return true;
  }
  return false;
}

void deliver(const std::function<void(const Touch&)>& fn, const Touch& touch) {
  if (fn) fn(touch);
}

}  // namespace

void TouchDispatcher::dispatch(Node& scene, TouchEvent event, int id, Vec2 location) {
  if (event == TouchEvent::Began) {
    began(scene, id, location);
    return;
  }
  auto found = active_.find(id);
  if (found == active_.end()) return;
  Touch& touch = found->second.touch;
  touch.previousLocation = touch.location;
  touch.location = location;
  // Copies: a listener may end touches or clear the dispatcher while called.
  const Touch current = touch;
  std::vector<Claim> claims = found->second.claims;
  if (event != TouchEvent::Moved) active_.erase(found);

  const std::uint64_t epoch = epoch_;
  std::vector<const TouchListener*> collapsed;
  for (const Claim& claim : claims) {
    if (epoch != epoch_) break;
    auto node = claim.node.lock();
    auto listener = claim.listener.lock();
    if (!node || !listener || !inTree(*node, scene)) continue;
    // A node shrunk to nothing while holding a touch can no longer place it:
    // its claim hears the touch cancelled and lets it go.
    if (node->isCollapsed()) {
      collapsed.push_back(listener.get());
      deliver(listener->onCancelled, current);
      continue;
    }
    switch (event) {
      case TouchEvent::Moved:
        deliver(listener->onMoved, current);
        break;
      case TouchEvent::Ended:
        deliver(listener->onEnded, current);
        break;
      case TouchEvent::Cancelled:
        deliver(listener->onCancelled, current);
        break;
      case TouchEvent::Began:
        break;
    }
  }
  if (collapsed.empty() || epoch != epoch_) return;
  const auto still = active_.find(id);
  if (still == active_.end()) return;
  std::erase_if(still->second.claims, [&](const Claim& claim) {
    const auto listener = claim.listener.lock();
    return !listener ||
           std::find(collapsed.begin(), collapsed.end(), listener.get()) != collapsed.end();
  });
  if (still->second.claims.empty()) active_.erase(still);
}

void TouchDispatcher::began(Node& scene, int id, Vec2 location) {
  // A second begin for a finger still down means its end was lost: the old
  // claims hear that their touch was cancelled.
  if (active_.count(id)) dispatch(scene, TouchEvent::Cancelled, id, active_[id].touch.location);

  // Nodes are held for the whole walk, since a listener may remove nodes
  // (its own included) or build a new scene while it is called.
  std::vector<std::shared_ptr<Node>> candidates;
  for (Node* node : nodesInDrawOrder(scene)) {
    if (!node->touchListeners().empty()) candidates.push_back(node->shared_from_this());
  }

  Touch touch;
  touch.id = id;
  touch.location = touch.startLocation = touch.previousLocation = location;
  std::vector<Claim> claims;
  const std::uint64_t epoch = epoch_;
  offerCancelled_ = false;
  bool swallowed = false;
  // A listener that clears the dispatcher (its scene is leaving) ends the walk.
  for (auto it = candidates.rbegin(); it != candidates.rend() && !swallowed && epoch == epoch_;
       ++it) {
    if (!inTree(**it, scene) || (*it)->isCollapsed()) continue;
    const auto listeners = (*it)->touchListeners();
    for (const auto& listener : listeners) {
      if (epoch != epoch_) break;
      if (!listener->enabled || !listener->onBegan) continue;
      if (!listener->onBegan(touch)) continue;
      claims.push_back({*it, listener});
      if (listener->swallow) {
        swallowed = true;
        break;
      }
    }
  }
  if (offerCancelled_) {
    offerCancelled_ = false;
    active_[id] = {touch, std::move(claims)};
    dispatch(scene, TouchEvent::Cancelled, id, location);
    return;
  }
  // Claims made just before the scene was released are dropped with it.
  if (!claims.empty() && epoch == epoch_) active_[id] = {touch, std::move(claims)};
}

void TouchDispatcher::clear() {
  active_.clear();
  offerCancelled_ = false;
  ++epoch_;
}

void TouchDispatcher::cancelAll(Node& scene) {
  offerCancelled_ = true;
  ++epoch_;
  std::vector<int> ids;
  for (const auto& [id, active] : active_) ids.push_back(id);
  for (const int id : ids) {
    const auto found = active_.find(id);
    if (found != active_.end())
      dispatch(scene, TouchEvent::Cancelled, id, found->second.touch.location);
  }
}

}  // namespace eng
