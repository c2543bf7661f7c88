// The browser program: the desktop program's options, given by the page,
// and a word to the page when the program is done (a scenario played out).
// A game in the canvas ends after main has been left: its window's loop runs
// on the page's animation frames.
#include <emscripten/emscripten.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/program.h"

namespace {

void tellPage(int status) {
  std::cout.flush();
  EM_ASM(
      {
        if (Module.onProgramEnd) Module.onProgramEnd($0);
      },
      status);
}

}  // namespace

int main(int argc, char** argv) {
  const int status = cli::runProgram(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                     std::cerr, tellPage);
  tellPage(status);
  return status;
}
