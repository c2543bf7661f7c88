/*
 * Sends a released item home by a single action and schedules a scene's pulse under a step name.
 */
#include "activities/common/glide_home.h"

#include <vector>

#include "app/scene_frame.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"

namespace game {

void glideHome(eng::Node& item, eng::Vec2 home, const HomeGlide& how,
               std::function<void()> atHome) {
  if (how.sound) audio().playEffect(how.sound);
  eng::act::Interval glide = eng::act::moveTo(how.seconds, home);
  if (how.backOut) glide = eng::act::easeBackOut(std::move(glide));
  // Calling an empty std::function would throw, so the plain glide runs alone. Otherwise the call
  // is part of the item's action and is cancelled with it.
  if (!atHome) {
    item.runAction(std::move(glide));
    return;
  }
  item.runAction(eng::act::sequence({std::move(glide), eng::act::call(std::move(atHome))}));
}

void renewPulse(eng::Node& scene, const std::string& step, std::function<void()> pulse,
                double delay) {
  scene.scheduleOnce(step, delay, std::move(pulse));
}

}  // namespace game
