// A whole dress-up played by the scenario runner, from the activity select
// to the interlude screen, with one unlock; played twice on one data
// directory, the second run finds the hair still free.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/runtime/run_script.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using test::effectPlays;
using test::nodeNamed;

// Plays dressup.txt twice and checks the six dumps that each play() returns in script order. The
// helpers read a dump as JSON: worn() picks out the visible styles, and visibleBadges() finds what
// a badge sits on by resolving its parent with nodeById(). Both plays share the fixture's data
// directory, so the order matters: the first must store the hair key before the second can start
// with it.
constexpr const char* kShots[] = {"dressup_offer.png", "dressup_dressed.png"};

// The result points into the dump, so the dump has to outlive it. An id that no node carries gives
// null.
const Json* nodeById(const Json& dump, int id) {
  for (const Json& node : dump["nodes"])
    if (node["id"] == id) return &node;
  return nullptr;
}

// The styles the character wears, by image.
std::vector<std::string> worn(const Json& dump) {
  std::vector<std::string> styles;
  // Styles come out in the dump's node order, not sorted. The tests lean on this when they read
  // the hair as entry 2, after the shoes and the dress.
  for (const Json& node : dump["nodes"]) {
    const std::string name = node["name"];
    if (node["visible"] == true && name.find("_Use_") != std::string::npos) styles.push_back(name);
  }
  return styles;
}

// The visible badges on items of the pattern's stem, wherever they stand.
int visibleBadges(const Json& dump, const std::string& itemStem) {
  int n = 0;
  for (const Json& node : dump["nodes"]) {
    // Badges share one image name, so the name alone cannot tell which panel a badge belongs to;
    // its parent's name decides.
    if (node["name"] != "Video_Button.png" || node["visible"] != true) continue;
    const Json* item = nodeById(dump, node["parent"]);
    if (item && item->at("name").get<std::string>().starts_with(itemStem)) ++n;
  }
  return n;
}

class DressupScenario : public ::testing::Test {
 protected:
  // Plays the script on the shared data directory, its shots in the scratch one.
  std::vector<Json> play() {
    cli::Options options;
    options.dataDir = data.path().string();
    const test::ScriptRun run = test::runScenarioFile("dressup.txt", shots.path(), options);
    // A fatal ASSERT cannot be used in a function that returns a value. A failed run is recorded
    // here, and the size check after each play() stops the test if dumps are lacking.
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return run.dumps;
  }
  const test::ScratchDir data{"dressup-data"};
  const test::ScratchDir shots{"dressup-shots"};
};

TEST_F(DressupScenario, WholeActivityWithOneUnlockThenTheUnlockKeptOnTheNextRun) {
  const std::vector<Json> first = play();
  // Fatal, because the indexes 0 to 5 used below need six dumps.
  ASSERT_EQ(first.size(), 6u);
  const Json& entered = first[0];
  EXPECT_EQ(entered["scene"], "Dressup");
  EXPECT_EQ(entered["globals"]["LockManage"], 1);
  EXPECT_TRUE(entered["store"].empty());
  EXPECT_EQ(worn(entered), (std::vector<std::string>{"Shoes_Use_01.png", "Dress_Use_02.png",
                                                     "Hair_Use_09.png", "Goggle_Use_03.png"}));

  const Json& hairTwo = first[1];
  EXPECT_EQ(worn(hairTwo)[2], "Hair_Use_02.png");
  // Eight hair items are still locked here. The same count drops to 0 once the key is stored.
  EXPECT_EQ(visibleBadges(hairTwo, "Panel_Hair_Button_"), 8);
  EXPECT_EQ(effectPlays(hairTwo, "fix_success.mp3"), 1);

  const Json& offer = first[2];
  const Json* popup = nodeNamed(offer, "FV_BG_Trans_vumex.png");
  ASSERT_NE(popup, nullptr);
  // The popup is judged by its parent's position: x is 0 while the offer is on screen and 2000
  // while it waits out of view, as the second run expects.
  const Json* container = nodeById(offer, popup->at("parent"));
  EXPECT_EQ(container->at("x"), 0);
  EXPECT_EQ(worn(offer)[2], "Hair_Use_02.png") << "a locked style changes nothing";

  const Json& unlocked = first[3];
  EXPECT_EQ(unlocked["store"]["HairVKey"], true);
  EXPECT_EQ(visibleBadges(unlocked, "Panel_Hair_Button_"), 0);
  // The reward video has to be the first host call since the previous dump.
  EXPECT_EQ(test::hostCalls(unlocked).front(), "RewardVideoAD");

  const Json& dressed = first[4];
  EXPECT_EQ(worn(dressed), (std::vector<std::string>{"Shoes_Use_02.png", "Dress_Use_01.png",
                                                     "Hair_Use_07.png", "Goggle_Use_01.png"}));
  EXPECT_FALSE(dressed["store"].contains("DressVKey")) << "closing the offer keeps the lock";

  const Json& after = first[5];
  EXPECT_EQ(after["scene"], "LoadingScreen_Velmor");
  EXPECT_EQ(after["globals"]["level_count"], 4);
  for (const char* shot : kShots) {
    EXPECT_TRUE(fs::exists(shots / shot)) << shot;
    EXPECT_GT(fs::file_size(shots / shot), 0u) << shot;
  }

  const std::vector<Json> second = play();
  ASSERT_EQ(second.size(), 6u);
  EXPECT_EQ(second[0]["store"]["HairVKey"], true);
  EXPECT_EQ(visibleBadges(second[1], "Panel_Hair_Button_"), 0) << "the hair is free for good";
  const Json* waiting = nodeNamed(second[2], "FV_BG_Trans_vumex.png");
  EXPECT_EQ(nodeById(second[2], waiting->at("parent"))->at("x"), 2000) << "no offer this time";
  EXPECT_EQ(worn(second[3])[2], "Hair_Use_07.png");
  // Looks through the whole second run, so an advert asked for at any of its six dumps fails the
  // test.
  for (const Json& dump : second)
    for (const std::string& call : test::hostCalls(dump)) EXPECT_NE(call, "RewardVideoAD");
  EXPECT_EQ(second[5]["globals"]["level_count"], 4);
}

}  // namespace
