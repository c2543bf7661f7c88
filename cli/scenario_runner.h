// Runs a scenario headless: no window and no sound device (recording audio),
// 1/60 s frames, the host --host names (the desktop host by default), the
// view the size of --window. The desktop host advances with the frames, so
// its timed cards behave as in a window; its parental gate only opens for a
// held pointer on the overlay, which no command is, so a scenario can never
// get past it. Against the Java host, `host` commands reach the example Java
// host and dumps list the calls it recorded.
//
// `scene CLASS` runs the launch configuration first when `launch` has not run,
// then replaces the running scene plainly and applies that with one frame of
// zero length: the new scene runs at once and no game time passes.
//
// When the game ends its main loop the app has closed: the run stops there
// with exit code 0 (the dumps left still write the state it closed in),
// saying on `err` how many commands were left.
#pragma once

#include <ostream>
#include <string>

#include "cli/options.h"

namespace cli {

// Watches a scenario as it plays; the scene benchmark times frames with it.
class ScenarioProbe {
 public:
  virtual ~ScenarioProbe() = default;
  // Around each frame of game time the script runs.
  virtual void beforeFrame() {}
  virtual void afterFrame() {}
  // After each command that ran well (the one that closed the app too);
  // false ends the run there (exit code 0).
  virtual bool afterCommand() { return true; }
  // When every command has run: further commands to play, written as a
  // script's lines, chosen by what the game shows now; empty ends the run.
  virtual std::string moreCommands() { return {}; }
};

// Writes one JSON line per `dump` to `out`. Returns the exit code: 0 when
// every command ran; 1 when the script has a mistake or a command failed,
// with "FILE:LINE: message" on `err` (FILE is options.script).
int runScenario(const std::string& scriptText, const Options& options, std::ostream& out,
                std::ostream& err, ScenarioProbe* probe = nullptr);

}  // namespace cli
