// The named sound steps of the activities: one sound played once, `delay`
// seconds from now, as the scheduled step `step` of `node`. Scheduling a
// step again under its name replaces the pending one, and cancelling the
// name stops it, as for every scheduled step. The praise step plays one
// praise clip, drawn when the step runs.
#pragma once

#include <string>

#include "engine/core/node.h"

namespace game {

void soundStep(eng::Node& node, const std::string& step, double delay, const char* file);
void praiseStep(eng::Node& node, const std::string& step, double delay);

}  // namespace game
