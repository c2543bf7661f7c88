// The project's own check of its layering: the product's includes run one
// way only, and the rule itself catches an include that runs upward.
#include <fstream>

#include <gtest/gtest.h>

#include "tests/layering/include_rules.h"
#include "tests/support/scratch_dir.h"

namespace test {
namespace {

// One include and the verdict expected of it. Both paths run from the source root, since the layer
// is read from the first folder of each.
struct Case {
  const char* file;
  const char* included;
  bool allowed;
};

// Takes its rows from the table below, so a new rule needs a new row and no new test body.
class IncludeRule : public ::testing::TestWithParam<Case> {};

TEST_P(IncludeRule, FollowsTheLayers) {
  const Case& c = GetParam();
  // The message carries both paths because the two booleans compared would not tell which row
  // failed.
  EXPECT_EQ(includeAllowed(c.file, c.included), c.allowed) << c.file << " -> " << c.included;
}

INSTANTIATE_TEST_SUITE_P(
    Layers, IncludeRule,
    ::testing::Values(
        // Downward along each chain, and within a layer.
        Case{"cli/main.cpp", "game/game_entry.h", true},
        Case{"cli/program.cpp", "host/desktop_host.h", true},
        Case{"game/activity_routes.cpp", "activities/kayak/scene.h", true},
        Case{"activities/kayak/scene.h", "activities/common/activity_frame.h", true},
        Case{"activities/kayak/touch.cpp", "activities/kayak/scene.h", true},
        Case{"activities/campfire/scene.cpp", "screens/interlude.h", true},
        Case{"screens/title.cpp", "app/scene_frame.h", true},
        Case{"app/banner_fit.cpp", "bridge/quabbitone.h", true},
        Case{"host/desktop_host.h", "bridge/host.h", true},
        Case{"bridge/host.cpp", "engine/core/log.h", true},
        Case{"engine/backends/sdl/renderer.cpp", "engine/core/node.h", true},
        Case{"engine/backends/sdl_module/runtime_entries.cpp", "engine/backends/sdl/sdl_runtime.h",
             true},
        // Outside headers and folders outside the layers are not ruled.
        Case{"engine/core/node.h", "nlohmann/json.hpp", true},
        Case{"tests/screens/title_test.cpp", "cli/program.h", true},
        // Upward, across the chains, and sideways between activities.
        Case{"engine/core/node.cpp", "app/game_state.h", false},
        Case{"engine/runtime/director.cpp", "engine/backends/sdl/window.h", false},
        Case{"bridge/host.cpp", "host/desktop_host.h", false},
        Case{"app/scene_frame.cpp", "screens/exit_popup.h", false},
        Case{"screens/activity_select.cpp", "activities/kayak/scene.h", false},
        Case{"activities/kayak/scene.cpp", "game/game_entry.h", false},
        Case{"activities/campfire/handover.cpp", "activities/marshmallow/scene.h", false},
        Case{"host/desktop_host.cpp", "app/game_state.h", false},
        Case{"host/desktop_host.cpp", "game/game_entry.h", false},
        Case{"game/game_entry.cpp", "cli/options.h", false},
        Case{"game/game_entry.cpp", "host/desktop_host.h", false}));

// Builds a small tree with a single include that runs upward, among lines and files that must be
// passed over. The exact count of one shows that none of those others was reported.
TEST(IncludeDirection, AnUpwardIncludeInATreeIsFoundWithItsFileAndLine) {
  ScratchDir root("layering");
  std::filesystem::create_directories(root / "engine/core");
  std::filesystem::create_directories(root / "screens");
  std::ofstream(root / "engine/core/node.cpp") << "#include <vector>\n"
                                                  "#include \"engine/core/node.h\"\n"
                                                  "  #  include \"screens/title.h\"\n";
  // From screens down to engine, so this file is read and adds nothing.
  std::ofstream(root / "screens/title.cpp") << "#include \"engine/core/node.h\"\n";
  // This include would run upward from screens to cli, but the search reads .h and .cpp files
  // alone, so the text file must not count.
  std::ofstream(root / "screens/notes.txt") << "#include \"cli/program.h\"\n";
  const auto found = upwardIncludes(root.path());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].file, "engine/core/node.cpp");
  // Lines are counted from 1, so the third line written above is reported as 3.
  EXPECT_EQ(found[0].line, 3);
  EXPECT_EQ(found[0].included, "screens/title.h");
}

// Runs the search over the real source tree and reports a separate failure for each include found,
// so one run lists them all.
TEST(IncludeDirection, EveryIncludeOfTheProductRunsDownward) {
  for (const UpwardInclude& bad : upwardIncludes(PINECAMP_SOURCE_DIR))
    ADD_FAILURE() << bad.file << ":" << bad.line << " includes " << bad.included
                  << ", which is above it";
  // The search skips a layer whose folder is not there, so a wrong source root would give an empty
  // list and pass. Finding engine under the root rules that out.
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(PINECAMP_SOURCE_DIR) / "engine"));
}

}  // namespace
}  // namespace test
