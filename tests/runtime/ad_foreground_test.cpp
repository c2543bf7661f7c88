// A full-screen ad takes the foreground as a phone's ad activity does: while
// the host's interstitial or rewarded video shows, the game is in the
// background (no game time, the music paused), and it comes back when the ad
// ends. A scenario's ads last 0 s unless it says `host ad-seconds S`, so by
// default nothing pauses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/runtime/run_script.h"

namespace {

using json = nlohmann::ordered_json;
using test::nodeNamed;
using test::runScript;

constexpr double kFrame = 1.0 / 60;

// The activity select's kayak picture opens the race with an interstitial;
// dumps at the race's first frame, 2 s later and 5 s after that.
constexpr char kIntoTheRace[] =
    "scene Level_Screen\nwait 1\ndown 163.15 423.6\nup 163.15 423.6\nframes 1\ndump\n"
    "wait 2\ndump\nwait 5\ndump\n";
constexpr char kInstructionPanel[] = "Paenl.png";
// Where the race's instruction panel waits while it is read.
constexpr double kPanelShownY = 394.98;

int hostCalls(const json& dump, const std::string& call) {
  const std::vector<std::string> calls = test::hostCalls(dump);
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

int audioCalls(const json& dump, const std::string& op) {
  int n = 0;
  for (const json& call : dump["sounds"]) n += call["op"] == op;
  return n;
}

TEST(AdForeground, TheRaceWaitsBehindItsInterstitialAndItsPanelIsStillUpWhenTheAdCloses) {
  const auto run = runScript(std::string("host ad-seconds 5\n") + kIntoTheRace);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 3u);
  const json &entered = run.dumps[0], &during = run.dumps[1], &after = run.dumps[2];

  EXPECT_EQ(entered["scene"], "Flappy_Girl_View");
  EXPECT_EQ(hostCalls(entered, "interstitialAd"), 1);
  for (const json* d : {&entered, &during}) {
    EXPECT_FALSE((*d)["frameLoop"]) << "the game is behind the ad";
    EXPECT_FALSE((*d)["music"]["playing"]);
  }
  EXPECT_EQ(audioCalls(entered, "pauseMusic"), 1);
  EXPECT_DOUBLE_EQ(during["t"], entered["t"]) << "no game time passes behind the ad";
  EXPECT_TRUE(during["sounds"].empty());

  EXPECT_TRUE(after["frameLoop"]);
  EXPECT_TRUE(after["music"]["playing"]);
  EXPECT_EQ(audioCalls(after, "resumeMusic"), 1);
  EXPECT_EQ(audioCalls(after, "pauseMusic"), 0);
  EXPECT_NEAR(after["t"].get<double>(), entered["t"].get<double>() + 2, kFrame + 1e-6)
      << "the race ran the 2 s after the ad";
  const json* panel = nodeNamed(after, kInstructionPanel);
  ASSERT_NE(panel, nullptr);
  EXPECT_NEAR((*panel)["y"].get<double>(), kPanelShownY, 0.01) << "the panel is up to be read";
}

TEST(AdForeground, ByDefaultAScenariosAdTakesNoTimeAndNothingPauses) {
  const auto run = runScript(kIntoTheRace);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 3u);
  for (const json& d : run.dumps) {
    EXPECT_TRUE(d["frameLoop"]);
    EXPECT_TRUE(d["music"]["playing"]);
    EXPECT_EQ(audioCalls(d, "pauseMusic") + audioCalls(d, "resumeMusic"), 0);
  }
  EXPECT_EQ(hostCalls(run.dumps[0], "interstitialAd"), 1);
  EXPECT_NEAR(run.dumps[2]["t"].get<double>(), run.dumps[0]["t"].get<double>() + 7, 1e-6);
  const json* panel = nodeNamed(run.dumps[2], kInstructionPanel);
  ASSERT_NE(panel, nullptr);
  EXPECT_GT((*panel)["box"][1].get<double>(), 768) << "7 s into the race the panel has left";
}

// The player's own trips to the background and an ad's: one never brings
// back what the other still holds away.
struct OverlapCase {
  const char* name;
  const char* script;  // after the race opened behind a 2 s ad
  bool frameLoop;      // at the dump
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
  *os << c.name;
}

class AdOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(AdOverlap, TheGameComesBackOnlyWhenNeitherHoldsItAway) {
  const auto run =
      runScript(std::string("host ad-seconds 2\nscene Level_Screen\nwait 1\n") +
                "down 163.15 423.6\nup 163.15 423.6\nframes 1\n" + GetParam().script + "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.dumps.at(0)["frameLoop"], GetParam().frameLoop);
}

INSTANTIATE_TEST_SUITE_P(PlayerAndAd, AdOverlap,
                         ::testing::Values(OverlapCase{"the ad ends alone", "wait 3\n", true},
                                           OverlapCase{"the ad ends with the player away",
                                                       "background\nwait 3\n", false},
                                           OverlapCase{"the player away and back during the ad",
                                                       "background\nwait 1\nforeground\n", false},
                                           OverlapCase{"the player back after the ad",
                                                       "background\nwait 3\nforeground\n", true},
                                           OverlapCase{"a foreground of the player's alone",
                                                       "foreground\nwait 1\n", false}));

// The dress-up's video offer: watch, the video, the reward; the hair is free
// at the press and stays free once the game is back.
TEST(AdForeground, TheDressUpUnlockHoldsThroughTheRewardedVideo) {
  const auto run = runScript(
      "host rewarded on\nhost notify loaded\nscene Level_Screen\nwait 1\n"
      "down 956.39 427.2\nup 956.39 427.2\nframes 1\n"
      // Hair, its second page, the locked style 7: the offer opens.
      "down 84.7 548.73\nup 84.7 548.73\nwait 2\ndown 940.3 55.51\nup 940.3 55.51\nwait 2\n"
      "down 936.3 464.87\nup 936.3 464.87\nwait 1\n"
      // Watch, with a video as long as a window's.
      "host ad-seconds 5\ndown 512 240.273\nup 512 240.273\nframes 1\ndump\nwait 5\ndump\n"
      // A second later style 7 goes on.
      "wait 1\ndown 936.3 464.87\nup 936.3 464.87\nwait 2\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 3u);
  const json &video = run.dumps[0], &back = run.dumps[1], &worn = run.dumps[2];
  EXPECT_EQ(hostCalls(video, "RewardVideoAD"), 1);
  EXPECT_FALSE(video["frameLoop"]);
  EXPECT_FALSE(video["music"]["playing"]);
  EXPECT_EQ(video["store"]["HairVKey"], true) << "the unlock does not wait for the video";
  EXPECT_TRUE(back["frameLoop"]);
  EXPECT_TRUE(back["music"]["playing"]);
  EXPECT_EQ(audioCalls(back, "resumeMusic"), 1);
  EXPECT_EQ(back["store"]["HairVKey"], true);
  const json* hair = nodeNamed(worn, "Hair_Use_07.png");
  ASSERT_NE(hair, nullptr);
  EXPECT_TRUE((*hair)["visible"]) << "the style unlocked goes on";
}

}  // namespace
