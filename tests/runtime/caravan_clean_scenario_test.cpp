// A whole caravan cleaning played by the scenario runner, from the activity
// select to the hand-on to the caravan wash, with a shot of the vacuum
// cleaner at work.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/scenario_runner.h"
#include "engine/core/log.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr char kScript[] = PINECAMP_TEST_DATA "/../scenarios/caravan_clean.txt";
constexpr char kShotName[] = "caravan_clean_vacuum.png";
constexpr char kWash[] = "Carvan_Wash_Dressup_View";

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The percentages of the four tool bars in a dump, in tree order.
std::vector<double> bars(const json& dump) {
  std::vector<double> found;
  for (const json& node : dump["nodes"])
    if (node["kind"] == "progress" && node["name"] == "Progress_Bar_0151.png")
      found.push_back(node["percent"].get<double>());
  return found;
}

const json* node(const json& dump, const std::string& name) {
  for (const json& n : dump["nodes"])
    if (n["name"] == name) return &n;
  return nullptr;
}

int plays(const json& dump, const std::string& file) {
  int n = 0;
  for (const json& call : dump["sounds"])
    if (call["op"] == "playEffect" && call["file"] == file) ++n;
  return n;
}

class CaravanCleanScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shot goes to a scratch directory rather than the working directory.
    std::string script = readFile(kScript);
    ASSERT_FALSE(script.empty()) << kScript;
    const std::string shot = std::string("shot ") + kShotName;
    const auto at = script.find(shot);
    ASSERT_NE(at, std::string::npos);
    script.replace(at, shot.size(), "shot " + (shotDir / kShotName).string());

    eng::log::setSink([this](eng::log::Level level, std::string_view, std::string_view message) {
      if (level == eng::log::Level::Warning) warnings.emplace_back(message);
    });
    cli::Options options;
    options.headless = true;
    options.script = kScript;
    std::stringstream out;
    const int code = cli::runScenario(script, options, out, err);
    eng::log::setSink({});
    ASSERT_EQ(code, 0) << err.str();
    for (std::string line; std::getline(out, line);) dumps.push_back(json::parse(line));
  }
  const test::ScratchDir shotDir{"caravan_clean"};
  std::stringstream err;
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

  // Six drops leave the dustbin 18 units left; F6 flew home once first.
  EXPECT_NEAR(node(food, "Dust_Bin.png")->at("x").get<double>(), 109.66 - 18, 0.01);
  EXPECT_EQ(plays(food, "woosh.mp3"), 1);
  EXPECT_EQ(plays(food, "great_job_02.mp3"), 1);
  EXPECT_EQ(plays(food, "metaldrop.mp3"), 6);

  EXPECT_EQ(plays(tidied, "well_done_02.mp3"), 1);
  EXPECT_EQ(plays(tidied, "tada_01.mp3"), 1);
  EXPECT_EQ(node(tidied, "Table_Carvan.png")->at("y"), -400);
  EXPECT_NEAR(node(tidied, "Mop_Use_01.png")->at("x").get<double>(), 903.36, 0.01);

  // The tools' end sounds are praise clips, which a spot's praise may pick too.
  EXPECT_EQ(bars(scrubbed), (std::vector<double>{99, 0, 0, 0}));
  EXPECT_GE(plays(scrubbed, "amezing123.mp3"), 1);
  EXPECT_EQ(bars(vacuumed), (std::vector<double>{99, 99, 0, 0}));
  EXPECT_GE(plays(vacuumed, "fantastic123.mp3"), 1);
  EXPECT_TRUE(fs::exists(shotDir / kShotName));
  EXPECT_GT(fs::file_size(shotDir / kShotName), 0u);
  EXPECT_EQ(bars(sprayed), (std::vector<double>{99, 99, 99, 0}));
  EXPECT_GE(plays(sprayed, "perfect123.mp3"), 1);
  EXPECT_EQ(bars(wiped), (std::vector<double>{99, 99, 99, 99}));
  EXPECT_EQ(plays(wiped, "cheer.mp3"), 1);
  EXPECT_EQ(wiped["scene"], "Caravan_Clean_View");

  // The hand-on to the caravan wash, a plain replacement.
  EXPECT_EQ(after["scene"], kWash);
  EXPECT_EQ(after["transition"], false);
  EXPECT_EQ(after["globals"]["level_count"], 0);
  for (const std::string& warning : warnings)
    EXPECT_EQ(warning.find(kWash), std::string::npos) << warning;
}

}  // namespace
