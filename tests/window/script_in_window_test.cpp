// A scenario played in the window at its own pace: the player's mouse and
// keys never reach the game, and Escape twice stops the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/options.h"
#include "cli/window_program.h"
#include "tests/support/scratch_dir.h"
#include "tests/window/window_player.h"

namespace {

using json = nlohmann::ordered_json;

constexpr eng::Vec2 kPlay{453.1f, 265.2f};

struct ScriptedRun {
  int code;
  std::vector<json> dumps;
  std::string errors;
};

ScriptedRun playInWindow(const std::string& script, test::WindowPlayer& player) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const test::ScratchDir dir("script_in_window");
  std::ofstream(dir / "s.txt") << script;
  const cli::ParsedOptions parsed =
      cli::parseOptions({"--script", (dir / "s.txt").string(), "--time-scale", "16"});
  EXPECT_EQ(parsed.error, "");
  std::ostringstream out, err;
  ScriptedRun run{cli::runInWindow(parsed.options, out, err, &player), {}, err.str()};
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) run.dumps.push_back(json::parse(line));
  return run;
}

TEST(ScriptInWindow, ThePlayersMouseAndKeysDoNotReachTheGame) {
  test::WindowPlayer player;
  // Play pressed and the back key released on the title: either would leave it.
  player.in("HelloWorld", 1.0, [] {
    test::click(test::pixelOf(kPlay));
    test::key(SDLK_BACKSPACE);
  });
  const ScriptedRun run = playInWindow("launch\nwait 10\nwait 2\ndump\n", player);
  ASSERT_EQ(run.code, 0) << run.errors;
  EXPECT_TRUE(player.finished());
  ASSERT_EQ(run.dumps.size(), 1u);
  EXPECT_EQ(run.dumps[0]["scene"], "HelloWorld");
  EXPECT_DOUBLE_EQ(run.dumps[0]["t"], 12.0) << "the game ran the script's frames, no more";
}

TEST(ScriptInWindow, EscapeTwiceStopsTheRunAndSaysWhere) {
  test::WindowPlayer player;
  // The first Escape half a second before the dump at 11 s, the second after it.
  player.in("HelloWorld", 2.0, [] { test::key(SDLK_ESCAPE); });
  player.in("HelloWorld", 1.5, [] { test::key(SDLK_ESCAPE); });
  const ScriptedRun run =
      playInWindow("launch\nwait 10\ndump\nwait 1\ndump\nwait 600\ndump\n", player);
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(player.finished());
  EXPECT_EQ(run.dumps.size(), 2u) << "one Escape alone stops nothing";
  EXPECT_EQ(run.errors.substr(run.errors.find("s.txt:")),
            "s.txt:6: the replay was stopped here; 2 commands not run\n");
}

}  // namespace
