/*
 * Numbers frames from 1, so that current() can return 0 for none under way.
 */
#include "engine/runtime/frame.h"

namespace eng::frame {
namespace {

std::uint64_t lastFrame = 0;
bool underWay = false;

}  // namespace

void begin() {
  ++lastFrame;
  underWay = true;
}

void end() {
  underWay = false;
}

std::uint64_t current() {
  return underWay ? lastFrame : 0;
}

}  // namespace eng::frame
