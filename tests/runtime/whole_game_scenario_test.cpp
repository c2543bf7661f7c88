// The whole game played by the scenario runner from launch: every activity in
// the order the interludes and the hand-ons give, each one finished, to the
// exit popup's Yes at the end of the caravan wash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runtime/run_script.h"
#include "tests/support/scratch_dir.h"

namespace test {
namespace {

struct Stage {
  std::string scene;
  int levelCount;  // what the interlude opens next while this scene runs
};

TEST(WholeGameScenario, FromLaunchThroughEveryActivityToTheExitPopupsYes) {
  const ScratchDir shots{"whole_game_shots"};
  const ScriptRun run = runScenarioFile("whole_game.txt", shots.path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;

  // The scenes the dumps meet, each once, in order.
  std::vector<Stage> stages;
  for (const auto& dump : run.dumps) {
    const std::string scene = dump["scene"];
    if (stages.empty() || stages.back().scene != scene)
      stages.push_back({scene, dump["globals"]["level_count"].get<int>()});
  }
  const std::vector<Stage> expected{
      {"Flappy_Girl_View", 0},
      {"LoadingScreen_Velmor", 2},
      {"Hair_Styling_View", 2},
      {"LoadingScreen_Velmor", 3},
      {"Dressup", 3},
      {"LoadingScreen_Velmor", 4},
      {"CampFire_View", 4},
      {"Marshmallow_View", 4},
      {"LoadingScreen_Velmor", 5},
      {"Caravan_Clean_View", 5},
      {"Carvan_Wash_Dressup_View", 5},
      {"Level_Screen", 5},
  };
  ASSERT_EQ(stages.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(stages[i].scene, expected[i].scene) << i;
    EXPECT_EQ(stages[i].levelCount, expected[i].levelCount) << stages[i].scene;
  }

  // The two unlocks of the run are kept.
  const auto& last = run.dumps.back();
  EXPECT_EQ(last["store"]["HairVKey"], true);
  EXPECT_EQ(last["store"]["ShadeKey"], true);
  EXPECT_EQ(last["paused"], false);
}

}  // namespace
}  // namespace test
