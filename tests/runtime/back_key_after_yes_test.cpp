// Yes on the exit popup replaces the activity at the end of the frame; a
// back key in that same frame must not open a second popup over the leaving
// activity, or the activity select would start paused with `open_check` 1
// and no popup to lift it: stuck for good. Whichever way the popup opened.
#include <gtest/gtest.h>

#include <string>

#include "tests/runtime/run_script.h"

namespace {

struct PopupCase {
  const char* name;
  const char* toThePopup;  // a script that ends with the exit popup open
};

void PrintTo(const PopupCase& c, std::ostream* os) {
  *os << c.name;
}

class BackKeyInTheFrameOfYes : public ::testing::TestWithParam<PopupCase> {};

TEST_P(BackKeyInTheFrameOfYes, LeavesTheActivitySelectAnswerable) {
  const auto run = test::runScript(std::string("host interstitial off\n") + GetParam().toThePopup +
                                   "dump\n"
                                   "down 906 600\nkey\nup 906 600\nframes 2\ndump\n"
                                   "key\nframes 2\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 3u);
  EXPECT_TRUE(run.dumps[0]["paused"]) << "the popup is not open";
  const auto& select = run.dumps[1];
  EXPECT_EQ(select["scene"], "Level_Screen");
  EXPECT_FALSE(select["paused"]);
  EXPECT_EQ(select["globals"]["open_check"], 0);
  EXPECT_EQ(run.dumps[2]["scene"], "HelloWorld") << "the activity select does not answer";
}

INSTANTIATE_TEST_SUITE_P(
    BothWaysIn, BackKeyInTheFrameOfYes,
    ::testing::Values(PopupCase{"BackKey", "scene Marshmallow_View\nwait 1\nkey\nwait 0.5\n"},
                      PopupCase{"HomeButton",
                                "scene Hair_Styling_View\nwait 1\n"
                                "down 66.73 677.6\nup 66.73 677.6\nwait 0.5\n"}));

}  // namespace
