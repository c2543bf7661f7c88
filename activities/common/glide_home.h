// A released item that has not reached its target goes back to its place:
// "woosh.mp3", a glide over 1 s with back-out easing, and, for an item that
// pulsed while it waited, its pulse step again after 1 s so the child sees it
// is still to do. The scene keeps the pulse as its own named step and cancels
// it when the item is picked up again before the step has run.
//
//   glideHome(*leaf, designPosition(kLeafHome));
//   renewPulse(*this, "LeafScale_6", [this] { LeafScale_6(); });
//   ... on the next pick-up: unschedule("LeafScale_6");
//
// Another sound, another length, no easing, or a call-back at home (a
// z-order step) are fields and an argument.
#pragma once

#include <functional>
#include <string>

#include "engine/core/node.h"

namespace game {

inline constexpr const char* kWooshSound = "woosh.mp3";

struct HomeGlide {
  const char* sound = kWooshSound;  // none when null
  double seconds = 1;
  bool backOut = true;
};

// Plays the glide's sound and moves `item` to `home` (a position in its
// parent's space); `atHome` runs when it gets there.
void glideHome(eng::Node& item, eng::Vec2 home, const HomeGlide& how = {},
               std::function<void()> atHome = {});

// Runs the scene's pulse step `step` on `scene` after `delay` seconds.
void renewPulse(eng::Node& scene, const std::string& step, std::function<void()> pulse,
                double delay = 1);

}  // namespace game
