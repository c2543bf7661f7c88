/*
 * Gives two nodes endless, mirrored hide-and-show sequences; both open with a delay, so the caller
 * sets the starting visibility.
 */
#include "activities/common/flicker.h"

#include "engine/actions/actions.h"

namespace game {

void flicker(eng::Node& first, eng::Node& second, double beat) {
  using namespace eng::act;
  first.runAction(repeatForever(sequence({delay(beat), hide(), delay(beat), show()})));
  second.runAction(repeatForever(sequence({delay(beat), show(), delay(beat), hide()})));
}

}  // namespace game
