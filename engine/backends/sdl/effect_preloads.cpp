/*
 * Runs the decode before returning, so the path goes unused.
 */
#include "engine/backends/sdl/effect_preloads.h"

namespace eng::sdl {

void decodePreload(std::function<void()> decode, const std::string&) {
  decode();
}

}  // namespace eng::sdl
