// The two-frame flicker of a paddling girl or a squeezed spray bottle: two
// sprites in one place take turns, `beat` seconds each, for ever. `first`
// shows for the first beat and hides for the second; `second` the other way
// round.
#pragma once

#include "engine/core/node.h"

namespace game {

void flicker(eng::Node& first, eng::Node& second, double beat);

}  // namespace game
