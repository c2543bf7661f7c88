// The window's renderer: accelerated only where a GPU can run it, SDL's
// software renderer elsewhere, the user's SDL_RENDER_DRIVER before either.
#include "engine/backends/sdl/render_path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/scratch_dir.h"

namespace {

using eng::sdl::GraphicsFacts;
using eng::sdl::RenderPath;

// The facts are, in order, the driver the user named, the window system, whether there is a render
// node and whether the X server has DRI. DRI counts only under X11: the Wayland row is accelerated
// without it. Naming a driver comes before the hardware, so "opengl" gives UserChoice even with no
// GPU.
TEST(RenderPath, AcceleratedOnlyWithAGpuTheDisplayLetsTheGameReach) {
  struct Case {
    const char* what;
    GraphicsFacts facts;
    RenderPath path;
  };
  const Case cases[] = {
      {"X server with DRI and a render node", {"", "x11", true, true}, RenderPath::Accelerated},
      {"Wayland with a render node", {"", "wayland", true, false}, RenderPath::Accelerated},
      {"no render node (a machine without a GPU)", {"", "x11", false, false}, RenderPath::Software},
      {"no render node under Wayland", {"", "wayland", false, false}, RenderPath::Software},
      {"a GPU, but an X server without DRI (Xvfb)", {"", "x11", true, false}, RenderPath::Software},
      {"the user names the software renderer",
       {"software", "x11", true, true},
       RenderPath::Software},
      {"the user names GL on a machine without a GPU",
       {"opengl", "x11", false, false},
       RenderPath::UserChoice},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::sdl::choosePath(c.facts), c.path) << c.what;
}

TEST(RenderPath, ARenderNodeCountsOnlyUnderItsOwnNameAndWhenItOpens) {
  const test::ScratchDir dri("dri");
  EXPECT_FALSE(eng::sdl::hasRenderNode(dri.path()));
  // A directory that does not exist gives false, like an empty one.
  EXPECT_FALSE(eng::sdl::hasRenderNode(dri / "missing"));
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // next check. A plain file stands in for the device, which lets the test run without a GPU.
  std::ofstream(dri / "card0").put('x');
  EXPECT_FALSE(eng::sdl::hasRenderNode(dri.path())) << "a card node is not a render node";
  std::ofstream(dri / "renderD128").put('x');
  EXPECT_TRUE(eng::sdl::hasRenderNode(dri.path()));
}

}  // namespace
