// The pinecamp program: the game in a window, or a scenario headless.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/program_end.h"

namespace cli {

// `args` are the arguments after the program name. Returns the exit code:
// 0 on a normal end, 1 when the window cannot open or a scenario fails,
// 2 for a bad command line. In the browser a launched game's window outlives
// the call, which never returns: `ended` gets the exit code.
int runProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const ProgramEnd& ended = {});

}  // namespace cli
