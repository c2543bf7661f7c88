// A full-screen ad in the window, through the real window loop on SDL's
// dummy video driver: while the desktop host's interstitial shows, the game
// is in the background (its frame loop stopped, no game time, the music
// paused) and the card is still drawn; once it closes the game runs again. A
// trip of the player's own away outlasts the ad.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/backends/sdl/sdl_runtime.h"
#include "host/desktop_host.h"
#include "tests/sdl/dummy_window.h"

namespace {

// Runs a scene with music and asks for an interstitial at launch; leaves and
// comes back as the game's application does.
class AdAtLaunchApp : public eng::Application {
 public:
  explicit AdAtLaunchApp(desktop::DesktopHost& host) : host_(host) {}
  bool onLaunchFinished() override {
    auto& director = eng::Director::instance();
    director.runWithScene(eng::Scene::create());
    director.audio().playMusic("theme.mp3", true);
    host_.call("interstitialAd");
    return true;
  }
  void onEnterBackground() override {
    eng::Director::instance().stopAnimation();
    calls += "background ";
  }
  void onEnterForeground() override {
    eng::Director::instance().startAnimation();
    calls += "foreground ";
  }
  std::string calls;

 private:
  desktop::DesktopHost& host_;
};

// The host as the window's overlay, counting its frames drawn while the game
// was behind it.
class CountedHost : public eng::Overlay {
 public:
  explicit CountedHost(desktop::DesktopHost& host) : host_(host) {}
  void draw(eng::Painter& painter) override {
    if (!eng::Director::instance().isAnimating()) ++drawnBehind;
    host_.draw(painter);
  }
  bool onPointer(eng::TouchEvent event, eng::Vec2 pixel) override {
    return host_.onPointer(event, pixel);
  }
  bool onKey(eng::Key key) override { return host_.onKey(key); }
  bool coversApp() const override { return host_.coversApp(); }
  void advance(double dt) override { host_.advance(dt); }
  int drawnBehind = 0;

 private:
  desktop::DesktopHost& host_;
};

// What each step of the window began with.
struct Step {
  bool gameRuns;
  double t;
  bool card;
  bool music;
};

// Records every step and hands it to `act`, which ends the run by returning false.
class StepWatch : public eng::WindowSession {
 public:
  using Act = std::function<bool(const std::vector<Step>&)>;
  StepWatch(const desktop::DesktopHost& host, Act act) : host_(host), act_(std::move(act)) {}
  std::unique_ptr<eng::Audio> audioFor(std::unique_ptr<eng::Audio>) override {
    auto audio =
        std::make_unique<eng::RecordingAudio>([] { return eng::Director::instance().time(); });
    record = audio.get();
    return audio;
  }
  bool beginStep() override {
    auto& director = eng::Director::instance();
    steps.push_back({director.isAnimating(), director.time(), host_.card().has_value(),
                     record->isMusicPlaying()});
    return act_(steps);
  }
  std::vector<Step> steps;
  eng::RecordingAudio* record = nullptr;

 private:
  const desktop::DesktopHost& host_;
  Act act_;
};

// Steps since the card closed; -1 while it shows.
int sinceTheCard(const std::vector<Step>& steps) {
  for (std::size_t i = 1; i < steps.size(); ++i)
    if (steps[i - 1].card && !steps[i].card) return static_cast<int>(steps.size() - i);
  return -1;
}

class AdWindow : public test::DummyWindowFixture {
 protected:
  // The window, sixteen times as fast, until `watch` ends it.
  void runWindow(StepWatch& watch) {
    eng::sdl::WindowOptions options;
    options.timeScale = 16;
    options.quitAfter = 20;
    options.session = &watch;
    std::string error;
    ASSERT_EQ(eng::sdl::runWindow(app, options, &overlay, &error), 0) << error;
  }

  desktop::DesktopHost host;
  CountedHost overlay{host};
  AdAtLaunchApp app{host};
};

TEST_F(AdWindow, TheGameWaitsBehindTheInterstitialAndRunsAgainWhenItCloses) {
  StepWatch watch(host, [](const std::vector<Step>& steps) { return sinceTheCard(steps) < 30; });
  runWindow(watch);
  const std::vector<Step>& steps = watch.steps;
  ASSERT_GE(sinceTheCard(steps), 30) << "the interstitial closed by itself";
  EXPECT_EQ(app.calls, "background foreground ");

  const double frozenAt = steps[1].t;
  int behind = 0;
  for (std::size_t i = 1; i < steps.size() && steps[i].card; ++i, ++behind) {
    EXPECT_FALSE(steps[i].gameRuns) << "step " << i;
    EXPECT_DOUBLE_EQ(steps[i].t, frozenAt) << "step " << i;
    EXPECT_FALSE(steps[i].music) << "step " << i;
  }
  EXPECT_NEAR(behind / 60.0, desktop::HostSettings::kAdSeconds, 2.0 / 60);
  const Step& last = steps.back();
  EXPECT_TRUE(last.gameRuns);
  EXPECT_TRUE(last.music);
  EXPECT_NEAR(last.t, frozenAt + 29.0 / 60, 1.5 / 60) << "the game runs on from where it stood";
  EXPECT_GT(overlay.drawnBehind, 0) << "the card is drawn while the game is behind it";

  std::vector<std::string> music;
  for (const eng::AudioCall& call : watch.record->takeLog())
    if (call.op.ends_with("Music")) music.push_back(call.op);
  EXPECT_EQ(music, (std::vector<std::string>{"playMusic", "pauseMusic", "resumeMusic"}));
}

TEST_F(AdWindow, AWindowLeftDuringTheAdStaysInTheBackgroundAfterIt) {
  bool returned = false;
  StepWatch watch(host, [&](const std::vector<Step>& steps) {
    if (steps.size() == 10) test::pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    const int since = sinceTheCard(steps);
    if (since == 20 && !returned) {
      EXPECT_FALSE(steps.back().gameRuns) << "the ad's end left the game away";
      test::pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
      returned = true;
    }
    return since < 40;
  });
  runWindow(watch);
  ASSERT_TRUE(returned);
  EXPECT_EQ(app.calls, "background foreground ");
  EXPECT_TRUE(watch.steps.back().gameRuns);
}

}  // namespace
