// A whole camp fire played by the scenario runner, from the activity select
// to the hand-on to the marshmallow treat five seconds after the lighting.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/scenario_runner.h"
#include "engine/core/log.h"

namespace {

using nlohmann::json;

constexpr char kScript[] = PINECAMP_TEST_DATA "/../scenarios/campfire.txt";
// Text of the warning that the hand-on must not log. The fixture notes each one, and the test ends
// by expecting none.
constexpr char kHandOnWarning[] = "no Marshmallow_View scene";

// A file that can't be opened gives an empty string, not an error, which is why SetUp checks for
// emptiness before it runs the script.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Finds the nth node of that name in the dump's order, counted from 0. The && short-circuits, so
// nth goes down only on a matching name. The pointer leads into the dump itself and is valid only
// as long as the dump is; with too few matches it is null.
const json* nodeShowing(const json& dump, const std::string& name, int nth = 0) {
  for (const json& node : dump["nodes"])
    if (node["name"] == name && nth-- == 0) return &node;
  return nullptr;
}

// The -1 for a sound never played lets the tests ask for >= 0, so a play at time 0 still counts.
double firstPlay(const json& dump, const std::string& file) {
  for (const json& call : dump["sounds"])
    if (call["op"] == "playEffect" && call["file"] == file) return call["t"].get<double>();
  return -1;
}

class CampFireScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string script = readFile(kScript);
    ASSERT_FALSE(script.empty()) << kScript;
    // Each hand-on warning is noted with the number of dumps written before it.
    eng::log::setSink([this](eng::log::Level level, std::string_view, std::string_view message) {
      if (level != eng::log::Level::Warning ||
          message.find(kHandOnWarning) == std::string_view::npos)
        return;
      const std::string written = out.str();
      // The runner writes one line per dump, so the newlines so far tell between which dumps the
      // warning came.
      handOnWarnings.push_back(static_cast<int>(std::count(written.begin(), written.end(), '\n')));
    });
    cli::Options options;
    options.headless = true;
    options.script = kScript;
    const int code = cli::runScenario(script, options, out, err);
    // The sink holds this fixture's pointer. It is taken out before the exit code is asserted,
    // because a failed ASSERT returns at once and would leave it set.
    eng::log::setSink({});
    ASSERT_EQ(code, 0) << err.str();
    for (std::string line; std::getline(out, line);) dumps.push_back(json::parse(line));
  }
  std::stringstream out, err;
  std::vector<json> dumps;
  std::vector<int> handOnWarnings;
};

TEST_F(CampFireScenario, WholeCampFireFromTheActivitySelectToTheHandOn) {
  ASSERT_EQ(dumps.size(), 8u);
  const json& entered = dumps[0];
  const json& gathered = dumps[1];
  const json& raked = dumps[2];
  const json& laid = dumps[3];
  const json& ringed = dumps[4];
  const json& lit = dumps[5];
  const json& beforeHandOn = dumps[6];
  const json& afterHandOn = dumps[7];

  EXPECT_EQ(entered["scene"], "CampFire_View");
  for (const json* dump : {&gathered, &raked, &laid, &ringed, &lit, &beforeHandOn})
    EXPECT_EQ((*dump)["scene"], "CampFire_View");

  EXPECT_GE(firstPlay(gathered, "tool_aayu.mp3"), 0) << "the rake came";
  EXPECT_EQ((*nodeShowing(raked, "campfire_view_soil_2.png"))["opacity"], 255);
  // The five sticks have pictures numbered 1 to 5, and each must be visible once laid.
  for (int n = 1; n <= 5; ++n) {
    const json* laidStick =
        nodeShowing(laid, "campfire_view_brunches_" + std::to_string(n) + ".png");
    ASSERT_NE(laidStick, nullptr);
    EXPECT_EQ((*laidStick)["visible"], true) << n;
  }
  EXPECT_EQ((*nodeShowing(ringed, "campfire_view_small_soil.png"))["visible"], false);
  EXPECT_GE(firstPlay(ringed, "Lightup_Fire.mp3"), 0);

  // The lighting is the zero point for the two times below. Dumps at 4.9 s and 5.1 s stand on
  // either side of the hand-on at 5 s, and the 0.02 s tolerance is a little more than one frame of
  // 1/60 s.
  const double litAt = firstPlay(lit, "fire_burning.mp3");
  ASSERT_GE(litAt, 0) << "the fire lit";
  EXPECT_EQ((*nodeShowing(lit, "campfire_view_fire_animation_fire_progress_bar.png"))["percent"],
            100);
  EXPECT_NE(nodeShowing(lit, "fire_123.plist"), nullptr);

  // The friends stand at the fire just before the hand-on.
  EXPECT_NEAR(beforeHandOn["t"].get<double>() - litAt, 4.9, 0.02);
  const json* c1 = nodeShowing(beforeHandOn, "campfire_view_carecter_1.png");
  EXPECT_NEAR((*c1)["x"].get<double>(), 268.40, 0.01);
  EXPECT_NEAR((*c1)["y"].get<double>(), 421.94, 0.01);

  // At 5 s the hand-on: the marshmallow treat runs, by a plain replacement.
  EXPECT_NEAR(afterHandOn["t"].get<double>() - litAt, 5.1, 0.02);
  EXPECT_EQ(afterHandOn["scene"], "Marshmallow_View");
  EXPECT_EQ(afterHandOn["transition"], false);
  EXPECT_TRUE(handOnWarnings.empty());
}

}  // namespace
