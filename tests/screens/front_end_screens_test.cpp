// Every front-end screen builds, lays out its images and labels and runs
// through its first seconds from the placeholder manifest alone, without a
// warning.
#include "app/game_state.h"
#include "game/game_entry.h"
#include "tests/common/game_fixture.h"

namespace {

class FrontEndScreen : public test::GameFixture,
                       public ::testing::WithParamInterface<const char*> {};

TEST_P(FrontEndScreen, BuildsAndRunsWithoutAWarning) {
  game::Device_Resosultion_Height = 768;
  host().setAnswer("isIconLoaded", "YES");
  host().setAnswer("bannerHeight", "50");
  auto scene = game::createSceneByName(GetParam());
  ASSERT_NE(scene, nullptr);
  run(std::move(scene));
  advance(4);
  EXPECT_EQ(runningClassName(), GetParam());
  EXPECT_TRUE(warnings().empty()) << warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Screens, FrontEndScreen,
                         ::testing::Values("Zentrovask_LoadingScreen", "HelloWorld", "Level_Screen",
                                           "Exit_PopUp_Ad_View", "LoadingScreen_Velmor"));

}  // namespace
