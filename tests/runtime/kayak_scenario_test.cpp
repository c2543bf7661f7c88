// A whole kayak race played by the scenario runner, from the activity
// select to the interlude screen, with a shot of the race half way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/scenario_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr char kScript[] = PINECAMP_TEST_DATA "/../scenarios/kayak_race.txt";
constexpr char kShotName[] = "kayak_half_fuel.png";

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The fuel bar's percentage in a dump.
double fuelPercent(const json& dump) {
  for (const json& node : dump["nodes"]) {
    if (node["kind"] == "progress" && node["name"] == "Progress_Bar_0151.png") {
      return node["percent"].get<double>();
    }
  }
  return -1;
}

int plays(const json& dump, const std::string& file) {
  int n = 0;
  for (const json& call : dump["sounds"]) {
    if (call["op"] == "playEffect" && call["file"] == file) ++n;
  }
  return n;
}

class KayakScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shot goes to a scratch directory rather than the working directory.
    std::string script = readFile(kScript);
    ASSERT_FALSE(script.empty()) << kScript;
    const std::string shot = std::string("shot ") + kShotName;
    const auto at = script.find(shot);
    ASSERT_NE(at, std::string::npos);
    script.replace(at, shot.size(), "shot " + (shotDir / kShotName).string());

    cli::Options options;
    options.headless = true;
    options.script = kScript;
    std::stringstream out;
    ASSERT_EQ(cli::runScenario(script, options, out, err), 0) << err.str();
    for (std::string line; std::getline(out, line);) dumps.push_back(json::parse(line));
  }
  const test::ScratchDir shotDir{"kayak"};
  std::stringstream err;
  std::vector<json> dumps;
};

TEST_F(KayakScenario, WholeRaceFromTheActivitySelectToTheInterlude) {
  ASSERT_EQ(dumps.size(), 4u);
  const json& entered = dumps[0];
  const json& halfway = dumps[1];
  const json& won = dumps[2];
  const json& after = dumps[3];

  EXPECT_EQ(entered["scene"], "Flappy_Girl_View");
  EXPECT_EQ(fuelPercent(entered), 0);

  EXPECT_EQ(halfway["scene"], "Flappy_Girl_View");
  EXPECT_EQ(fuelPercent(halfway), 50);
  EXPECT_EQ(plays(halfway, "140.mp3"), 20);
  EXPECT_EQ(plays(halfway, "no.mp3"), 0) << "the steering dodged every log";
  EXPECT_TRUE(fs::exists(shotDir / kShotName));
  EXPECT_GT(fs::file_size(shotDir / kShotName), 0u);

  EXPECT_EQ(won["scene"], "Flappy_Girl_View");
  EXPECT_EQ(fuelPercent(won), 100);
  EXPECT_EQ(plays(won, "140.mp3"), 20);
  EXPECT_EQ(plays(won, "cheer.mp3"), 1);

  EXPECT_EQ(after["scene"], "LoadingScreen_Velmor");
  EXPECT_EQ(after["transition"], false);
  EXPECT_EQ(after["globals"]["level_count"], 2);
  EXPECT_EQ(plays(after, "button_touch123.mp3"), 1);
}

}  // namespace
