// A whole hair styling session played by the scenario runner, from the
// activity select to the interlude screen, with a shot of the finished style.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/runtime/run_script.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;
using test::effectPlays;
using test::nodeNamed;

// Plays hair_styling.txt once in SetUp and checks the ten dumps it leaves in the fixture. Each
// dump holds the sounds since the one before, so a count of plays belongs to a single phase of the
// session. barPercents() lists the progress bars in node order, and the test picks a tool's bar by
// its place in that list.
constexpr char kShotName[] = "hair_styling_finished.png";

std::vector<double> barPercents(const json& dump) {
  std::vector<double> percents;
  for (const json& node : dump["nodes"])
    if (node["kind"] == "progress") percents.push_back(node["percent"].get<double>());
  return percents;
}

class HairScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    run = test::runScenarioFile("hair_styling.txt", shotDir.path());
    // A fatal failure in SetUp keeps the test body from running, so the body can rely on a run
    // that ended with exit code 0.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
  }
  const test::ScratchDir shotDir{"hair"};
  test::ScriptRun run;
};

TEST_F(HairScenario, WholeSessionFromTheActivitySelectToTheInterlude) {
  const auto& dumps = run.dumps;
  ASSERT_EQ(dumps.size(), 10u);
  const json& opened = dumps[0];
  EXPECT_EQ(opened["scene"], "Hair_Styling_View");
  // Fixes the number of bars as well as their start at zero; the indexes up to 4 used below depend
  // on there being five.
  EXPECT_EQ(barPercents(opened), (std::vector<double>{0, 0, 0, 0, 0}));

  const json& leaves = dumps[1];
  EXPECT_EQ(effectPlays(leaves, "12037.mp3"), 6) << "six leaves in the bin";
  EXPECT_EQ(effectPlays(leaves, "woosh.mp3"), 0);

  // Each tool's dump: its bar just finished (99 %), the one before reset.
  const struct {
    // Pairs a dump with the bar that finished in it. Dump 5 and bar 3 have no row, as the shower
    // is checked by its voice alone.
    std::size_t dump;
    std::size_t bar;
    const char* voice;
  } phases[] = {{2, 0, "great_job_02.mp3"},
                {3, 1, "well_done_02.mp3"},
                {4, 2, "wow.mp3"},
                {6, 4, "amazing_02.mp3"}};
  for (const auto& phase : phases) {
    SCOPED_TRACE(phase.voice);
    EXPECT_EQ(dumps[phase.dump]["scene"], "Hair_Styling_View");
    EXPECT_EQ(barPercents(dumps[phase.dump])[phase.bar], 99);
    EXPECT_EQ(effectPlays(dumps[phase.dump], phase.voice), 1);
  }
  EXPECT_EQ(effectPlays(dumps[5], "shiny_02.mp3"), 1) << "the shower phase ended";
  // The dirt stays in the tree at opacity 0, so the lookup by name still has to find it.
  EXPECT_EQ((*nodeNamed(dumps[2], "Dirt_On_Face.png"))["opacity"], 0);

  const json& combed = dumps[7];
  EXPECT_EQ(effectPlays(combed, "towel12.mp3"), 7);
  const json& finished = dumps[8];
  // The tolerance lets the dumped value carry more decimals than the two written here.
  EXPECT_NEAR((*nodeNamed(finished, "next.png"))["x"].get<double>(), 286.73, 0.01);
  EXPECT_EQ((*nodeNamed(finished, "Hair_04.png"))["opacity"], 255);
  EXPECT_EQ(effectPlays(finished, "cheer.mp3"), 1);
  EXPECT_TRUE(fs::exists(shotDir / kShotName));

  const json& after = dumps[9];
  EXPECT_EQ(after["scene"], "LoadingScreen_Velmor");
  EXPECT_EQ(after["globals"]["level_count"], 3);
  EXPECT_EQ(effectPlays(after, "button_touch123.mp3"), 1);
}

}  // namespace
