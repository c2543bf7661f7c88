// The desktop window and its frame loop.
#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/backends/sdl/input_pump.h"
#include "engine/backends/sdl/mixer_audio.h"
#include "engine/backends/sdl/render_path.h"
#include "engine/backends/sdl/renderer.h"
#include "engine/backends/sdl/sdl_runtime.h"
#include "engine/backends/sdl/window_renderer.h"
#include "engine/core/label.h"
#include "engine/core/log.h"
#include "engine/runtime/director.h"
#include "engine/runtime/life_cycle.h"
#include "engine/runtime/step_clock.h"

namespace eng::sdl {
namespace {

// Escape pressed this often stops a script played in the window.
constexpr int kEscapesToStop = 2;

Renderer* openRenderer = nullptr;

// The video drivers worth trying when the user named none: the ones with a
// display to show the window on. SDL would otherwise fall back to its
// offscreen driver and run the game where nobody can see it.
std::string displayDrivers() {
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name == "offscreen" || name == "dummy" || name == "evdev" || name == "KMSDRM") continue;
    if (name == "x11" && !SDL_getenv("DISPLAY")) continue;
    if (name == "wayland" && !SDL_getenv("WAYLAND_DISPLAY")) continue;
    list += (list.empty() ? "" : ",") + name;
  }
  return list;
}

