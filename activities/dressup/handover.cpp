// The dress-up's hand-over: the finish button, there at any time, leads on
// to the next activity.
#include "activities/dressup/scene.h"
#include "activities/dressup/tables.h"

namespace game {

void DressUp::finishStep(eng::Vec2 p) {
  nextButtonStep(*finishButton, p, dressup::kNextLevel, dressup::kFinishSound);
}

}  // namespace game
