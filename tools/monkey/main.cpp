// pinecamp_monkey: random scenarios over every scene class of the game.
//
//   pinecamp_monkey [--seed N] [--commands N] [--per-scenario N] [--repro-dir DIR]
//                   [--class NAME]...
//   pinecamp_monkey --replay FILE
//
// Prints the commands run per scene class and the faults; exits 1 when one
// was found. A crash leaves its scenario in DIR/monkey-running.txt, a failed
// scenario in DIR/monkey-fault-*.txt; --replay runs such a file again.
#include <algorithm>
#include <climits>
#include <iostream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "game/game_entry.h"
#include "tools/monkey/monkey_run.h"

namespace {

int usage() {
  std::cerr << "usage: pinecamp_monkey [--seed N] [--commands N] [--per-scenario N] "
               "[--repro-dir DIR] [--class NAME]...\n"
               "       pinecamp_monkey --replay FILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  monkey::RunConfig config;
  std::vector<std::string> only;
  std::string replayFile;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 == argc) return usage();
    const std::string value = argv[++i];
    long long n = 0;
    if (arg == "--seed" && cli::parseInt(value, 0, LLONG_MAX, n)) {
      config.seed = static_cast<std::uint64_t>(n);
    } else if (arg == "--commands" && cli::parseInt(value, 1, LLONG_MAX, n)) {
      config.commands = n;
    } else if (arg == "--per-scenario" && cli::parseInt(value, 1, 100'000, n)) {
      config.commandsPerScenario = static_cast<int>(n);
    } else if (arg == "--repro-dir") {
      config.reproDir = value;
    } else if (arg == "--class") {
      only.push_back(value);
    } else if (arg == "--replay") {
      replayFile = value;
    } else {
      return usage();
    }
  }
  if (!replayFile.empty()) return monkey::replay(replayFile, std::cerr);

  // The classes come from the game itself, so a new scene is covered the day it lands.
  for (const std::string& name : game::sceneClassNames()) {
    if (only.empty() || std::find(only.begin(), only.end(), name) != only.end())
      config.sceneClasses.push_back(name);
  }
  if (config.sceneClasses.empty()) {
    std::cerr << "pinecamp_monkey: no such scene class\n";
    return 2;
  }
  std::cout << "monkey seed " << config.seed << ", " << config.commands << " commands over "
            << config.sceneClasses.size() << " scene classes; a crash leaves its scenario in "
            << monkey::runningFile(config).string() << std::endl;
  const monkey::RunReport report = monkey::runMonkey(config, std::cerr);
  for (const auto& [name, r] : report.byClass) {
    std::cout << "  " << name << ": " << r.commands << " commands in " << r.scenarios
              << " scenarios, " << r.faults << " faults\n";
  }
  std::cout << "monkey: " << report.commands() << " commands, " << report.faults() << " faults\n";
  return report.faults() == 0 ? 0 : 1;
}
