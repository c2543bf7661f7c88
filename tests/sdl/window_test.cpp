// The window loop on SDL's dummy video driver: launch, life-cycle events,
// the ways it ends, and the one-line error when there is no display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/audio/recording_audio.h"
#include "engine/backends/sdl/sdl_runtime.h"
#include "tests/sdl/dummy_window.h"

namespace {

// Records each callback as a word in `calls`, so a test can compare the whole order of events with
// one string. `calls` is mutable because contextAttributes is const.
class ScriptedApp : public eng::Application {
 public:
  explicit ScriptedApp(std::function<void()> atLaunch = {}) : atLaunch_(std::move(atLaunch)) {}
  eng::ContextAttributes contextAttributes() const override {
    calls += "attributes ";
    return {};
  }
  bool onLaunchFinished() override {
    calls += "launch ";
    // A scene is running before atLaunch_ is called, so the callback may end the director or queue
    // events as a started game would.
    eng::Director::instance().runWithScene(eng::Scene::create());
    if (atLaunch_) atLaunch_();
    return true;
  }
  void onEnterBackground() override { calls += "background "; }
  void onEnterForeground() override { calls += "foreground "; }
  mutable std::string calls;

 private:
  std::function<void()> atLaunch_;
};

void pushQuit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

class WindowTest : public test::DummyWindowFixture {
 protected:
  // Runs without an overlay and keeps the error text in error_; tests that count frames call
  // eng::sdl::runWindow directly.
  int runWindow(eng::Application& app, eng::sdl::WindowOptions options = {}) {
    return eng::sdl::runWindow(app, options, nullptr, &error_);
  }
  std::string error_;
};

TEST_F(WindowTest, WithoutADisplayItSaysSoInOneLine) {
  setenv("SDL_VIDEODRIVER", "no-such-display", 1);
  ScriptedApp app;
  EXPECT_NE(runWindow(app), 0);
  // rfind from position 0 matches only at the start, so this checks the prefix. The empty `calls`
  // below shows the application is not asked for anything when the display fails.
  EXPECT_EQ(error_.rfind("no display: ", 0), 0u) << error_;
  EXPECT_EQ(error_.find('\n'), std::string::npos);
  EXPECT_EQ(app.calls, "");
}

// Keeps an environment variable's value for the test's length.
class SavedEnv {
 public:
  explicit SavedEnv(const char* name) : name_(name) {
    // The value is copied, since a later setenv may invalidate getenv's pointer. had_ tells an
    // empty variable from one that was not set, so the destructor can restore either.
    if (const char* value = std::getenv(name)) value_ = value, had_ = true;
  }
  ~SavedEnv() { had_ ? setenv(name_, value_.c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::string value_;
  bool had_ = false;
};

TEST_F(WindowTest, NoWindowSystemIsNoDisplayEvenWithAnOffscreenDriver) {
  // Saved before the variables are removed, and put back when the test returns, even early.
  SavedEnv display("DISPLAY"), wayland("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // A hint set from code could still name a driver once the environment variable is gone.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  ScriptedApp app;
  EXPECT_NE(runWindow(app), 0);
  EXPECT_EQ(error_.rfind("no display: ", 0), 0u) << error_;
  EXPECT_EQ(app.calls, "");
}

TEST_F(WindowTest, LaunchesWithRealAudioAndTheWindowSize) {
  ScriptedApp app([] { eng::Director::instance().end(); });
  eng::sdl::WindowOptions options;
  options.size = {640, 480};
  EXPECT_EQ(runWindow(app, options), 0) << error_;
  EXPECT_EQ(app.calls, "attributes launch ");
  EXPECT_EQ(director().windowSize(), eng::Size(640, 480));
  // The window has put its own audio in place of the recording one, so SceneFixture::audio() would
  // throw here.
  EXPECT_EQ(dynamic_cast<eng::RecordingAudio*>(&director().audio()), nullptr);
}

TEST_F(WindowTest, TheSoundDeviceOpensOnlyOnceTheFirstFrameIsUp) {
  // Starts at 1 so that the check for 0 fails if the launch callback never runs.
  Uint32 atLaunch = 1;
  ScriptedApp app([&atLaunch] { atLaunch = SDL_WasInit(SDL_INIT_AUDIO); });
  eng::sdl::WindowOptions options;
  options.quitAfter = 0.1;
  EXPECT_EQ(runWindow(app, options), 0) << error_;
  EXPECT_EQ(atLaunch, 0u);
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(WindowTest, TheComposeTableIsSkippedUnlessTheUserNamesOne) {
  SavedEnv compose("XCOMPOSEFILE");
  for (const char* named : {"", "/home/someone/.XCompose"}) {
    SCOPED_TRACE(named);
    *named ? setenv("XCOMPOSEFILE", named, 1) : unsetenv("XCOMPOSEFILE");
    ScriptedApp app([] { eng::Director::instance().end(); });
    EXPECT_EQ(runWindow(app), 0) << error_;
    // With the variable unset the window points it at an empty table; a name the user gave is left
    // as it was.
    EXPECT_STREQ(std::getenv("XCOMPOSEFILE"), *named ? named : "/dev/null");
  }
}

TEST_F(WindowTest, LeavingAndComingBackAreToldOnceEach) {
  // The events wait in the queue until the loop reads them. Losing focus and being minimised
  // together make one "background", and the two opposite events one "foreground"; the quit comes
  // last so they are all handled first.
  ScriptedApp app([] {
    test::pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    test::pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    test::pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    test::pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushQuit();
  });
  EXPECT_EQ(runWindow(app), 0) << error_;
  EXPECT_EQ(app.calls, "attributes launch background foreground ");
}

TEST_F(WindowTest, QuitAfterEndsTheLoopInRealTime) {
  ScriptedApp app;
  eng::sdl::WindowOptions options;
  options.quitAfter = 0.3;
  const Uint64 start = SDL_GetTicks64();
  EXPECT_EQ(runWindow(app, options), 0) << error_;
  const Uint64 took = SDL_GetTicks64() - start;
  // The lower bound is the 0.3 s asked for; the upper one leaves a slow machine ten times that.
  EXPECT_GE(took, 300u);
  EXPECT_LT(took, 3000u);
  EXPECT_GT(director().frameCount(), 5u);
  EXPECT_GT(director().time(), 0.2);
}

// Counts the frames the window draws.
class CountedFrames : public eng::Overlay {
 public:
  void draw(eng::Painter&) override { ++drawn; }
  bool onPointer(eng::TouchEvent, eng::Vec2) override { return false; }
  void advance(double) override {}
  std::uint64_t drawn = 0;
};

TEST_F(WindowTest, EachStepIsDrawnOnceAndTheLaunchBeforeAnyStep) {
  ScriptedApp app;
  CountedFrames frames;
  eng::sdl::WindowOptions options;
  options.quitAfter = 0.3;
  EXPECT_EQ(eng::sdl::runWindow(app, options, &frames, &error_), 0) << error_;
  EXPECT_GT(director().frameCount(), 5u);
  // The one extra is the picture drawn at launch, before any step. Fewer draws than steps are
  // allowed, as one draw may follow several steps.
  EXPECT_LE(frames.drawn, director().frameCount() + 1);
}

TEST_F(WindowTest, TheGameAdvancesInWholeStepsOfASixtiethOfASecond) {
  ScriptedApp app;
  eng::sdl::WindowOptions options;
  options.quitAfter = 0.2;
  options.timeScale = 4;
  EXPECT_EQ(runWindow(app, options), 0) << error_;
  // 0.2 s at four times the speed is 0.8 s, or about 48 steps; 20 leaves room for a slow start.
  EXPECT_GT(director().frameCount(), 20u) << "0.8 s of game time";
  // The tolerance covers rounding only, so a single step of another length would fail.
  EXPECT_NEAR(director().time(), director().frameCount() / 60.0, 1e-9);
}

}  // namespace
