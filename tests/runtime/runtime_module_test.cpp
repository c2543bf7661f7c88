// A headless scenario loads no display or sound library until it takes a
// shot; the shot loads the SDL runtime module and writes its PNG, and still
// no sound library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/runtime/run_script.h"
#include "tests/support/scratch_dir.h"

namespace {

// Whether a shared library whose file name starts with `prefix` is mapped
// into this process.
bool mapped(const std::string& prefix) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const std::size_t slash = line.rfind('/');
    if (slash != std::string::npos && line.compare(slash + 1, prefix.size(), prefix) == 0)
      return true;
  }
  return false;
}

constexpr const char* kDisplayLibraries[] = {"libSDL2", "libX11", "libGL", "libasound", "libpulse"};

// Under ctest each test runs in a process of its own, so this one sees a
// process that has never taken a shot; run with others, it may not.
TEST(RuntimeModule, HeadlessRunWithoutShotLoadsNoDisplayOrSoundLibrary) {
  for (const char* library : kDisplayLibraries)
    if (mapped(library)) GTEST_SKIP() << "an earlier test of this process loaded " << library;
  const test::ScriptRun run = test::runScript("launch\nwait 3\nscene Level_Screen\nwait 1\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  for (const char* library : kDisplayLibraries) EXPECT_FALSE(mapped(library)) << library;
}

TEST(RuntimeModule, ShotLoadsTheRuntimeAndWritesThePicture) {
  test::ScratchDir dir("runtime_module");
  const std::filesystem::path shot = dir.path() / "level.png";
  const test::ScriptRun run =
      test::runScript("scene Level_Screen\nwait 1\nshot " + shot.string() + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(mapped("libSDL2"));
  EXPECT_GT(std::filesystem::file_size(shot), 0u);
  EXPECT_FALSE(mapped("libSDL2_mixer")) << "the sound library comes with a sound device only";
}

}  // namespace
