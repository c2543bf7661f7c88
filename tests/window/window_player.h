// A player for window tests: it waits for moments of the game and then acts
// through SDL's event queue (mouse and keys as a window delivers them), from
// the window's step probe, so the events take the window's real input path.
#pragma once

#include <SDL.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "cli/window_program.h"
#include "engine/core/math.h"

namespace test {

class WindowPlayer : public cli::WindowProbe {
 public:
  using Act = std::function<void()>;

  // `act` once `scene` has run `seconds` of the window's time (its fixed
  // steps, which go on while the game waits behind an ad) since it began or
  // since the window handed on the events of the act before, whichever came
  // later. After two minutes the player fails the test and closes the window.
  WindowPlayer& in(const std::string& scene, double seconds, Act act);
  void beforeStep() override;
  // Every act has been done.
  bool finished() const { return next_ == acts_.size(); }

 private:
  struct Step {
    std::string scene;
    double seconds;
    Act act;
  };
  std::vector<Step> acts_;
  std::size_t next_ = 0;
  std::string scene_;
  double since_ = 0;
  bool gaveUp_ = false;
  long long steps_ = 0;
};

// Window pixels of a design point in a 1024 x 768 window.
eng::Vec2 pixelOf(eng::Vec2 design);

// Mouse button 1 and the keyboard as SDL queues them; points in window pixels.
void press(eng::Vec2 pixel);
void moveTo(eng::Vec2 pixel);
void release(eng::Vec2 pixel);
void click(eng::Vec2 pixel);
void key(SDL_Keycode key);
void closeWindow();

// The last line of a file of JSON lines; null when there is none.
nlohmann::ordered_json lastDump(const std::string& file);

// Expects two dumps to be the same apart from the rounding of their times:
// each "t" may differ by a thousandth. Names the first difference.
void expectSameDump(const nlohmann::ordered_json& replayed, const nlohmann::ordered_json& recorded);

}  // namespace test
