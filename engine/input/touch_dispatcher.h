// Offers touches to the listeners of a scene, topmost drawn node first
// (scene-graph priority), and keeps the claims of touches in progress.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/input/touch.h"

namespace eng {

class Node;

class TouchDispatcher {
 public:
  // Delivers one event of touch `id` at design point `location` to the
  // listeners of `scene`. Claims whose node has gone are dropped quietly.
  void dispatch(Node& scene, TouchEvent event, int id, Vec2 location);
  // Forgets every touch without telling anyone (the scene is leaving); a
  // touch being offered at that moment goes no further.
  void clear();
  // Takes every touch in progress away from `scene`, as a phone does when a
  // dialog comes up: each claim hears its touch cancelled, and the rest of
  // those touches reaches no one; the next touch to begin is offered as
  // usual. A touch being offered at that moment goes no further, and the
  // listeners that took it so far hear it cancelled once the offer is over.
  void cancelAll(Node& scene);

 private:
  void began(Node& scene, int id, Vec2 location);

  struct Claim {
    std::weak_ptr<Node> node;
    std::weak_ptr<TouchListener> listener;
  };
  struct Active {
    Touch touch;
    std::vector<Claim> claims;
  };
  std::map<int, Active> active_;
  // Counts clear() and cancelAll() calls, so a walk interrupted by one keeps
  // no claims.
  std::uint64_t epoch_ = 0;
  // Set by cancelAll() while a touch is being offered: the claims that walk
  // made are to hear their touch cancelled.
  bool offerCancelled_ = false;
};

}  // namespace eng
