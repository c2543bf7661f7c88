/*
 * Schedules one-shot sounds on a node; the file name is captured as a bare pointer, so it must
 * stay valid until the step runs.
 */
#include "activities/common/sound_step.h"

#include "activities/common/praise_sound.h"
#include "app/scene_frame.h"

namespace game {

void soundStep(eng::Node& node, const std::string& step, double delay, const char* file) {
  node.scheduleOnce(step, delay, [file] { audio().playEffect(file); });
}

void praiseStep(eng::Node& node, const std::string& step, double delay) {
  node.scheduleOnce(step, delay, [] { playPraiseSound(); });
}

}  // namespace game
