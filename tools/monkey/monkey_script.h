// The monkey's scenarios: random but reproducible scripts for the scenario
// runner, each starting one scene class and then throwing touches over and
// beyond the screen, drags, back keys, trips to the background, host
// notifications, odd host answers and small waits at it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace monkey {

struct Scenario {
  std::string sceneClass;
  // The options the script runs with; the rest of the run is in the text.
  std::uint32_t gameSeed = 0;
  eng::Size window{1024, 768};
  std::string text;
  int events = 0;
  // The commands of the random stretch; the ways out of the liveness check
  // (liveness.h) follow them.
  long long randomCommands = 0;
  // Half the scenarios touch only the screen, as a device does; the others
  // throw touches beyond it too, into states no device can reach.
  bool onScreen = false;
};

// The commands in a script's text (its lines that are not blank or comments).
long long commandCount(const std::string& text);

// The same seed always gives the same scenario.
Scenario makeScenario(std::uint64_t seed, const std::string& sceneClass, int events);

// The first lines of a reproducer file, read back by parseHeader.
std::string header(const Scenario& s);
// The seed, window and random stretch of a reproducer file's text; false
// when it has none.
bool parseHeader(const std::string& text, Scenario& out);

}  // namespace monkey
