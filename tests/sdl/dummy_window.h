// For tests of the real window loop on SDL's dummy video driver: a scene
// fixture that selects the dummy drivers, and events pushed into SDL's queue
// as a desktop would send them.
#pragma once

#include <SDL.h>

#include <cstdlib>

#include "tests/support/scene_fixture.h"

namespace test {

class DummyWindowFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    unsetenv("SDL_VIDEODRIVER");
    SceneFixture::TearDown();
  }
};

inline void pushWindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  SDL_PushEvent(&e);
}

}  // namespace test
