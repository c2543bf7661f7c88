// The desktop runtime over SDL2: the window and its frame loop, PNG shots of
// the current frame, and real font measurement for labels. Game code never
// includes SDL; it reaches this through these three calls.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/runtime/application.h"
#include "engine/runtime/overlay.h"
#include "engine/runtime/window_session.h"

namespace eng::sdl {

struct WindowOptions {
  Size size{1024, 768};
  bool fullscreen = false;
  double quitAfter = 0;  // seconds of real time before closing; 0 runs until the end
  double timeScale = 1;  // game and overlay seconds per real second
  // Records the session or plays a script in it; null for plain play.
  WindowSession* session = nullptr;
  // In the browser runWindow hands its loop to the page and never returns
  // once the game has launched: this is called when the loop ends normally.
  std::function<void()> closed;
};

// Opens a resizable window titled "Pinecamp", makes SDL_mixer the director's
// audio, tells the director the window size, calls app.onLaunchFinished(),
// then runs the frame loop until the director's end(), the window is closed,
// the session ends it, or quitAfter (> 0) seconds of real time have passed.
// The loop advances the game (and the overlay) in fixed steps of 1/60 s, as
// many as the real time passed (times timeScale) calls for, at most 0.1 s of
// them after a stall, and draws once per presented frame. F11 toggles fullscreen. Focus loss or
// minimise calls app.onEnterBackground(), coming back app.onEnterForeground(); so does an
// overlay that covers the app, at the end of the step it begins or ends in (its music paused
// meanwhile, the overlay still drawn), unless the session plays a script. Mouse button 1
// (touch 0) and finger events are offered first to `overlay` (may be null) in window pixels, then
// to the director. Escape, Backspace, AC Back and the mouse's back button release as Key::Back;
// no other key reaches the game.
// Returns 0 on a normal end; when no window can be opened returns non-zero
// and sets *error (may be null) to one line ("no display: ..."). In the
// browser the page's animation frames drive the loop: a launched game's
// runWindow never returns (its stack stays in place) and `closed` is called
// at the loop's end instead.
int runWindow(Application& app, const WindowOptions& options, Overlay* overlay, std::string* error);

// Renders the director's current frame (running scene, the fade, then
// `overlay`, may be null) into an offscreen surface of `pixels` and writes it
// as a PNG. Needs no display. False and one warning on failure.
bool writeFramePng(Size pixels, const std::string& file, Overlay* overlay);

// Registers the SDL_ttf measurer for eng::Label so labels have real sizes;
// safe to call more than once.
void installFontMeasurer();

}  // namespace eng::sdl