// The GL buffers the game asks for; they apply when the renderer uses OpenGL.
void requestContext(const ContextAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

void fail(std::string* error, const std::string& message) {
  if (error) *error = "no display: " + message;
}

// The player's trips to the background and back, told to the session once
// per change however many window events announce them; the application hears
// of them through the life cycle, which also follows the host's cards.
class PlayerFocus {
 public:
  PlayerFocus(LifeCycle& life, WindowSession* session) : life_(life), session_(session) {}
  void toBackground() {
    if (life_.playerLeaves() && session_) session_->wentToBackground();
  }
  void toForeground() {
    if (life_.playerReturns() && session_) session_->cameToForeground();
  }

 private:
  LifeCycle& life_;
  WindowSession* session_;
};

// Owns the window and its renderer; destroyed after the textures made with it.
struct WindowHandles {
  SDL_Window* window;
  SDL_Renderer* renderer;
  ~WindowHandles() {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
  }
};

class Window {
 public:
  Window(SDL_Window* window, SDL_Renderer* renderer, Overlay* overlay, WindowSession* session)
      : handles_{window, renderer},
        renderer_(renderer),
        input_(overlay, session),
        session_(session) {
    openRenderer = &renderer_;
  }
  ~Window() { openRenderer = nullptr; }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles the pending events; false once the window is closed.
  bool pumpEvents(PlayerFocus& focus) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (session_ && session_->drivesInput()) {
        if (!scriptedEvent(event)) return false;
        continue;
      }
      switch (event.type) {
        case SDL_QUIT:
          return false;
        case SDL_WINDOWEVENT:
          if (!windowEvent(event.window, focus)) return false;
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          focus.toBackground();
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          focus.toForeground();
          break;
        case SDL_KEYDOWN:
          if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) toggleFullscreen();
          break;
        default:
          input_.handle(event, windowSize(), outputSize());
          break;
      }
    }
    return true;
  }

  void draw(Overlay* overlay) {
    renderer_.drawFrame(outputSize(), overlay);
    SDL_RenderPresent(handles_.renderer);
  }

  Size windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(handles_.window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }
  Size outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(handles_.renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }

 private:
  // While a script plays, the window still closes, resizes and toggles
  // fullscreen, but the player's input and focus stay away from the game;
  // false once the window is closed or Escape has stopped the script.
  bool scriptedEvent(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          Director::instance().setWindowSize(outputSize());
        return true;
      case SDL_KEYDOWN:
        if (event.key.repeat) return true;
        if (event.key.keysym.sym == SDLK_F11) toggleFullscreen();
        if (event.key.keysym.sym != SDLK_ESCAPE) return true;
        if (++escapes_ < kEscapesToStop) {
          log::debug("window", "press Escape again to stop the script");
          return true;
        }
        return false;
      default:
        return true;
    }
  }

  void toggleFullscreen() {
    bool full = SDL_GetWindowFlags(handles_.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(handles_.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  bool windowEvent(const SDL_WindowEvent& event, PlayerFocus& focus) {
    switch (event.event) {
      case SDL_WINDOWEVENT_CLOSE:
        return false;
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
        focus.toBackground();
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED:
        focus.toForeground();
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        Director::instance().setWindowSize(outputSize());
        break;
      default:
        break;
    }
    return true;
  }

  WindowHandles handles_;
  Renderer renderer_;
  InputPump input_;
  WindowSession* session_;
  int escapes_ = 0;
};

// Picks a video driver with a display, starts SDL's video and makes the
// window and its renderer; no renderer (and `error` says why) without a display.
WindowAndRenderer openWindow(Application& app, const WindowOptions& options, std::string* error) {
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    const std::string drivers = displayDrivers();
    if (drivers.empty()) {
      fail(error, "neither DISPLAY nor WAYLAND_DISPLAY is set");
      return {};
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  // The game takes no typed text, so the window system's input method needs
  // no compose table: reading the locale's (thousands of dead-key sequences)
  // costs the launch about 15 ms and half a megabyte. A table the user names
  // still wins.
  setenv("XCOMPOSEFILE", "/dev/null", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    fail(error, SDL_GetError());
    return {};
  }
  // Fingers arrive as finger events; their mouse copies would touch twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  requestContext(app.contextAttributes());
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  std::string reason;
  const WindowAndRenderer made =
      createWindowAndRenderer("Pinecamp", std::max(1, static_cast<int>(options.size.width)),
                              std::max(1, static_cast<int>(options.size.height)), flags, &reason);
  if (!made.renderer) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    fail(error, reason);
  }
  return made;
}

// Gives the director its sound, its text measurer and the window's size, and
// launches the game; false (and `error` says so) when the game did not launch.
// The sound device opens once the first frame is up (`soundToOpen`); the calls
// made until then wait for it.
bool launch(Application& app, const Window& window, WindowSession* session,
            std::weak_ptr<MixerAudio* const>& soundToOpen, std::string* error) {
  Director& director = Director::instance();
  std::unique_ptr<MixerAudio> mixer = createMixerAudio();
  soundToOpen = mixer->watch();
  director.setAudio(session ? session->audioFor(std::move(mixer)) : std::move(mixer));
  if (!session || session->measuresText())
    installFontMeasurer();
  else
    Label::setMeasurer({});
  director.setWindowSize(window.outputSize());
  if (app.onLaunchFinished()) return true;
  if (error) *error = "the game did not launch";
  return false;
}

// Runs fixed steps as real time calls for and draws each new state, one pass
// at a time, until the window closes, the game ends, the script stops or
// `quitAfter` has passed.
class FrameLoop {
 public:
  FrameLoop(Application& app, Window& window, const WindowOptions& options, Overlay* overlay,
            std::weak_ptr<MixerAudio* const> soundToOpen)
      : window_(window),
        options_(options),
        overlay_(overlay),
        soundToOpen_(std::move(soundToOpen)),
        life_(app),
        focus_(life_, options.session),
        // A script plays the host's cards itself, as it plays the rest.
        followsCards_(!options.session || !options.session->drivesInput()),
        frequency_(static_cast<double>(SDL_GetPerformanceFrequency())),
        start_(SDL_GetPerformanceCounter()),
        last_(start_),
        clock_(options.timeScale) {}

  // Handles the pending events, runs the steps due and draws the new state;
  // false once the loop is done.
  bool pass() {
    WindowSession* session = options_.session;
    Director& director = Director::instance();
    if (director.hasEnded() || !window_.pumpEvents(focus_)) return false;
    passStart_ = SDL_GetPerformanceCounter();
    if (options_.quitAfter > 0 && (passStart_ - start_) / frequency_ >= options_.quitAfter)
      return false;
    const int steps = clock_.advance((passStart_ - last_) / frequency_);
    last_ = passStart_;
    for (int i = 0; i < steps && !director.hasEnded(); ++i) {
      if (session && !session->beginStep()) return false;
      director.tick(StepClock::kStep);
      if (overlay_) overlay_->advance(StepClock::kStep);
      if (followsCards_) life_.follow(overlay_);
    }
    if (director.hasEnded()) return false;
    // A card that covers the game is drawn while the game is behind it.
    // A frame is drawn for each new state, not again for the same one (a
    // present without vsync returns at once; the software renderer would
    // draw every frame twice).
    const bool fresh = steps > 0 || !drawn_;
    if (fresh && (director.isAnimating() || (overlay_ && overlay_->coversApp()))) {
      window_.draw(overlay_);
      drawn_ = true;
    }
    if (const auto sound = std::exchange(soundToOpen_, {}).lock()) (*sound)->openDevice();
    return true;
  }

  // Real seconds from now until the next step is due.
  double untilNextStep() const {
    return clock_.untilNextStep() - (SDL_GetPerformanceCounter() - passStart_) / frequency_;
  }

  // The loop has ended normally (the browser's loop outlives runWindow).
  void closed() const {
    if (options_.closed) options_.closed();
  }

 private:
  Window& window_;
  const WindowOptions& options_;
  Overlay* overlay_;
  std::weak_ptr<MixerAudio* const> soundToOpen_;
  LifeCycle life_;
  PlayerFocus focus_;
  const bool followsCards_;
  const double frequency_;
  const Uint64 start_;
  Uint64 last_;
  Uint64 passStart_ = 0;
  StepClock clock_;
  bool drawn_ = false;
};

#ifdef __EMSCRIPTEN__
// The page shows the canvas and delivers input only between the program's
// calls, so the browser drives the loop: one pass per animation frame. This
// hands the loop over and never returns (emscripten leaves the stack, and
// the loop and window on it, in place); the last pass tells `closed`.
void runLoop(FrameLoop& loop) {
  emscripten_set_main_loop_arg(
      [](void* data) {
        auto& loop = *static_cast<FrameLoop*>(data);
        if (loop.pass()) return;
        emscripten_cancel_main_loop();
        loop.closed();
      },
      &loop, 0, true);
}
#else
void runLoop(FrameLoop& loop) {
  // Wait for the next step rather than spin (a present without vsync, or
  // the frame loop stopped, returns at once).
  while (loop.pass()) {
    const double rest = loop.untilNextStep();
    if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
  }
}
#endif

}  // namespace

Renderer* windowRenderer() {
  return openRenderer;
}

int runWindow(Application& app, const WindowOptions& options, Overlay* overlay,
              std::string* error) {
  const WindowAndRenderer made = openWindow(app, options, error);
  if (!made.renderer) return 1;
  bool launched = false;
  {
    Window window(made.window, made.renderer, overlay, options.session);
    std::weak_ptr<MixerAudio* const> soundToOpen;
    launched = launch(app, window, options.session, soundToOpen, error);
    if (launched) {
      FrameLoop loop(app, window, options, overlay, std::move(soundToOpen));
      runLoop(loop);
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return launched ? 0 : 1;
}

}  // namespace eng::sdl
