// A whole kayak race run against the example Java host in a VM makes the same
// host calls, at the same times, as against the desktop host.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/scenario_runner.h"

namespace {

using nlohmann::json;

constexpr char kScript[] = PINECAMP_TEST_DATA "/../scenarios/kayak_race.txt";

// The script without its shots, which only write pictures.
std::string scriptWithoutShots() {
  std::ifstream in(kScript);
  std::string script;
  for (std::string line; std::getline(in, line);)
    if (!line.starts_with("shot ")) script += line + '\n';
  return script;
}

std::vector<json> hostLists(cli::Options::HostKind kind) {
  cli::Options options;
  options.headless = true;
  options.script = kScript;
  options.hostKind = kind;
  std::stringstream out, err;
  EXPECT_EQ(cli::runScenario(scriptWithoutShots(), options, out, err), 0) << err.str();
  std::vector<json> lists;
  for (std::string line; std::getline(out, line);) lists.push_back(json::parse(line)["host"]);
  return lists;
}

TEST(JavaHostScenario, TheKayakRaceMakesTheSameHostCallsOverTheJavaVm) {
  const auto desktop = hostLists(cli::Options::HostKind::Desktop);
  const auto java = hostLists(cli::Options::HostKind::Jvm);
  ASSERT_EQ(desktop.size(), 4u);
  ASSERT_FALSE(desktop[0].empty());
  EXPECT_EQ(java, desktop);
}

}  // namespace
