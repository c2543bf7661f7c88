/*
 * Looks up the scene by class name first and replaces the running one only when that succeeds.
 */
#include "activities/common/hand_on.h"

#include "app/scene_frame.h"
#include "engine/core/log.h"

namespace game {

void handOnTo(const std::string& className) {
  auto next = createHandOnScene(className);
  if (!next) {
    eng::log::warn("hand-on: no " + className + " scene; the running scene stays");
    return;
  }
  replaceScene(std::move(next));
}

}  // namespace game
