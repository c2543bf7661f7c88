// Libraries the backend opens on first use: a function is bound when the
// library and the function are there, and a missing one says which.
#include "engine/backends/sdl/late_library.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace {

TEST(LateLibrary, BindsWhatIsThereAndNamesWhatIsNot) {
  eng::sdl::LateLibrary mixer("libSDL2_mixer-2.0.so.0");
  decltype(&Mix_Linked_Version) version = nullptr;
  ASSERT_TRUE(mixer.bind(version, "Mix_Linked_Version")) << mixer.error();
  EXPECT_EQ(version()->major, SDL_MIXER_MAJOR_VERSION);

  void (*missing)() = nullptr;
  EXPECT_FALSE(mixer.bind(missing, "Mix_NoSuchFunction"));
  EXPECT_NE(mixer.error().find("Mix_NoSuchFunction"), std::string::npos) << mixer.error();

  eng::sdl::LateLibrary absent("libpinecamp-absent.so.0");
  EXPECT_FALSE(absent.bind(missing, "anything"));
  EXPECT_NE(absent.error().find("libpinecamp-absent.so.0"), std::string::npos) << absent.error();
}

}  // namespace
