// The marshmallow treat played whole by the scenario runner: on its own (the
// making step by step, the decorating from two categories and the next
// button to the interlude, with shots of the roasting and of the decorated
// treat), and after the camp fire that hands on to it, from the activity
// select to the interlude.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/runtime/run_script.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;
using test::effectPlays;
using test::nodeNamed;

// Plays one of two scripts through play(), which leaves the dumps in the fixture for the test to
// read by index. at() and visible() then look a node up by its image name and check where it
// stands or whether it shows. Both scripts end on the interlude with the same level_count, whether
// the treat was opened on its own or reached from the camp fire.
constexpr const char* kShots[] = {"marshmallow_roasting.png", "marshmallow_decorated.png"};

// True if the node exists and both coordinates lie within 0.05 of those given. For x = 815.5, a
// dumped 815.46 passes and 815.56 does not. A missing node gives false, not a crash.
bool at(const json& dump, const std::string& name, double x, double y) {
  const json* n = nodeNamed(dump, name);
  return n && std::abs((*n)["x"].get<double>() - x) < 0.05 &&
         std::abs((*n)["y"].get<double>() - y) < 0.05;
}

// A node that is absent counts as not visible, so a false result does not prove that the node is
// in the tree.
bool visible(const json& dump, const std::string& name) {
  const json* n = nodeNamed(dump, name);
  return n && (*n)["visible"].get<bool>();
}

class MarshmallowScenario : public ::testing::Test {
 protected:
  // Plays tests/scenarios/`name`, its shots sent to a scratch directory
  // rather than the working directory.
  void play(const std::string& name) {
    const test::ScriptRun run = test::runScenarioFile(name, shotDir.path());
    // Fatal here means leaving play(), not the test. The dumps then stay empty, and the size check
    // that follows each call ends the test.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    dumps = run.dumps;
  }
  const test::ScratchDir shotDir{"marshmallow"};
  std::vector<json> dumps;
};

TEST_F(MarshmallowScenario, MakingDecoratingAndOnToTheInterlude) {
  play("marshmallow.txt");
  ASSERT_EQ(dumps.size(), 7u);
  const json& entered = dumps[0];
  EXPECT_EQ(entered["scene"], "Marshmallow_View");
  // Positions are compared at rest, so the script must wait for a movement to end before it dumps.
  EXPECT_TRUE(at(entered, "Marshmallow_In_Plate.png", 815.5, 217.27));

  const json& onFork = dumps[1];
  EXPECT_TRUE(at(onFork, "FIre_1.png", 234.46, 252.22));
  EXPECT_EQ(effectPlays(onFork, "p6_fire.mp3"), 1);
  EXPECT_EQ(effectPlays(onFork, "nice_01.mp3"), 1);

  const json& roasted = dumps[2];
  EXPECT_TRUE(at(roasted, "Chocolate_In_Rapper_02.png", 214.49, 565.70));
  EXPECT_TRUE(at(roasted, "Table.png", 495.03, 184.33));

  const json& stacked = dumps[3];
  EXPECT_TRUE(at(stacked, "Cookie_012.png", 532.97, 374.13));
  EXPECT_EQ(effectPlays(stacked, "well_done_02.mp3"), 1);

  const json& finished = dumps[4];
  EXPECT_TRUE(at(finished, "Biscuit_Cake.png", 424.15, 273.18));
  // Position alone would also hold for a cake that has not faded in, so full opacity is checked
  // too.
  EXPECT_EQ((*nodeNamed(finished, "Biscuit_Cake.png"))["opacity"], 255);
  EXPECT_TRUE(at(finished, "next.png", 303.71, 66.52));
  EXPECT_EQ(effectPlays(finished, "tada_01.mp3"), 1);

  const json& decorated = dumps[5];
  EXPECT_TRUE(visible(decorated, "Ice_Cream_Use_06.png"));
  // Item 1 was chosen before item 6, so its picture must have been hidden again by the later
  // choice.
  EXPECT_FALSE(visible(decorated, "Ice_Cream_Use_01.png")) << "one ice cream at a time";
  EXPECT_TRUE(visible(decorated, "Plate_Use_03.png"));
  EXPECT_FALSE(visible(decorated, "Plate_Use_02.png"));
  // Both choices fall between the same two dumps, so their plays add up to 2.
  EXPECT_EQ(effectPlays(decorated, "cool_01.mp3"), 2) << "ice-cream item 1 and plate item 3";
  for (const char* shot : kShots) {
    EXPECT_TRUE(fs::exists(shotDir / shot)) << shot;
  }

  const json& after = dumps[6];
  EXPECT_EQ(after["scene"], "LoadingScreen_Velmor");
  EXPECT_EQ(after["globals"]["level_count"], 5);
  EXPECT_EQ(effectPlays(after, "button_touch123.mp3"), 1);
}

TEST_F(MarshmallowScenario, CampFireThenTheTreatFromTheActivitySelectToTheInterlude) {
  play("campfire_marshmallow.txt");
  ASSERT_EQ(dumps.size(), 4u);
  EXPECT_EQ(dumps[0]["scene"], "CampFire_View");
  // The scene has changed between two dumps of the same script, which shows the hand-over from the
  // camp fire.
  EXPECT_EQ(dumps[1]["scene"], "Marshmallow_View");

  const json& finished = dumps[2];
  EXPECT_EQ(finished["scene"], "Marshmallow_View");
  // The same resting places as in the test of the treat on its own, so a change to the layout must
  // be made in both.
  EXPECT_TRUE(at(finished, "Biscuit_Cake.png", 424.15, 273.18));
  EXPECT_TRUE(at(finished, "next.png", 303.71, 66.52));

  const json& after = dumps[3];
  EXPECT_EQ(after["scene"], "LoadingScreen_Velmor");
  EXPECT_EQ(after["globals"]["level_count"], 5);
  // One item is chosen in this script, so the sound counted twice in the other test is heard once
  // here.
  EXPECT_EQ(effectPlays(after, "cool_01.mp3"), 1) << "ice-cream item 1 was chosen";
  EXPECT_EQ(effectPlays(after, "button_touch123.mp3"), 1);
}

}  // namespace
