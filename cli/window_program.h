// The program in a window: the game as a player meets it, that play recorded
// as a scenario (--record FILE), or a scenario played at real speed for
// someone to watch (--script FILE without --headless).
#pragma once

#include <ostream>

#include "cli/options.h"
#include "cli/program_end.h"

namespace cli {

// Watches a window run step by step; tests drive the window through SDL's
// event queue with it.
class WindowProbe {
 public:
  virtual ~WindowProbe() = default;
  // Before each fixed step of a recorded or scripted run, on the main thread.
  virtual void beforeStep() = 0;
};

// Returns the exit code: 0 on a normal end, 1 when the window cannot open, a
// recording cannot be written or a script fails ("FILE:LINE: message").
// A script's dumps go to `out` (or --out). In the browser a launched game's
// window outlives the call, which never returns: `ended` gets the exit code.
int runInWindow(const Options& options, std::ostream& out, std::ostream& err,
                WindowProbe* probe = nullptr, const ProgramEnd& ended = {});

}  // namespace cli
