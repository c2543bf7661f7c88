// Which scene each activity opens: the activity select starts activity n
// (1 to 5), and the interlude opens the activity that `level_count` names
// (2 to 5). An activity with no route yet is not opened.
#pragma once

#include <memory>

#include "engine/core/layer.h"

namespace game {

using SceneFactory = std::shared_ptr<eng::Scene> (*)();

struct ActivityRoute {
  const char* className = nullptr;  // the scene class, for runtimes
  SceneFactory factory = nullptr;
};

inline constexpr int kActivityCount = 5;

// The route of activity `number`; empty when there is none.
ActivityRoute activityRoute(int number);
// The route for the interlude's `level_count`; empty for values it does not open.
ActivityRoute interludeRoute(int levelCount);
// Puts `route` in the slot of activity `number` and returns what was there
// (tests route an activity to a scene of their own).
ActivityRoute setActivityRoute(int number, ActivityRoute route);

}  // namespace game
