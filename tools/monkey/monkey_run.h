// Runs monkey scenarios through the scenario runner in this process, over
// every scene class the game knows, and counts what ran and what faulted.
// Before each scenario its script goes to a reproducer file, so a crash
// that kills the process leaves the scenario behind; a scenario that fails
// is kept under its own name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tools/monkey/monkey_script.h"

namespace monkey {

struct RunConfig {
  std::uint64_t seed = 1;
  // Scenario commands in all, shared evenly by the scene classes.
  long long commands = 50'000;
  int commandsPerScenario = 100;
  std::vector<std::string> sceneClasses;
  std::filesystem::path reproDir = ".";
};

struct ClassReport {
  long long commands = 0;
  int scenarios = 0;
  int faults = 0;
};

struct RunReport {
  std::map<std::string, ClassReport> byClass;
  // The reproducer files of the scenarios that failed.
  std::vector<std::filesystem::path> faultFiles;
  long long commands() const;
  int faults() const { return static_cast<int>(faultFiles.size()); }
};

// The file a scenario is written to before it runs.
std::filesystem::path runningFile(const RunConfig& config);

RunReport runMonkey(const RunConfig& config, std::ostream& log);

// Runs one scenario and then its liveness check (liveness.h), the commands
// of the ways out it played going to *waysOut (may be null). False (with
// what went wrong on `log`) when it failed or got stuck. `commandsRun`
// counts the commands that ran.
bool runOne(const Scenario& scenario, const std::string& name, std::ostream& log,
            long long& commandsRun, std::string* waysOut);

// Replays a reproducer file; the exit code of the program.
int replay(const std::filesystem::path& file, std::ostream& log);

}  // namespace monkey
