/*
 * Drives a window test from inside the program's own loop. beforeStep counts steps as time,
 * watches which scene runs and, when the next act's scene and wait both match, runs that act,
 * which usually pushes SDL events through the free functions here. Acts run strictly in the order
 * they were added, at most one per step, so an act whose scene has not come holds back those after
 * it. The dump helpers then compare the final states of two runs.
 */
#include "tests/window/window_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/runtime/director.h"
#include "engine/runtime/step_clock.h"
#include "game/game_entry.h"

namespace test {
namespace {

constexpr float kWindowHeight = 768;
constexpr double kGiveUpSeconds = 120;

void pushButton(Uint32 type, eng::Vec2 pixel) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = static_cast<int>(pixel.x);
  e.button.y = static_cast<int>(pixel.y);
  SDL_PushEvent(&e);
}

void pushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

// Where two JSON values first differ ("" when they do not), "t" allowing a
// thousandth.
std::string difference(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b,
                       const std::string& path) {
  if (a.is_object() && b.is_object()) {
    // Equal sizes, with each key of a found in b, mean equal key sets, so b needs no pass of its
    // own; the order of keys does not matter.
    if (a.size() != b.size()) return path + ": " + a.dump() + " vs " + b.dump();
    for (auto it = a.begin(); it != a.end(); ++it) {
      if (!b.contains(it.key())) return path + "." + it.key() + " is missing";
      const auto& other = b.at(it.key());
      if (it.key() == "t" && it->is_number() && other.is_number()) {
        // The margin over 0.001 absorbs floating-point error: 12.001 against 12 passes, 12.002
        // fails.
        if (std::abs(it->get<double>() - other.get<double>()) > 0.0011)
          return path + ".t: " + it->dump() + " vs " + other.dump();
        continue;
      }
      if (std::string d = difference(*it, other, path + "." + it.key()); !d.empty()) return d;
    }
    return "";
  }
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size())
      return path + ": " + std::to_string(a.size()) + " vs " + std::to_string(b.size()) +
             " entries";
    for (std::size_t i = 0; i < a.size(); ++i)
      if (std::string d = difference(a[i], b[i], path + "[" + std::to_string(i) + "]"); !d.empty())
        return d;
    return "";
  }
  // Numbers outside "t" must match exactly.
  return a == b ? "" : path + ": " + a.dump() + " vs " + b.dump();
}

}  // namespace

WindowPlayer& WindowPlayer::in(const std::string& scene, double seconds, Act act) {
  acts_.push_back({scene, seconds, std::move(act)});
  return *this;
}

void WindowPlayer::beforeStep() {
  auto& director = eng::Director::instance();
  // The window's time: its steps run on while the game waits behind an ad.
  const double now = static_cast<double>(steps_++) * eng::StepClock::kStep;
  // A moment that never comes fails the test instead of hanging it.
  if (now > kGiveUpSeconds && !gaveUp_) {
    // beforeStep may run again before the quit is handled; the flag keeps the failure and the quit
    // to one.
    gaveUp_ = true;
    ADD_FAILURE() << "gave up waiting for act " << next_ << " in " << acts_[next_].scene;
    closeWindow();
  }
  const eng::Scene* running = director.getRunningScene();
  const std::string scene =
      running && !director.isInTransition() ? game::sceneClassName(*running) : "";
  // A transition counts as the empty name, so coming back to the same scene class through one
  // starts its wait afresh.
  if (scene != scene_) {
    scene_ = scene;
    since_ = now;
  }
  // The events of the act before are still queued: the wait for the next
  // starts once the window has handed them on.
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    since_ = now;
    return;
  }
  // finished() must come first, since next_ is past the end of acts_ once the last act is done.
  if (finished() || acts_[next_].scene != scene) return;
  // The tiny allowance keeps rounding in the subtraction from delaying an act by a whole step.
  if (now - since_ + 1e-9 < acts_[next_].seconds) return;
  acts_[next_++].act();
  since_ = now;
}

// Design y runs up from the bottom and pixel y down from the top: 265.2 becomes 502.8, which the
// event helpers cut to 502.
eng::Vec2 pixelOf(eng::Vec2 design) {
  return {design.x, kWindowHeight - design.y};
}

void press(eng::Vec2 pixel) {
  pushButton(SDL_MOUSEBUTTONDOWN, pixel);
}

void moveTo(eng::Vec2 pixel) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = static_cast<int>(pixel.x);
  e.motion.y = static_cast<int>(pixel.y);
  SDL_PushEvent(&e);
}

void release(eng::Vec2 pixel) {
  pushButton(SDL_MOUSEBUTTONUP, pixel);
}

void click(eng::Vec2 pixel) {
  press(pixel);
  release(pixel);
}

void key(SDL_Keycode key) {
  pushKey(SDL_KEYDOWN, key);
  pushKey(SDL_KEYUP, key);
}

void closeWindow() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

nlohmann::ordered_json lastDump(const std::string& file) {
  std::ifstream in(file);
  std::string last;
  // A file that cannot be opened yields no lines and so gives null too.
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) last = line;
  return last.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(last);
}

void expectSameDump(const nlohmann::ordered_json& replayed,
                    const nlohmann::ordered_json& recorded) {
  // ASSERT leaves only this function; the calling test carries on.
  ASSERT_FALSE(replayed.is_null()) << "no dump replayed";
  ASSERT_FALSE(recorded.is_null()) << "no dump recorded";
  EXPECT_EQ(difference(replayed, recorded, "dump"), "");
}

}  // namespace test
