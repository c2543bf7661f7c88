// The scenes an activity hands on to by itself (the camp fire to the
// marshmallow treat, the caravan cleaning to the caravan wash). The
// composition root in game/ defines the lookup, so an activity never
// includes another.
#pragma once

#include <memory>
#include <string>

#include "engine/core/layer.h"

namespace game {

// A new scene of the named class, or nothing when no such scene exists.
std::shared_ptr<eng::Scene> createHandOnScene(const std::string& className);

// Replaces the running scene by a new scene of the named class at the end of
// this frame; when there is no such scene, warns and the running scene stays.
void handOnTo(const std::string& className);

}  // namespace game
