// The hand-on of one activity to the next by class name: the next scene
// replaces the running one at the end of the frame, and a name with no scene
// leaves the running scene as it is with one warning.
#include <gtest/gtest.h>

#include "activities/common/hand_on.h"
#include "tests/common/test_activity.h"

namespace test {
namespace {

class HandOn : public TestActivityFixture {};

TEST_F(HandOn, TheNamedSceneReplacesTheRunningOneAtTheEndOfTheFrame) {
  game::handOnTo("Level_Screen");
  EXPECT_EQ(runningClassName(), "Test_Activity");
  frames(1);
  EXPECT_EQ(runningClassName(), "Level_Screen");
}

TEST_F(HandOn, ANameWithNoSceneLeavesTheRunningSceneWithOneWarning) {
  const std::size_t before = warnings().size();
  game::handOnTo("No_Such_View");
  frames(3);
  EXPECT_EQ(runningClassName(), "Test_Activity");
  ASSERT_EQ(warnings().size(), before + 1);
  EXPECT_NE(warnings().back().find("No_Such_View"), std::string::npos);
}

}  // namespace
}  // namespace test
