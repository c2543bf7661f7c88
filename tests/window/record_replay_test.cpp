// A session played in the window through SDL's event queue (the dummy video
// driver), recorded with --record, then replayed headless and in the window:
// each replay ends in the dump the session wrote at its own end.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/program.h"
#include "cli/window_program.h"
#include "host/host_layout.h"
#include "tests/support/gate_keys.h"
#include "tests/support/scratch_dir.h"
#include "tests/window/window_player.h"

namespace {

using test::click;
using test::pixelOf;

// Design points of what the player presses.
constexpr eng::Vec2 kMore{453.1f, 95}, kPlay{453.1f, 265.2f}, kKayak{163.15f, 423.6f},
    kHome{66.73f, 677.62f}, kNo{906, 450}, kIconAd{934, 657.6f};
// A spot on the title with nothing to press.
constexpr eng::Vec2 kBackground{200, 600};
// A steer of the kayak from its lane into the next.
constexpr eng::Vec2 kSteerFrom{388, 430}, kSteerTo{450, 548};
constexpr int kSteerMoves = 10;

eng::Vec2 centre(const eng::Rect& r) {
  return {r.midX(), r.midY()};
}

std::string read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

long lines(const std::string& text, const std::string& start) {
  long n = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) n += line.rfind(start, 0) == 0;
  return n;
}

class RecordReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // The program in the window, sixteen times as fast; the exit code.
  int inWindow(std::vector<std::string> args, cli::WindowProbe* probe = nullptr) {
    args.insert(args.end(), {"--time-scale", "16"});
    const cli::ParsedOptions parsed = cli::parseOptions(args);
    EXPECT_EQ(parsed.error, "");
    std::ostringstream out;
    return cli::runInWindow(parsed.options, out, errors_, probe);
  }
  // The recording played back headless; the last dump it wrote.
  nlohmann::ordered_json replayHeadless() {
    const std::string out = (dir_ / "headless.jsonl").string();
    std::ostringstream dumps;
    EXPECT_EQ(cli::runProgram({"--headless", "--script", script(), "--out", out}, dumps, errors_),
              0)
        << errors_.str();
    return test::lastDump(out);
  }
  // Recorded on the scratch data directory, so the player's is never touched.
  int record(std::vector<std::string> args, cli::WindowProbe& player) {
    args.insert(args.end(), {"--record", script(), "--data-dir", (dir_ / "data").string()});
    return inWindow(args, &player);
  }
  nlohmann::ordered_json replayInWindow() {
    const std::string out = (dir_ / "window.jsonl").string();
    EXPECT_EQ(inWindow({"--script", script(), "--out", out}), 0) << errors_.str();
    return test::lastDump(out);
  }
  nlohmann::ordered_json recordedDump() { return test::lastDump(script() + ".json"); }

  std::string script() const { return (dir_ / "session.txt").string(); }

  test::ScratchDir dir_{"record_replay"};
  std::ostringstream errors_;
};

TEST_F(RecordReplay, AKayakRaceWithTheHostsCardsReplaysToTheSameDumpHeadlessAndInTheWindow) {
  const desktop::HostLayout layout = desktop::HostLayout::forWindow({1024, 768});
  const eng::Vec2 closeCard = centre(layout.closeButton);
  // The window's host asks the gates of the default seed: a wrong key on the
  // first, the right answer on the second and on the icon ad's third.
  eng::Random gates(eng::Random::kDefaultSeed);
  const desktop::ParentalGate first(gates), second(gates), third(gates);
  const eng::Vec2 wrong = test::keyShowing(first, layout, test::digitNotAsked(first));
  test::WindowPlayer player;
  // The title's More button and a wrong key; More again, the gate answered,
  // the page of more apps closed; the icon ad, its gate answered, the store's
  // card closed; then Play.
  player.in("HelloWorld", 3.5, [] { click(pixelOf(kMore)); })
      .in("HelloWorld", 0.2, [=] { click(wrong); })
      .in("HelloWorld", 0.3, [] { click(pixelOf(kMore)); });
  for (int digit : second.answer())
    player.in("HelloWorld", 0.2, [=] { click(test::keyShowing(second, layout, digit)); });
  player.in("HelloWorld", 0.3, [=] { click(closeCard); }).in("HelloWorld", 0.3, [] {
    click(pixelOf(kIconAd));
  });
  for (int digit : third.answer())
    player.in("HelloWorld", 0.2, [=] { click(test::keyShowing(third, layout, digit)); });
  player.in("HelloWorld", 0.3, [=] { click(closeCard); })
      .in("HelloWorld", 0.3, [] { click(pixelOf(kPlay)); })
      // The kayak; the interstitial on the way in closed by its button.
      .in("Level_Screen", 1.0, [] { click(pixelOf(kKayak)); })
      .in("Flappy_Girl_View", 0.5, [=] { click(closeCard); })
      .in("Flappy_Girl_View", 1.0, [] { test::press(pixelOf(kSteerFrom)); });
  for (int i = 1; i <= kSteerMoves; ++i) {
    const eng::Vec2 at =
        kSteerFrom + (kSteerTo - kSteerFrom) * (static_cast<float>(i) / kSteerMoves);
    player.in("Flappy_Girl_View", 0.05, [at] { test::moveTo(pixelOf(at)); });
  }
  player.in("Flappy_Girl_View", 0.05, [] { test::release(pixelOf(kSteerTo)); })
      .in("Flappy_Girl_View", 1.0, [] { click(pixelOf(kHome)); })
      .in("Flappy_Girl_View", 1.5, [] { click(pixelOf(kNo)); })
      .in("Flappy_Girl_View", 1.0, test::closeWindow);

  ASSERT_EQ(record({}, player), 0) << errors_.str();
  EXPECT_TRUE(player.finished());
  EXPECT_FALSE(std::filesystem::exists(script() + ".part"));
  const std::string recorded = read(script());
  EXPECT_EQ(lines(recorded, "host icon-ad"), 1) << recorded;
  EXPECT_EQ(lines(recorded, "host grown-up"), 2) << recorded;
  EXPECT_EQ(lines(recorded, "host close"), 4)
      << "the gate's wrong key, the page of more apps, the store and the interstitial";
  EXPECT_EQ(lines(recorded, "down "), 7)
      << "More twice, Play, kayak, the steer, Home and No; " << recorded;
  EXPECT_GE(lines(recorded, "move "), kSteerMoves);
  const nlohmann::ordered_json last = recordedDump();
  ASSERT_FALSE(last.is_null());
  EXPECT_EQ(last["scene"], "Flappy_Girl_View");
  EXPECT_EQ(last["globals"]["open_check"], 0) << "No closed the exit popup";

  {
    SCOPED_TRACE("headless");
    test::expectSameDump(replayHeadless(), last);
  }
  SCOPED_TRACE("in the window");
  test::expectSameDump(replayInWindow(), last);
}

