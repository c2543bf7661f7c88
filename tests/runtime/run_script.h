// Runs a scenario script through the program's runner and reads its dumps back.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/scenario_runner.h"

namespace test {

struct ScriptRun {
  int exitCode = 0;
  std::vector<nlohmann::ordered_json> dumps;
  std::string errors;
};

// The script is named "test.txt" in error messages; `probe` watches it play.
ScriptRun runScript(const std::string& script, cli::Options options = {},
                    cli::ScenarioProbe* probe = nullptr);

// Runs tests/scenarios/`name` as the program would, each `shot FILE` going
// into `shotDir`; errors of a missing file come back as a non-zero exit code.
ScriptRun runScenarioFile(const std::string& name, const std::filesystem::path& shotDir,
                          cli::Options options = {}, cli::ScenarioProbe* probe = nullptr);

// How often a dump's sounds play the effect `file`.
int effectPlays(const nlohmann::ordered_json& dump, const std::string& file);

// The `nth` node (from 0) of a dump whose asset is `name`, in tree order;
// null when there is none.
const nlohmann::ordered_json* nodeNamed(const nlohmann::ordered_json& dump, const std::string& name,
                                        int nth = 0);

// A script on one line ("launch | wait 2"), for the names of test cases.
std::string oneLine(const std::string& script);

// The host calls of a dump, as "method" or "method a b c d".
std::vector<std::string> hostCalls(const nlohmann::ordered_json& dump);

}  // namespace test
