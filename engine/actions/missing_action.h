// A null action handed to a composite or an easing stands for a pause of no
// length, with one warning, so a slip in game code never crashes a scene.
#pragma once

#include <string>

#include "engine/actions/actions.h"
#include "engine/core/log.h"

namespace eng::act {

inline Interval orNothing(Interval action, const char* where) {
  if (action) return action;
  log::warnOnce(std::string("null action in ") + where,
                std::string("a null action was given to ") + where + "; it does nothing");
  return delay(0);
}

}  // namespace eng::act
