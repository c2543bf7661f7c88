// Each scenario command, run through the program's runner and read back from
// its dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/media/image_cache.h"
#include "tests/runtime/run_script.h"
#include "tests/support/gate_keys.h"
#include "tests/support/scratch_dir.h"

namespace {

using json = nlohmann::ordered_json;
using test::hostCalls;
using test::runScript;

// Design points on the activity select.
constexpr float kMoreX = 176.733757f, kMoreY = 677.616028f;
// A touch down here starts the activity whose scene is Flappy_Girl_View, as the banner test
// further down checks.
constexpr float kKayakX = 163.154785f, kKayakY = 423.600342f;

// Compares the whole text of a call, arguments included: "showRectangleBanner 4" does not match
// the same method with another number, and a bare method name matches only a call without
// arguments.
long count(const std::vector<std::string>& calls, const std::string& call) {
  return std::count(calls.begin(), calls.end(), call);
}

TEST(ScenarioLaunch, LaunchRunsTheLaunchSequenceAndTheSplash) {
  // No wait stands between the two commands, so the dump shows what launch itself leaves behind,
  // before the script lets any frame pass.
  const auto run = runScript("launch\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 1u);
  const json& d = run.dumps[0];
  EXPECT_EQ(d["scene"], "Zentrovask_LoadingScreen");
  EXPECT_EQ(d["music"]["file"], "background8.mp3");
  EXPECT_TRUE(d["music"]["playing"]);
  EXPECT_DOUBLE_EQ(d["music"]["volume"], 0.5);
}

TEST(ScenarioLaunch, SceneBeforeLaunchRunsTheLaunchConfigurationThenReplacesAtOnce) {
  const auto run = runScript("scene Level_Screen\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const json& d = run.dumps.at(0);
  EXPECT_EQ(d["scene"], "Level_Screen");
  EXPECT_DOUBLE_EQ(d["t"], 0.0) << "applying the new scene takes no game time";
  EXPECT_FALSE(d["transition"]);
  EXPECT_TRUE(d["music"]["playing"]) << "the launch configuration ran";
  const auto preloads = std::count_if(d["sounds"].begin(), d["sounds"].end(),
                                      [](const json& s) { return s["op"] == "preloadEffect"; });
  // A lower bound, so that adding or dropping a few effects does not fail a test that is about the
  // launch configuration having run.
  EXPECT_GT(preloads, 100);
}

TEST(ScenarioLaunch, SecondLaunchIsAnError) {
  const auto run = runScript("launch\nlaunch\n");
  EXPECT_EQ(run.exitCode, 1);
  // The comparison covers the whole error text, so the number must be that of the second launch
  // and no other message may appear beside it.
  EXPECT_EQ(run.errors, "test.txt:2: the app has already launched\n");
}

// The script runs after a launch, and t is the game time the dump must then show, in seconds
// rounded to thousandths: one frame is 1 / 60 = 0.01667, written 0.017.
struct TimeCase {
  const char* script;
  double t;
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay beside the
// type. It makes a failing case show its script.
void PrintTo(const TimeCase& c, std::ostream* os) {
  *os << test::oneLine(c.script);
}

class ScenarioTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ScenarioTime, AdvancesWholeFramesOfASixtiethOfASecond) {
  const auto run = runScript(std::string("launch\n") + GetParam().script + "\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_DOUBLE_EQ(run.dumps.at(0)["t"], GetParam().t);
}

INSTANTIATE_TEST_SUITE_P(Commands, ScenarioTime,
                         ::testing::Values(TimeCase{"wait 0.5", 0.5}, TimeCase{"wait 2", 2.0},
                                           TimeCase{"wait 0.01", 0.017},  // rounds to one frame
                                           TimeCase{"wait 0.008", 0.0},   // rounds to none
                                           TimeCase{"frames 3", 0.05}, TimeCase{"frames 0", 0.0},
                                           TimeCase{"wait 1\nframes 6", 1.1}));

// A touch is given at a design point and reaches the game through the view,
// whatever the window size.
struct Window {
  int width, height;
};

// A failing case is shown by its size, such as 1280x720.
void PrintTo(const Window& w, std::ostream* os) {
  *os << w.width << "x" << w.height;
}

class ScenarioTouch : public ::testing::TestWithParam<Window> {};

TEST_P(ScenarioTouch, DownAtADesignPointHitsTheButtonThere) {
  cli::Options options;
  options.window = {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
  // The host calls of a dump are those made since the dump before it. The first dump therefore
  // clears away what entering the scene called, the second holds the touch on the button, and the
  // third holds only the touch at 600 400, away from it.
  const auto run = runScript("scene Level_Screen\ndump\ndown " + std::to_string(kMoreX) + " " +
                                 std::to_string(kMoreY) + "\nup 176 677\ndump\n" +
                                 "down 600 400\nup 600 400\ndump\n",
                             options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(count(hostCalls(run.dumps.at(1)), "moreApps"), 1);
  EXPECT_EQ(count(hostCalls(run.dumps.at(2)), "moreApps"), 0);
}

// The first three sizes share the 4:3 shape at different scales. 1280 by 720 is wider, so the
// mapping from design points must also hold when the window has another shape.
INSTANTIATE_TEST_SUITE_P(WindowSizes, ScenarioTouch,
                         ::testing::Values(Window{1024, 768}, Window{2048, 1536}, Window{800, 600},
                                           Window{1280, 720}));

TEST(ScenarioTouch, MoveIsDeliveredAsAMove) {
  // An activity picture starts its activity on touch down only; a move over
  // it starts nothing.
  const auto moved = runScript("scene Level_Screen\nmove " + std::to_string(kKayakX) + " " +
                               std::to_string(kKayakY) + "\nframes 1\ndump\n");
  ASSERT_EQ(moved.exitCode, 0) << moved.errors;
  EXPECT_EQ(moved.dumps.at(0)["scene"], "Level_Screen");
}

// Five events leave four gaps of one frame each, and 4 / 60 = 0.0667 is dumped as 0.067. The drag
// starts and ends at the same point, which keeps the touch on the button throughout.
TEST(ScenarioTouch, DragPutsOneFrameBetweenItsEvents) {
  const std::string at = std::to_string(kMoreX) + " " + std::to_string(kMoreY);
  const auto run = runScript("scene Level_Screen\ndump\ndrag " + at + " " + at + " 3\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const json& d = run.dumps.at(1);
  EXPECT_DOUBLE_EQ(d["t"], 0.067) << "down, 3 moves, up: four frames between them";
  EXPECT_EQ(count(hostCalls(d), "moreApps"), 1) << "one touch down";
}

TEST(ScenarioTouch, RepeatedMovePutsOneFrameBetweenItsMoves) {
  const std::string at = std::to_string(kKayakX) + " " + std::to_string(kKayakY);
  const auto run = runScript("scene Level_Screen\ndump\nmove " + at + " 4\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // A frame after the last move as well would give 4 / 60, dumped as 0.067 instead of 0.05.
  EXPECT_DOUBLE_EQ(run.dumps.at(1)["t"], 0.05) << "four moves, three frames between them";
  EXPECT_EQ(run.dumps.at(1)["scene"], "Level_Screen") << "moves only, no touch down";
}

TEST(ScenarioKey, KeyReleasesTheBackKey) {
  // The back key on the activity select goes back to the title.
  const auto run = runScript("scene Level_Screen\nkey\nframes 1\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.dumps.at(0)["scene"], "HelloWorld");
}

// A dump after the app closed still shows the state it closed in; nothing
// else after it runs.
TEST(ScenarioKey, TheBackKeyOnTheTitleClosesTheAppAndEndsTheRun) {
  // Four commands follow the key that closes the app. Both dumps still run, so only "wait 1" and
  // the second key are counted in the message as not run. The exit code stays 0 even though that
  // note goes to the error stream.
  const auto run = runScript("scene HelloWorld\nkey\ndump\nwait 1\nkey\ndump\n");
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.dumps.size(), 2u);
  EXPECT_EQ(run.dumps[0]["scene"], "HelloWorld");
  EXPECT_EQ(run.dumps[1]["t"], 0) << "the wait never ran";
  EXPECT_EQ(run.errors, "test.txt:2: the app closed here; 2 commands not run\n");
}

TEST(ScenarioKey, AnyOtherKeyActsOnTheTitleAsTheBackKeyDoes) {
  const auto run = runScript("scene HelloWorld\nkey other\ndump\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.dumps.size(), 1u) << "the title quits on any key";
  // Only a dump follows the key, and a dump still runs after the app closed, so there is no
  // skipped command to report.
  EXPECT_EQ(run.errors, "");
}

// A host card on top keeps the back key from the game, as in a window; the
// ad shows as long as a window's does.
TEST(ScenarioKey, DuringTheInterstitialOnEnteringTheRaceTheKeyStaysWithTheAd) {
  const std::string at = std::to_string(kKayakX) + " " + std::to_string(kKayakY);
  // The ad is set to last 5 seconds and only two frames pass between the touch up and the key, so
  // the key arrives while the ad is up. The dump before the key separates the calls of entering
  // the race from those the key might cause.
  const auto run = runScript("host ad-seconds 5\nscene Level_Screen\nwait 1\ndown " + at + "\nup " +
                             at + "\nframes 2\ndump\nkey\nframes 2\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(count(hostCalls(run.dumps.at(0)), "interstitialAd"), 1) << "the ad is up";
  EXPECT_EQ(count(hostCalls(run.dumps.at(1)), "showRectangleBanner 4"), 0)
      << "the exit popup did not open behind the ad";
}

TEST(ScenarioKey, TheBackKeyClosesTheParentalGateAndTheTitleStays) {
  // More on the title, once its buttons are up, asks for the gate.
  const auto run =
      runScript("scene HelloWorld\nwait 3\ndown 453 95\nup 453 95\nkey\nframes 1\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 1u) << "the key closed the gate, not the app";
  // The game's call is recorded when the button asks for the page, so it counts although the gate
  // was closed without an answer.
  EXPECT_EQ(count(hostCalls(run.dumps.at(0)), "moreApps"), 1);
  EXPECT_EQ(run.dumps.at(0)["scene"], "HelloWorld");
}

TEST(ScenarioLifeCycle, BackgroundStopsTheFrameLoopAndForegroundResumesIt) {
  const auto run =
      runScript("scene Level_Screen\nwait 1\nbackground\nwait 2\ndump\nforeground\nwait 1\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_FALSE(run.dumps.at(0)["frameLoop"]);
  EXPECT_DOUBLE_EQ(run.dumps.at(0)["t"], 1.0) << "no game time passes in the background";
  EXPECT_TRUE(run.dumps.at(1)["frameLoop"]);
  EXPECT_DOUBLE_EQ(run.dumps.at(1)["t"], 2.0);
}

TEST(ScenarioStore, SetsAKeyThatPersistsInTheDataDirectory) {
  const test::ScratchDir dir("store");
  cli::Options options;
  // This folder is not created by the test, so the run has to make it. Both runs below use the
  // same options, and the scratch directory must outlive them both.
  options.dataDir = (dir / "data").string();
  const auto first = runScript("store FirstTimeRateUs true\nstore HairVKey false\ndump\n", options);
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  // A list of pairs that each begin with a string builds a JSON object here, not an array of
  // arrays.
  EXPECT_EQ(first.dumps.at(0)["store"], json({{"FirstTimeRateUs", true}, {"HairVKey", false}}));
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "store.json")) << "made on demand";

  const auto again = runScript("dump\n", options);
  EXPECT_EQ(again.dumps.at(0)["store"]["FirstTimeRateUs"], true) << "read back from the file";
}

TEST(ScenarioStore, WithoutADataDirectoryTheStoreIsTheScriptsAlone) {
  const auto first = runScript("store FirstTimeRateUs true\n");
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  const auto second = runScript("dump\n");
  // An empty object is expected, not null, which is what a default json value would be and which
  // would not compare equal.
  EXPECT_EQ(second.dumps.at(0)["store"], json::object());
}

TEST(ScenarioGlobal, SetsAGlobalOfTheGameState) {
  const auto run = runScript("global level_count 3\nglobal RateUsManage 1\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.dumps.at(0)["globals"]["level_count"], 3);
  EXPECT_EQ(run.dumps.at(0)["globals"]["RateUsManage"], 1);
}

// Both runs share one process, so state kept between them would show here. The first run moves
// both globals off 0: level_count directly, and LockManage through the loaded notification, which
// sets it to 1.
TEST(ScenarioGlobal, EachRunStartsFromAFreshGameState) {
  ASSERT_EQ(runScript("global level_count 4\nhost notify loaded\n").exitCode, 0);
  const auto run = runScript("dump\n");
  EXPECT_EQ(run.dumps.at(0)["globals"]["level_count"], 0);
  EXPECT_EQ(run.dumps.at(0)["globals"]["LockManage"], 0);
}

// The setup lines run before the scene is entered; expected is the full call with its arguments,
// since the shown and the hidden icon differ only in those.
struct IconCase {
  const char* setup;
  const char* expected;
};

void PrintTo(const IconCase& c, std::ostream* os) {
  *os << test::oneLine(c.setup);
}

class ScenarioHostIcon : public ::testing::TestWithParam<IconCase> {};

// The activity select asks whether an icon ad is ready, then shows or hides it.
TEST_P(ScenarioHostIcon, TheAnswerDecidesTheIconAd) {
  // The setup has to come before the scene command, because the question is asked while the scene
  // is being entered.
  const auto run = runScript(std::string(GetParam().setup) + "\nscene Level_Screen\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto calls = hostCalls(run.dumps.at(0));
  EXPECT_EQ(count(calls, "isIconLoaded"), 1);
  EXPECT_EQ(count(calls, GetParam().expected), 1);
}

// An explicit "host answer" wins over "host icon", tested in both directions: on with NO hides the
// ad, off with YES shows it. An answer given without a value hides it too.
INSTANTIATE_TEST_SUITE_P(
    Settings, ScenarioHostIcon,
    ::testing::Values(IconCase{"host icon on", "showIconAd 584 50 100 100"},
                      IconCase{"host icon off", "showIconAd 0 768 0 0"},
                      IconCase{"host icon on\nhost answer isIconLoaded NO", "showIconAd 0 768 0 0"},
                      IconCase{"host icon off\nhost answer isIconLoaded YES",
                               "showIconAd 584 50 100 100"},
                      IconCase{"host answer isIconLoaded", "showIconAd 0 768 0 0"}));

TEST(ScenarioHost, InterstitialSettingIsTheSplashsAnswer) {
  // The splash asks every second until the answer is yes.
  const auto ready = runScript("host interstitial on\nlaunch\nwait 6\ndump\n");
  const auto none = runScript("host interstitial off\nlaunch\nwait 6\ndump\n");
  ASSERT_EQ(ready.exitCode, 0) << ready.errors;
  ASSERT_EQ(none.exitCode, 0) << none.errors;
  const auto asked = [](const json& d) { return count(hostCalls(d), "isLoadinterstitialAd"); };
  EXPECT_EQ(asked(ready.dumps.at(0)), 1);
  // Six seconds leave room for several questions one second apart. The bound of 3 leaves open
  // exactly when the splash begins to ask.
  EXPECT_GE(asked(none.dumps.at(0)), 3);
}

TEST(ScenarioHost, BannerHeightShrinksAnActivityUnderTheTopBanner) {
  // Starting an activity shows the top banner; the activity fits itself under it.
  const auto run = runScript("host banner 96\nscene Level_Screen\ndown " + std::to_string(kKayakX) +
                             " " + std::to_string(kKayakY) + "\nwait 1.5\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const json& d = run.dumps.at(0);
  EXPECT_EQ(d["scene"], "Flappy_Girl_View");
  EXPECT_EQ(count(hostCalls(d), "bannerAdTop"), 1);
  // Nodes are listed in tree order, so index 1 is the first child of the root; the parent check
  // confirms that before its scale is read. The banner takes 96 of 768 units of height, which
  // leaves 672 / 768 = 0.875.
  const json& layer = d["nodes"].at(1);
  ASSERT_EQ(layer["parent"], 0);
  EXPECT_DOUBLE_EQ(layer["sy"], 0.875) << "1 - 96 / 768";
}

// The title's More button, once its buttons are up, asks for the gate.
constexpr const char* kMoreOnTheTitle = "scene HelloWorld\nwait 3.5\ndown 453 95\nup 453 95\n";

// Pairs a run with the log lines written during it, because the dumps record that the game asked
// for the page but not whether the gate let it through.
struct GateRun {
  test::ScriptRun run;
  std::vector<std::string> logged;
};

GateRun runLogged(const std::string& script) {
  GateRun r;
  // The sink appends to the local r by reference, so it has to be replaced before r goes out of
  // scope. It must also be in place before the script starts, or early lines are missed.
  eng::log::setSink([&](eng::log::Level, std::string_view tag, std::string_view message) {
    r.logged.push_back(std::string(tag) + ": " + std::string(message));
  });
  r.run = runScript(script);
  eng::log::setSink({});
  return r;
}

// Looks for the phrase anywhere in the line, so the tag in front of the message does not matter.
bool opened(const GateRun& r) {
  return std::any_of(r.logged.begin(), r.logged.end(), [](const std::string& line) {
    return line.find("a grown-up opened moreApps") != std::string::npos;
  });
}

TEST(ScenarioHost, NoChildsPlayGetsPastTheGate) {
  // A long press where the keys are drawn and a drag over them (a scenario's
  // touches are the game's: what a player does on the host's cards is said
  // with host commands), then the answer's digits begun at the second: the
  // wrong key closes the gate, and the rest press nothing.
  const auto a = test::firstGate().answer();
  std::string script = std::string(kMoreOnTheTitle) + "dump\n";
  script += "down 512 366\nwait 4\nup 512 366\ndrag 300 300 720 300 240\nwait 1\n";
  // With an answer of 4 7 2, for instance, the keys pressed are 7 4 7 2. A gate that ignored the
  // first wrong key and stayed open would then receive the complete right answer, so this order
  // proves that one wrong key ends it.
  for (int digit : {a[1], a[0], a[1], a[2]})
    script += "host keypad " + std::to_string(digit) + "\n";
  script += "dump\n";
  const GateRun r = runLogged(script);
  ASSERT_EQ(r.run.exitCode, 0) << r.run.errors;
  EXPECT_EQ(count(hostCalls(r.run.dumps.at(0)), "moreApps"), 1) << "the call is logged";
  EXPECT_FALSE(opened(r));
}

// Every way a gate ends leaves the game where it was; only the right answer
// opens the page (here closed again by its button).
TEST(ScenarioHost, AWrongAnswerTheCloseButtonAndTheBackKeyLeaveTheGameWhereItWas) {
  // The script needs the digits before the run starts, so the tests depend on firstGate being the
  // gate that a fresh run shows first. The case that opens the page would fail if the two
  // differed.
  const desktop::ParentalGate gate = test::firstGate();
  const int wrong = test::digitNotAsked(gate);
  const auto a = gate.answer();
  struct Case {
    std::string what, act;
    bool opens;
  };
  const std::vector<Case> cases = {
      {"a wrong key", "host keypad " + std::to_string(wrong) + "\n", false},
      {"a right key, then a wrong one",
       "host keypad " + std::to_string(a[0]) + "\nhost keypad " + std::to_string(wrong) + "\n",
       false},
      {"the close button", "host close\n", false},
      {"the back key", "key\n", false},
      {"the right answer, then the page closed",
       "host keypad " + std::to_string(a[0]) + "\nhost keypad " + std::to_string(a[1]) +
           "\nhost keypad " + std::to_string(a[2]) + "\nhost close\n",
       true},
  };
  // Filled by the first case and compared with by all later ones, so no expected state has to be
  // written out by hand.
  std::optional<json> where;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Play on the title afterwards: the game answers as before.
    const GateRun r = runLogged(std::string(kMoreOnTheTitle) + c.act +
                                "frames 1\ndump\ndown 453 265\n" + "up 453 265\nwait 2\ndump\n");
    ASSERT_EQ(r.run.exitCode, 0) << r.run.errors;
    ASSERT_EQ(r.run.dumps.size(), 2u);
    EXPECT_EQ(opened(r), c.opens);
    const json& after = r.run.dumps[0];
    EXPECT_EQ(after["scene"], "HelloWorld");
    // Compares only the scene, nodes, globals and store. Host calls and sounds are left out of the
    // comparison. The first element is a plain string, so the braces build a four-element array.
    const json game = {after["scene"], after["nodes"], after["globals"], after["store"]};
    if (!where) where = game;
    EXPECT_EQ(game, *where) << "the game under the gate is as every other way left it";
    EXPECT_EQ(r.run.dumps[1]["scene"], "Level_Screen") << "Play still plays";
  }
}

TEST(ScenarioHost, KeypadNeedsADigit) {
  // The four lines cover a missing argument, a number of two digits, a word and one argument too
  // many; all must end in the same usage message.
  for (const char* line :
       {"host keypad\n", "host keypad 10\n", "host keypad x\n", "host keypad 1 2\n"}) {
    const auto run = runScript(line);
    EXPECT_EQ(run.exitCode, 1) << line;
    EXPECT_EQ(run.errors, "test.txt:1: usage: host keypad D (a digit, 0 to 9)\n") << line;
  }
}

// lockManage is the value of the LockManage global after the script, which starts from 0 in each
// run.
struct NotifyCase {
  const char* script;
  int lockManage;
};

void PrintTo(const NotifyCase& c, std::ostream* os) {
  *os << test::oneLine(c.script);
}

class ScenarioHostNotify : public ::testing::TestWithParam<NotifyCase> {};

TEST_P(ScenarioHostNotify, DeliversTheRewardedVideoNotification) {
  const auto run = runScript(std::string(GetParam().script) + "\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.dumps.at(0)["globals"]["LockManage"], GetParam().lockManage);
}

// Only "loaded" raises the global to 1. A failure after it does not take it back to 0, and
// "failed" or "earned" alone leaves it at 0.
INSTANTIATE_TEST_SUITE_P(Notifications, ScenarioHostNotify,
                         ::testing::Values(NotifyCase{"host notify loaded", 1},
                                           NotifyCase{"host notify failed", 0},
                                           NotifyCase{"host notify loaded\nhost notify failed", 1},
                                           NotifyCase{"host notify earned", 0}));

TEST(ScenarioShot, WritesAPngOfTheWindowSize) {
  const test::ScratchDir dir("shot");
  const auto file = dir / "title.png";
  cli::Options options;
  options.window = {320, 240};
  const auto run = runScript("scene HelloWorld\nshot " + file.string() + "\n", options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const auto size = eng::readPngSize(file);
  // Stops the test when the file has no readable PNG size, because the next line dereferences the
  // optional.
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(*size, eng::Size(320, 240));
}

TEST(ScenarioShot, AShotThatCannotBeWrittenNamesItsLine) {
  const auto run = runScript("scene HelloWorld\n\nshot /nonexistent-dir/x.png\ndump\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors.rfind("test.txt:3: could not write the shot", 0), 0u) << run.errors;
  EXPECT_TRUE(run.dumps.empty()) << "nothing after the failure runs";
}

}  // namespace
