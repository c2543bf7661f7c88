// Drives a node's actions frame by frame, without a director.
#pragma once

#include "engine/core/node.h"

namespace test {

inline constexpr double kFrame = 1.0 / 60;

inline void stepFrames(eng::Node& node, int frames) {
  for (int i = 0; i < frames; ++i) node.advanceActions(kFrame);
}

}  // namespace test
