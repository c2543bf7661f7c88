// The squash and stretch of a button pressed or a tool taken: wide and
// flat, then narrow and tall, a quarter second each with back-in-out easing,
// then back to rest scale. Scales are taken against the mean design scale.
// A tool may hold still for `restAfter` seconds more within the same action.
//
//   squash(*category.button, designScale_);
//   squash(*towel, designScale, 1);
#pragma once

#include "engine/core/node.h"

namespace game {

void squash(eng::Node& node, eng::Vec2 designScale, double restAfter = 0);

}  // namespace game
