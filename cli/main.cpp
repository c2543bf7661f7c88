/*
 * Hands the arguments after the program name to runProgram, along with the standard streams.
 */
#include <iostream>

#include "cli/program.h"

int main(int argc, char** argv) {
  return cli::runProgram(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
