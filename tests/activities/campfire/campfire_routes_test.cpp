// The ways into the camp fire: the activity select's fourth picture, the
// interlude when level_count is 4, and its class name.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "game/game_entry.h"
#include "screens/activity_select.h"
#include "screens/interlude.h"
#include "tests/common/game_fixture.h"

namespace {

// Starts from the screens that lead to the camp fire, or from its name, and reads the class name
// of the scene that results.
class CampFireRoutes : public test::GameFixture {};

TEST_F(CampFireRoutes, TheFourthPictureOfTheActivitySelectOpensTheCampFire) {
  run(game::createScene<game::ActivitySelect>());
  frames(1);
  tap(292.957672f, 141.600204f);
  // The change of scene may take no longer than this one frame after the tap.
  frames(1);
  EXPECT_EQ(runningClassName(), "CampFire_View");
  EXPECT_EQ(game::level_count, 0);
}

TEST_F(CampFireRoutes, TheInterludeOpensTheCampFireWhenLevelCountIsFour) {
  game::Device_Resosultion_Height = 768;
  game::level_count = 4;
  run(game::Interlude::scene());
  // The interlude has to hand over by itself within 7.2 s; no touch is sent.
  advance(7.2);
  EXPECT_EQ(runningClassName(), "CampFire_View");
  EXPECT_EQ(game::level_count, 4) << "the camp fire does not change it";
}

TEST_F(CampFireRoutes, TheRunnerBuildsTheCampFireByItsClassName) {
  auto scene = game::createSceneByName("CampFire_View");
  // This has to stop the test on null, because the next line dereferences the scene.
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(game::sceneClassName(*scene), "CampFire_View");
}

}  // namespace
