// What runtimes reach through the game's entry points: scenes by class name
// and the globals by name.
#include <algorithm>

#include "app/game_state.h"
#include "game/game_entry.h"
#include "tests/common/game_fixture.h"
#include "tests/common/test_activity.h"

namespace {

class GameEntry : public test::GameFixture {};

// Checks the round trip for each name: the name builds a scene, the scene reports the same name,
// and the list of names contains it. SCOPED_TRACE tells which name failed.
TEST_F(GameEntry, BuildsEveryScreenByItsClassName) {
  const auto names = game::sceneClassNames();
  for (const char* name : {"Zentrovask_LoadingScreen", "HelloWorld", "Level_Screen",
                           "Exit_PopUp_Ad_View", "LoadingScreen_Velmor"}) {
    SCOPED_TRACE(name);
    auto scene = game::createSceneByName(name);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(game::sceneClassName(*scene), name);
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
  }
}

// A routed activity can be built by name once its route is registered. An unknown name gives null,
// and a scene that is none of the game's own reports an empty class name.
TEST_F(GameEntry, BuildsARoutedActivityByItsClassNameAndNothingForAnUnknownName) {
  routeActivity(2, test::Test_Activity::kClassName, &game::createScene<test::Test_Activity>);
  auto scene = game::createSceneByName("Test_Activity");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(game::sceneClassName(*scene), "Test_Activity");
  EXPECT_EQ(game::createSceneByName("No_Such_View"), nullptr);
  EXPECT_EQ(game::sceneClassName(*eng::Scene::create()), "");
}

struct GlobalCase {
  const char* name;
  const char* value;
  bool accepted;
};

class SetGlobal : public test::GameFixture, public ::testing::WithParamInterface<GlobalCase> {};

// Only the returned verdict is checked here; the effect on the stored values is covered by the
// dump test.
TEST_P(SetGlobal, AcceptsKnownNamesWithValuesThatParse) {
  EXPECT_EQ(game::setGlobal(GetParam().name, GetParam().value), GetParam().accepted);
}

// The whole text has to parse, so "3x" and the empty string fail where "3" passes. Signs depend on
// the global: level_count takes -1, but sound_manage2 refuses -7. RateUsManage takes words and
// digits, but not "maybe".
INSTANTIATE_TEST_SUITE_P(
    Globals, SetGlobal,
    ::testing::Values(
        GlobalCase{"level_count", "3", true}, GlobalCase{"level_count", "-1", true},
        GlobalCase{"level_count", "3x", false}, GlobalCase{"level_count", "", false},
        GlobalCase{"open_check", "1", true}, GlobalCase{"LockManage", "1", true},
        GlobalCase{"RateUsManage", "true", true}, GlobalCase{"RateUsManage", "0", true},
        GlobalCase{"RateUsManage", "maybe", false}, GlobalCase{"sound_manage1", "7", true},
        GlobalCase{"sound_manage2", "-7", false}, GlobalCase{"no_such_global", "1", false}));

// The dump has a fixed order that differs from the order of the calls here, and includes
// open_check although it was never set. Values come out as numbers, so true becomes 1.
TEST_F(GameEntry, DumpsTheGlobalsItWasGiven) {
  ASSERT_TRUE(game::setGlobal("level_count", "4"));
  ASSERT_TRUE(game::setGlobal("RateUsManage", "true"));
  ASSERT_TRUE(game::setGlobal("LockManage", "1"));
  EXPECT_FALSE(game::setGlobal("level_count", "five"));
  EXPECT_EQ(game::level_count, 4) << "a value that does not parse changes nothing";
  const auto dump = game::dumpGlobals();
  EXPECT_EQ(dump,
            (std::vector<std::pair<std::string, double>>{
                {"level_count", 4}, {"open_check", 0}, {"RateUsManage", 1}, {"LockManage", 1}}));
}

}  // namespace
