// The grown-ups' gate shown before the host leaves the game (the page of more
// apps, the rating prompt, the store behind the icon ad): three digits written
// as words ("seven, two, five") to be pressed in that order on a keypad of the
// ten digits in a shuffled order. A child who cannot read yet has one chance
// in a thousand of pressing them by chance; a wrong key closes the gate.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/input/touch.h"
#include "engine/runtime/random.h"

namespace desktop {

// What the gate card says, top to bottom: the page it stands before, who it
// is for, and what to press.
struct GateWords {
  std::string page;
  std::string who;
  std::string how;
};

class ParentalGate {
 public:
  static constexpr int kDigits = 3;
  static constexpr int kKeys = 10;
  using Keys = std::array<eng::Rect, kKeys>;
  enum class Outcome { Waiting, Passed, Failed };

  // A gate with no question (a card that is no gate).
  ParentalGate() = default;
  // A new question and keypad drawn from `random`.
  explicit ParentalGate(eng::Random& random);

  // The digits to press, in order, and the digit on each key in reading order.
  const std::array<int, kDigits>& answer() const { return answer_; }
  const std::array<int, kKeys>& keypad() const { return keypad_; }
  // "seven, two, five".
  std::string question() const;
  // The words on the gate in front of the page called `page`.
  GateWords words(const std::string& page) const;

  // The key showing `digit` pressed: the gate passes after the last right
  // one and fails at the first wrong one.
  Outcome press(int digit);
  // How many right digits have been pressed so far.
  int pressedRight() const { return right_; }
  // A pointer event in window pixels on keys drawn at `keys`: a key is
  // pressed when a touch that began on it lifts on it.
  Outcome onPointer(eng::TouchEvent event, eng::Vec2 pixel, const Keys& keys);
  // The key under the touch that is down, for drawing it pressed.
  std::optional<int> heldKey() const { return held_; }

 private:
  std::array<int, kDigits> answer_{};
  std::array<int, kKeys> keypad_{};
  int right_ = 0;
  std::optional<int> held_;
};

}  // namespace desktop