// The frames a recording ran, in seconds.
double framesRun(const std::string& text) {
  long long frames = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("frames ", 0) == 0) frames += std::stoll(line.substr(7));
  return frames / 60.0;
}

TEST_F(RecordReplay, ARaceBehindItsInterstitialReplaysWithTheSamePause) {
  test::WindowPlayer player;
  // The interstitial on the way into the race closes by itself; the race then
  // runs two seconds.
  player.in("HelloWorld", 3.5, [] { click(pixelOf(kPlay)); })
      .in("Level_Screen", 1.0, [] { click(pixelOf(kKayak)); })
      .in("Flappy_Girl_View", desktop::HostSettings::kAdSeconds + 2, test::closeWindow);

  ASSERT_EQ(record({}, player), 0) << errors_.str();
  const std::string recorded = read(script());
  EXPECT_EQ(lines(recorded, "host ad-seconds 5"), 1) << recorded;
  EXPECT_EQ(lines(recorded, "host close"), 0) << recorded;
  const nlohmann::ordered_json last = recordedDump();
  ASSERT_FALSE(last.is_null());
  EXPECT_EQ(last["scene"], "Flappy_Girl_View");
  EXPECT_NEAR(framesRun(recorded) - last["t"].get<double>(), desktop::HostSettings::kAdSeconds,
              2.0 / 60)
      << "the game waited behind the ad";
  test::expectSameDump(replayHeadless(), last);

  // Without the ad's length the replay's race runs on under the ad.
  std::string noLength = recorded;
  noLength.erase(noLength.find("host ad-seconds 5\n"), 18);
  std::ofstream(script()) << noLength;
  EXPECT_NEAR(replayHeadless()["t"].get<double>() - last["t"].get<double>(),
              desktop::HostSettings::kAdSeconds, 2.0 / 60);
}

TEST_F(RecordReplay, CtrlCMidTouchLeavesAScriptThatReplaysToTheInterrupt) {
  std::ofstream(script()) << "# an earlier recording\n";
  bool earlierKept = false;
  test::WindowPlayer player;
  player
      .in("HelloWorld", 3.0,
          [&] {
            earlierKept = read(script()) == "# an earlier recording\n" &&
                          std::filesystem::exists(script() + ".part");
            test::press(pixelOf(kBackground));
          })
      .in("HelloWorld", 0.1,
          [] {
            test::moveTo(pixelOf(kBackground + eng::Vec2{20, 0}));
          })
      .in("HelloWorld", 0.1, [] { std::raise(SIGINT); });

  ASSERT_EQ(record({}, player), 0) << errors_.str();
  EXPECT_TRUE(earlierKept) << "the recording goes into FILE.part until its end";
  const std::string recorded = read(script());
  EXPECT_EQ(lines(recorded, "down "), 1) << recorded;
  EXPECT_EQ(lines(recorded, "move "), 1) << recorded;
  EXPECT_EQ(lines(recorded, "up "), 0) << "the touch was still down";
  EXPECT_EQ(recorded.substr(recorded.size() - 5), "dump\n");
  const nlohmann::ordered_json last = recordedDump();
  test::expectSameDump(replayHeadless(), last);
  EXPECT_GT(last["t"].get<double>(), 11.0) << "the title ran three seconds";
}

TEST_F(RecordReplay, TheAppEndingItsLoopEndsTheRecordingWithTheSeedAndStoreInForce) {
  std::filesystem::create_directories(dir_ / "data");
  std::ofstream(dir_ / "data" / "store.json") << R"({"FirstTimeRateUs": true})";
  test::WindowPlayer player;
  player.in("HelloWorld", 0.5, [] { test::key(SDLK_ESCAPE); });

  ASSERT_EQ(record({"--seed", "7"}, player), 0) << errors_.str();
  const std::string recorded = read(script());
  EXPECT_EQ(lines(recorded, "seed 7"), 1) << recorded;
  EXPECT_EQ(lines(recorded, "store FirstTimeRateUs true"), 1) << recorded;
  EXPECT_NE(recorded.find("\nkey\ndump\n"), std::string::npos) << "the key closed the app";
  test::expectSameDump(replayHeadless(), recordedDump());
}

}  // namespace
