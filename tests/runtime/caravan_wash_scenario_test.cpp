// The caravan wash and decorating played whole by the scenario runner: the
// wash, the roof's style 3 unlocked and chosen, and the exit popup's Yes; then
// a second run on the same data directory finds the roof still free. And the
// whole fifth activity, from the activity select through the cleaning.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/runtime/run_script.h"
#include "tests/support/scratch_dir.h"

namespace test {
namespace {

using nlohmann::ordered_json;

// The tool bars share one picture name, so a bar is picked by its place among them: 0 is the
// soap's and 1 the shower's.
double percent(const ordered_json& dump, int bar) {
  return (*nodeNamed(dump, "Progress_Bar_0151.png", bar))["percent"].get<double>();
}

class CaravanWashScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the first run and kept in the fixture's options, so that a test can start a
    // second run on the same saved data.
    options.dataDir = dataDir.path().string();
    run = runScenarioFile("caravan_wash.txt", shots.path(), options);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
  }
  // The saved data and the shots have separate directories. Both are members, so they last through
  // every run a test makes.
  const ScratchDir dataDir{"caravan_wash_data"};
  const ScratchDir shots{"caravan_wash_shots"};
  cli::Options options;
  ScriptRun run;
};

TEST_F(CaravanWashScenario, WashesUnlocksARoofAndLeavesThroughTheExitPopup) {
  ASSERT_EQ(run.dumps.size(), 8u);
  const ordered_json& opened = run.dumps[0];
  const ordered_json& soaped = run.dumps[1];
  const ordered_json& showered = run.dumps[2];
  const ordered_json& washed = run.dumps[3];
  const ordered_json& offer = run.dumps[4];
  const ordered_json& roof = run.dumps[5];
  const ordered_json& popup = run.dumps[6];
  const ordered_json& left = run.dumps[7];

  EXPECT_EQ(opened["scene"], "Carvan_Wash_Dressup_View");
  EXPECT_EQ(opened["globals"]["LockManage"], 1);
  EXPECT_EQ(percent(soaped, 0), 100) << "the soap's phase has ended";
  // The names run from Dirt_011.png to Dirt_017.png. An x of 2000 or more means that the dirt has
  // been moved away, as the nodes are still found in the tree.
  for (int k = 1; k <= 7; ++k)
    EXPECT_GE((*nodeNamed(soaped, "Dirt_01" + std::to_string(k) + ".png"))["x"].get<double>(),
              2000);
  EXPECT_EQ(percent(showered, 1), 100);
  // The same drop is looked up again in the next dump, where its opacity has gone from 191 to 0.
  EXPECT_EQ((*nodeNamed(showered, "drop.png"))["opacity"], 191);
  EXPECT_EQ((*nodeNamed(washed, "drop.png"))["opacity"], 0) << "the towel dried them";
  EXPECT_NEAR((*nodeNamed(washed, "Panel.png"))["y"].get<double>(), 68.52, 0.01);

  EXPECT_EQ((*nodeNamed(offer, "FV_BG_Trans_vumex.png"))["opacity"], 255);
  // The empty store here shows that ShadeKey, found in the next dump, was written between the
  // offer and the chosen roof.
  EXPECT_EQ(offer["store"].size(), 0u) << "nothing unlocked yet";
  EXPECT_EQ((*nodeNamed(roof, "Roof_Use_03.png"))["visible"], true);
  EXPECT_EQ(roof["store"]["ShadeKey"], true);
  EXPECT_EQ(effectPlays(roof, "fix_success.mp3"), 1);
  EXPECT_TRUE(std::filesystem::exists(shots / "caravan_wash_roof.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "caravan_wash_shower.png"));

  EXPECT_EQ(popup["paused"], true);
  EXPECT_EQ(left["scene"], "Level_Screen");

  // A new run on the same data directory: the key is still there.
  const ScriptRun again = runScript("scene Carvan_Wash_Dressup_View\ndump\n", options);
  ASSERT_EQ(again.exitCode, 0) << again.errors;
  // The second script only opens the scene and dumps, so the key can come only from what the first
  // run saved.
  EXPECT_EQ(again.dumps.at(0)["store"]["ShadeKey"], true);
}

// The indices follow the two shorter scenarios laid end to end, eight dumps each. The cleaning's
// last two are 6 and 7, and the wash's roof, its dump 5, is here 8 + 5 = 13.
TEST(CaravanScenario, TheFifthActivityFromTheActivitySelectThroughTheCleaningAndTheWash) {
  const ScratchDir shots{"caravan_shots"};
  const ScriptRun run = runScenarioFile("caravan.txt", shots.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 16u);
  EXPECT_EQ(run.dumps.front()["scene"], "Caravan_Clean_View");
  EXPECT_EQ(run.dumps[6]["scene"], "Caravan_Clean_View") << "the towel has just finished";
  EXPECT_EQ(run.dumps[7]["scene"], "Carvan_Wash_Dressup_View") << "handed on 3 s later";
  const ordered_json& roof = run.dumps[13];
  EXPECT_EQ((*nodeNamed(roof, "Roof_Use_03.png"))["visible"], true);
  EXPECT_EQ(roof["store"]["ShadeKey"], true);
  EXPECT_EQ(run.dumps.back()["scene"], "Level_Screen");
  EXPECT_TRUE(std::filesystem::exists(shots / "caravan_roof.png"));
}

}  // namespace
}  // namespace test
