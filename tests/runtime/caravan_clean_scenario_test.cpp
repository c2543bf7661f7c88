// A whole caravan cleaning played by the scenario runner, from the activity
// select to the hand-on to the caravan wash, with a shot of the vacuum
// cleaner at work.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/runtime/run_script.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;
using test::effectPlays;
using test::nodeNamed;

constexpr char kShotName[] = "caravan_clean_vacuum.png";
constexpr char kWash[] = "Carvan_Wash_Dressup_View";

// The percentages of the four tool bars in a dump, in tree order.
std::vector<double> bars(const json& dump) {
  std::vector<double> found;
  for (const json& node : dump["nodes"])
    if (node["kind"] == "progress" && node["name"] == "Progress_Bar_0151.png")
      found.push_back(node["percent"].get<double>());
  return found;
}

class CaravanCleanScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::setSink([this](eng::log::Level level, std::string_view, std::string_view message) {
      if (level == eng::log::Level::Warning) warnings.emplace_back(message);
    });
    const test::ScriptRun run = test::runScenarioFile("caravan_clean.txt", shotDir.path());
    eng::log::setSink({});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    dumps = run.dumps;
  }
  const test::ScratchDir shotDir{"caravan_clean"};
  std::vector<std::string> warnings;
  std::vector<json> dumps;
};

TEST_F(CaravanCleanScenario, WholeCleaningFromTheActivitySelectToTheHandOn) {
  ASSERT_EQ(dumps.size(), 8u);
  const json& entered = dumps[0];
  const json& food = dumps[1];
  const json& tidied = dumps[2];
  const json& scrubbed = dumps[3];
  const json& vacuumed = dumps[4];
  const json& sprayed = dumps[5];
  const json& wiped = dumps[6];
  const json& after = dumps[7];

  EXPECT_EQ(entered["scene"], "Caravan_Clean_View");
  EXPECT_EQ(entered["transition"], false);
  EXPECT_EQ(bars(entered), (std::vector<double>{0, 0, 0, 0}));

  // After six drops the dustbin rests where it slid in; F6 flew home once first.
  EXPECT_NEAR(nodeNamed(food, "Dust_Bin.png")->at("x").get<double>(), 109.66, 0.01);
  EXPECT_EQ(effectPlays(food, "woosh.mp3"), 1);
  EXPECT_EQ(effectPlays(food, "great_job_02.mp3"), 1);
  EXPECT_EQ(effectPlays(food, "metaldrop.mp3"), 6);

  EXPECT_EQ(effectPlays(tidied, "well_done_02.mp3"), 1);
  EXPECT_EQ(effectPlays(tidied, "tada_01.mp3"), 1);
  EXPECT_EQ(nodeNamed(tidied, "Table_Carvan.png")->at("y"), -400);
  EXPECT_NEAR(nodeNamed(tidied, "Mop_Use_01.png")->at("x").get<double>(), 903.36, 0.01);

  // The tools' end sounds are praise clips, which a spot's praise may pick too.
  EXPECT_EQ(bars(scrubbed), (std::vector<double>{99, 0, 0, 0}));
  EXPECT_GE(effectPlays(scrubbed, "amezing123.mp3"), 1);
  EXPECT_EQ(bars(vacuumed), (std::vector<double>{99, 99, 0, 0}));
  EXPECT_GE(effectPlays(vacuumed, "fantastic123.mp3"), 1);
  EXPECT_TRUE(fs::exists(shotDir / kShotName));
  EXPECT_GT(fs::file_size(shotDir / kShotName), 0u);
  EXPECT_EQ(bars(sprayed), (std::vector<double>{99, 99, 99, 0}));
  EXPECT_GE(effectPlays(sprayed, "perfect123.mp3"), 1);
  EXPECT_EQ(bars(wiped), (std::vector<double>{99, 99, 99, 99}));
  EXPECT_EQ(effectPlays(wiped, "cheer.mp3"), 1);
  EXPECT_EQ(wiped["scene"], "Caravan_Clean_View");

  // The hand-on to the caravan wash, a plain replacement.
  EXPECT_EQ(after["scene"], kWash);
  EXPECT_EQ(after["transition"], false);
  EXPECT_EQ(after["globals"]["level_count"], 0);
  for (const std::string& warning : warnings)
    EXPECT_EQ(warning.find(kWash), std::string::npos) << warning;
}

}  // namespace
