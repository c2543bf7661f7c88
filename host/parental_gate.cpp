/*
 * Draws a random question and keypad once, at construction, then follows a pointer and judges the
 * presses. A touch first becomes a key's position, `keypad_` turns that into a digit, and `press`
 * compares it with the next digit of `answer_`, counted by `right_`. The caller supplies the key
 * rectangles with each event and must act on the outcome, since a failed gate does not lock
 * itself.
 */
#include "host/parental_gate.h"

#include <numeric>
#include <utility>

namespace desktop {
namespace {

constexpr const char* kDigitWords[] = {"zero", "one", "two",   "three", "four",
                                       "five", "six", "seven", "eight", "nine"};

// Gives the key's place on the keypad, not the digit it shows; if rectangles overlap, the lowest
// index wins.
std::optional<int> keyAt(eng::Vec2 pixel, const ParentalGate::Keys& keys) {
  for (int i = 0; i < ParentalGate::kKeys; ++i)
    if (keys[i].containsPoint(pixel)) return i;
  return std::nullopt;
}

}  // namespace

ParentalGate::ParentalGate(eng::Random& random) {
  // The ten digits shuffled (Fisher-Yates on the host's generator, so the
  // same seed gives the same gates on every standard library); the question
  // is the first three of another shuffle, so no two of its digits repeat.
  auto shuffled = [&random] {
    std::array<int, kKeys> digits{};
    std::iota(digits.begin(), digits.end(), 0);
    for (int i = kKeys - 1; i > 0; --i) std::swap(digits[i], digits[random.range(0, i)]);
    return digits;
  };
  // The keypad is drawn before the question; swapping the two would change the gate a given seed
  // produces.
  keypad_ = shuffled();
  const auto asked = shuffled();
  std::copy(asked.begin(), asked.begin() + kDigits, answer_.begin());
}

std::string ParentalGate::question() const {
  std::string text;
  for (int i = 0; i < kDigits; ++i) text += (i ? ", " : "") + std::string(kDigitWords[answer_[i]]);
  return text;
}

GateWords ParentalGate::words(const std::string& page) const {
  return {page, "For grown-ups only", "Press " + question()};
}

ParentalGate::Outcome ParentalGate::press(int digit) {
  // The count is tested first because after a pass `right_` is 3, past the end of `answer_`. With
  // 7, 2, 5 asked, those presses give Waiting, Waiting, Passed, and a fourth gives Failed. A wrong
  // digit leaves `right_` unchanged.
  if (right_ >= kDigits || digit != answer_[right_]) return Outcome::Failed;
  return ++right_ == kDigits ? Outcome::Passed : Outcome::Waiting;
}

ParentalGate::Outcome ParentalGate::onPointer(eng::TouchEvent event, eng::Vec2 pixel,
                                              const Keys& keys) {
  switch (event) {
    case eng::TouchEvent::Began:
      held_ = keyAt(pixel, keys);
      break;
    case eng::TouchEvent::Moved:
      // Sliding off drops the key for good: coming back onto it does not arm it again until a new
      // touch begins.
      if (held_ && keyAt(pixel, keys) != held_) held_.reset();
      break;
    case eng::TouchEvent::Ended: {
      const std::optional<int> key = held_;
      held_.reset();
      // The place is checked again, as the touch may lift somewhere no Moved event reported.
      if (key && keyAt(pixel, keys) == key) return press(keypad_[*key]);
      break;
    }
    case eng::TouchEvent::Cancelled:
      held_.reset();
      break;
  }
  return Outcome::Waiting;
}

}  // namespace desktop
