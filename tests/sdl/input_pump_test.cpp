// SDL pointer and key events turned into the game's touches and keys, with
// the overlay offered each touch first.
#include "engine/backends/sdl/input_pump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/touch_recorder.h"

namespace {

using eng::Vec2;

// The window is half the drawable size in each direction (a high-density
// display), so window point (x, y) is pixel (2x, 2y) and design (2x, 768 − 2y).
constexpr eng::Size kWindow{512, 384};
// The same numbers as the design size, so a pixel and its design point differ only in the
// direction of y.
constexpr eng::Size kPixels{1024, 768};

// `which` names the mouse. SDL puts SDL_TOUCH_MOUSEID there for mouse events it makes up from
// touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// `buttons` is the mask of buttons held during the motion: the default is a left drag, 0 is
// hovering.
SDL_Event mouseMotion(int x, int y, Uint32 buttons = SDL_BUTTON_LMASK) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = buttons;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not as window points.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event keyUp(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

// Takes the touches that begin in its strip along the top of the window.
class StripOverlay : public eng::Overlay {
 public:
  void draw(eng::Painter&) override {}
  // Every call is recorded, whatever the answer. The limit is in pixels, so the strip is the top
  // 50 window points.
  bool onPointer(eng::TouchEvent event, Vec2 pixel) override {
    heard.push_back({event, pixel});
    return pixel.y < 100;
  }
  void advance(double) override {}
  std::vector<std::pair<eng::TouchEvent, Vec2>> heard;
};

// Sends made-up SDL events through a real pump. What the overlay does not take ends up with the
// layer, in recorder_ for touches and in keys_ for keys.
class InputPumpTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    auto scene = eng::Scene::create();
    layer_ = scene->addChild(eng::Layer::create());
    recorder_.listen(*layer_, "game");
    layer_->addKeyListener([this](eng::Key key) { keys_.push_back(key); });
    run(scene);
  }

  void send(const SDL_Event& event) { pump_.handle(event, kWindow, kPixels); }

  // Declared before the pump, which is given its address and so must not outlive it.
  StripOverlay overlay_;
  eng::sdl::InputPump pump_{&overlay_};
  eng::Layer* layer_ = nullptr;
  test::TouchRecorder recorder_;
  std::vector<eng::Key> keys_;
};

TEST_F(InputPumpTest, LeftMouseButtonIsTouchZeroAtTheDesignPoint) {
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 150));
  send(mouseMotion(110, 160));
  send(mouseButton(SDL_MOUSEBUTTONUP, 120, 170));
  const std::vector<std::string> expected{"game:began", "game:moved", "game:ended"};
  ASSERT_EQ(recorder_.events(), expected);
  EXPECT_EQ(recorder_.touches()[0].id, 0);
  // Window (100, 150) is pixel (200, 300), and 768 - 300 gives design y 468.
  EXPECT_EQ(recorder_.touches()[0].location, Vec2(200, 468));
  EXPECT_EQ(recorder_.touches()[2].location, Vec2(240, 428));
}

TEST_F(InputPumpTest, OtherPointerEventsAreNotTouches) {
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 150, SDL_BUTTON_RIGHT));
  send(mouseMotion(110, 160, 0));  // hovering
  // The finger events already report such a touch; hearing its mouse copy as well would count it
  // twice.
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 150, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  send(mouseButton(SDL_MOUSEBUTTONUP, 100, 150));  // never pressed in the window
  EXPECT_TRUE(recorder_.events().empty());
}

// The answer to the beginning settles who owns the touch until it ends, wherever it moves.
TEST_F(InputPumpTest, OverlayKeepsTheWholeTouchItTakes) {
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 20));  // pixel y 40: the strip
  send(mouseMotion(100, 200));                      // moving out of it
  send(mouseButton(SDL_MOUSEBUTTONUP, 100, 200));
  EXPECT_TRUE(recorder_.events().empty());
  // The overlay hears all three events although it answers false to the last two, at pixel y 400.
  ASSERT_EQ(overlay_.heard.size(), 3u);
  EXPECT_EQ(overlay_.heard[0].second, Vec2(200, 40));
  EXPECT_EQ(overlay_.heard[2].first, eng::TouchEvent::Ended);

  overlay_.heard.clear();
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));  // below the strip
  send(mouseMotion(100, 20));
  send(mouseButton(SDL_MOUSEBUTTONUP, 100, 20));
  EXPECT_EQ(recorder_.events().size(), 3u);
  EXPECT_EQ(overlay_.heard.size(), 1u);  // offered the beginning only
}

TEST_F(InputPumpTest, FingersGetSmallIdsOfTheirOwn) {
  send(finger(SDL_FINGERDOWN, 7001, 0.25f, 0.5f));
  send(finger(SDL_FINGERDOWN, 7002, 0.75f, 0.5f));
  send(finger(SDL_FINGERUP, 7001, 0.25f, 0.5f));
  send(finger(SDL_FINGERDOWN, 7003, 0.5f, 0.75f));
  send(finger(SDL_FINGERMOTION, 9999, 0.5f, 0.5f));  // never went down
  std::vector<int> ids;
  for (const auto& touch : recorder_.touches()) ids.push_back(touch.id);
  // Fingers start at 1, as 0 is the mouse. Finger 7001 takes 1 and 7002 takes 2; the release frees
  // 1, which 7003 then gets. The motion of an unknown finger adds no entry.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 1, 1}));
  EXPECT_EQ(recorder_.touches()[0].location, Vec2(256, 384));
  // (0.5, 0.75) is pixel (512, 576), and 768 - 576 gives design y 192.
  EXPECT_EQ(recorder_.touches()[3].location, Vec2(512, 192));
}

// As on a phone, only the back key reaches the game: a space or a letter on
// the title must not close it.
TEST_F(InputPumpTest, OnlyTheBackKeyReachesTheGame) {
  struct Case {
    const char* what;
    SDL_Event event;
    std::vector<eng::Key> heard;
  };
  const Case cases[] = {
      {"Escape", keyUp(SDLK_ESCAPE), {eng::Key::Back}},
      {"Backspace", keyUp(SDLK_BACKSPACE), {eng::Key::Back}},
      {"AC Back", keyUp(SDLK_AC_BACK), {eng::Key::Back}},
      {"the mouse's back button",
       mouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_X1),
       {eng::Key::Back}},
      {"its press", mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_X1), {}},
      {"space", keyUp(SDLK_SPACE), {}},
      {"a letter", keyUp(SDLK_a), {}},
      {"Return", keyUp(SDLK_RETURN), {}},
      {"a repeat", keyUp(SDLK_ESCAPE, 1), {}},
      {"F11, the window's fullscreen key", keyUp(SDLK_F11), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keys_.clear();
    send(c.event);
    EXPECT_EQ(keys_, c.heard);
  }
  EXPECT_TRUE(recorder_.touches().empty()) << "the mouse's back button is no touch";
}

}  // namespace
