// Which frame is under way. Steps and actions begun during a frame start
// counting time with the next one, wherever their node stands in the tree
// and whichever phase of the frame began them.
#pragma once

#include <cstdint>

namespace eng::frame {

// The director marks the start and the end of every frame it runs.
void begin();
void end();
// A number of the frame under way, never used twice; 0 between frames and
// when nodes are advanced by hand.
std::uint64_t current();

}  // namespace eng::frame
