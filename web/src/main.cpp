// The browser program: the desktop program's options, given by the page,
// and a word to the page when the program is done (a scenario played out).
#include <emscripten/emscripten.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/program.h"

int main(int argc, char** argv) {
  const int status =
      cli::runProgram(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  std::cout.flush();
  EM_ASM(
      {
        if (Module.onProgramEnd) Module.onProgramEnd($0);
      },
      status);
  return status;
}
