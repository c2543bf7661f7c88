// A whole kayak race played by the scenario runner, from the activity
// select to the interlude screen, with a shot of the race half way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/runtime/run_script.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;
using test::effectPlays;

constexpr char kShotName[] = "kayak_half_fuel.png";

// The fuel bar's percentage in a dump.
double fuelPercent(const json& dump) {
  for (const json& node : dump["nodes"]) {
    if (node["kind"] == "progress" && node["name"] == "Progress_Bar_0151.png") {
      return node["percent"].get<double>();
    }
  }
  return -1;
}

class KayakScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shot goes to a scratch directory rather than the working directory.
    run = test::runScenarioFile("kayak_race.txt", shotDir.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
  }
  const test::ScratchDir shotDir{"kayak"};
  test::ScriptRun run;
};

TEST_F(KayakScenario, WholeRaceFromTheActivitySelectToTheInterlude) {
  const auto& dumps = run.dumps;
  ASSERT_EQ(dumps.size(), 4u);
  const json& entered = dumps[0];
  const json& halfway = dumps[1];
  const json& won = dumps[2];
  const json& after = dumps[3];

  EXPECT_EQ(entered["scene"], "Flappy_Girl_View");
  EXPECT_EQ(fuelPercent(entered), 0);

  EXPECT_EQ(halfway["scene"], "Flappy_Girl_View");
  EXPECT_EQ(fuelPercent(halfway), 50);
  EXPECT_EQ(effectPlays(halfway, "140.mp3"), 20);
  EXPECT_EQ(effectPlays(halfway, "no.mp3"), 0) << "the steering dodged every log";
  EXPECT_TRUE(fs::exists(shotDir / kShotName));
  EXPECT_GT(fs::file_size(shotDir / kShotName), 0u);

  EXPECT_EQ(won["scene"], "Flappy_Girl_View");
  EXPECT_EQ(fuelPercent(won), 100);
  EXPECT_EQ(effectPlays(won, "140.mp3"), 20);
  EXPECT_EQ(effectPlays(won, "cheer.mp3"), 1);

  EXPECT_EQ(after["scene"], "LoadingScreen_Velmor");
  EXPECT_EQ(after["transition"], false);
  EXPECT_EQ(after["globals"]["level_count"], 2);
  EXPECT_EQ(effectPlays(after, "button_touch123.mp3"), 1);
}

}  // namespace
