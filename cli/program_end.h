// The program's end where it comes after the call that started it: in the
// browser a window's loop runs on the page's animation frames, after
// runProgram was left for good, and this is told the exit code.
#pragma once

#include <functional>

namespace cli {

using ProgramEnd = std::function<void(int status)>;

}  // namespace cli
