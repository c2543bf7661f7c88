// Opening the sound device through ALSA prints nothing of ALSA's own: with no
// sound card the game says so in one warning of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backends/sdl/mixer_audio.h"
#include "engine/core/log.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

using QuietSound = test::SceneFixture;

// Runs `fn` with the process's standard error going to `file`.
template <class Fn>
void withStderrIn(const std::string& file, Fn fn) {
  std::fflush(stderr);
  const int saved = dup(2);
  FILE* out = std::fopen(file.c_str(), "w");
  ASSERT_NE(out, nullptr);
  dup2(fileno(out), 2);
  fn();
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::fclose(out);
}

TEST_F(QuietSound, AlsaPrintsNothingAndTheGameWarnsAtMostOnce) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  std::vector<std::string> warnings;
  eng::log::setSink([&](eng::log::Level level, std::string_view, std::string_view message) {
    if (level == eng::log::Level::Warning) warnings.emplace_back(message);
  });
  test::ScratchDir dir("quiet_sound");
  const std::string printed = (dir / "stderr.txt").string();
  withStderrIn(printed, [] { eng::sdl::createMixerAudio()->openDevice(); });
  eng::log::setSink({});
  unsetenv("SDL_AUDIODRIVER");

  std::ifstream in(printed);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str().find("ALSA lib"), std::string::npos) << text.str();
  ASSERT_LE(warnings.size(), 1u);
  if (!warnings.empty()) {
    EXPECT_NE(warnings[0].find("no sound"), std::string::npos) << warnings[0];
  }
}

}  // namespace
