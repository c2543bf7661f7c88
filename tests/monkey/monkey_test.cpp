// The monkey: its scenarios are valid scripts, the same for the same seed,
// for every scene class; a failing scenario is kept and replays with one
// command.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/scenario_script.h"
#include "game/game_entry.h"
#include "tests/support/scratch_dir.h"
#include "tools/monkey/monkey_run.h"
#include "tools/monkey/monkey_script.h"

namespace {

namespace fs = std::filesystem;

TEST(MonkeyScenario, EverySceneClassGetsAValidScriptThatTheSeedFixes) {
  const auto classes = game::sceneClassNames();
  ASSERT_FALSE(classes.empty());
  for (const std::string& name : classes) {
    SCOPED_TRACE(name);
    const auto a = monkey::makeScenario(42, name, 200);
    const auto b = monkey::makeScenario(42, name, 200);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.gameSeed, b.gameSeed);
    EXPECT_NE(a.text, monkey::makeScenario(43, name, 200).text);
    const auto script = cli::parseScript(monkey::header(a) + a.text, classes);
    EXPECT_EQ(script.error, "") << "line " << script.errorLine;
    EXPECT_NE(a.text.find("scene " + name + "\n"), std::string::npos);

    monkey::Scenario back;
    ASSERT_TRUE(monkey::parseHeader(monkey::header(a) + a.text, back));
    EXPECT_EQ(back.gameSeed, a.gameSeed);
    EXPECT_EQ(back.window, a.window);
    EXPECT_EQ(back.sceneClass, name);
    EXPECT_EQ(back.randomCommands, monkey::commandCount(a.text));
    EXPECT_EQ(back.onScreen, a.onScreen);
  }
}

TEST(MonkeyRun, ACleanRunCoversEachClassAndLeavesNoFiles) {
  const test::ScratchDir dir("monkey_clean");
  monkey::RunConfig config;
  config.seed = 5;
  config.commands = 600;
  config.commandsPerScenario = 50;
  config.sceneClasses = game::sceneClassNames();
  config.reproDir = dir.path();
  std::ostringstream log;
  const auto report = monkey::runMonkey(config, log);
  EXPECT_EQ(report.faults(), 0) << log.str();
  ASSERT_EQ(report.byClass.size(), config.sceneClasses.size());
  const long long share = config.commands / static_cast<long long>(config.sceneClasses.size());
  for (const auto& [name, r] : report.byClass) EXPECT_GE(r.commands, share) << name;
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

// A scenario that fails (here: a class the game does not know) is kept
// under its own name, and replaying that file fails the same way.
TEST(MonkeyRun, AFailingScenarioIsKeptAndReplaysWithOneCommand) {
  const test::ScratchDir dir("monkey_fault");
  monkey::RunConfig config;
  config.commands = 1;
  config.sceneClasses = {"No_Such_View"};
  config.reproDir = dir.path();
  std::ostringstream log;
  const auto report = monkey::runMonkey(config, log);
  ASSERT_EQ(report.faults(), 1);
  const fs::path kept = report.faultFiles[0];
  EXPECT_TRUE(fs::exists(kept));
  EXPECT_FALSE(fs::exists(monkey::runningFile(config)));
  EXPECT_NE(log.str().find("no scene class named No_Such_View"), std::string::npos) << log.str();

  std::ostringstream again;
  EXPECT_EQ(monkey::replay(kept, again), 1);
  EXPECT_NE(again.str().find("no scene class named No_Such_View"), std::string::npos);
  EXPECT_EQ(monkey::replay(dir / "missing.txt", again), 2);
}

// The liveness check: a stretch that leaves the back key pressed over an
// open video offer must still let a parent out (the offer's close, Home and
// Yes, the back key and Yes) to the activity select within 3 s of game time.
// Before the back key closed the offer, the exit popup opened under it and
// this replay was stuck.
TEST(MonkeyLiveness, TheBackKeyOverAVideoOfferLeavesAWayOut) {
  std::ostringstream log;
  const fs::path file = fs::path(PINECAMP_TEST_DATA) / "monkey_offer_back_key.txt";
  EXPECT_EQ(monkey::replay(file, log), 0) << log.str();
  EXPECT_NE(log.str().find("no fault"), std::string::npos) << log.str();
}

// Each scene class's scenarios that touch the screen as a device does get
// out by the ways a parent would try.
TEST(MonkeyLiveness, EverySceneClassGetsOutAfterItsRandomStretch) {
  for (const std::string& name : game::sceneClassNames()) {
    SCOPED_TRACE(name);
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      monkey::Scenario scenario = monkey::makeScenario(seed, name, 60);
      std::ostringstream log;
      long long ran = 0;
      std::string waysOut;
      EXPECT_TRUE(monkey::runOne(scenario, name, log, ran, &waysOut)) << log.str();
    }
  }
}

}  // namespace
