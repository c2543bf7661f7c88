// The hint hand: a pointer sprite that shows the child what to drag. A scene
// writes one pass as a short list of steps in design points (show, glide to a
// point, hide, wait, scale) and runs passes on a schedule: a list of passes
// once after a first delay, or one pass for ever. Starting passes replaces
// whatever the hand was doing; stop() hides it, park() also moves it, hidden,
// to where its next passes begin (passes started before the park is over
// begin from the park's end). A step may also turn the hand (to point
// down at a target, say).
//
//   HintHand hand(addSprite("Pointer_01.png", kHandStart), designScale);
//   hand.loop(kOpeningPass);                                    // for ever
//   hand.run(hint::repeat(hint::glidePass(kHead, kTool), 7), 3);  // 7 passes after 3 s
//   hand.park(kToolHome, 1);                                      // on a pick-up
//
// Variants are data: a pass that differs (another return point, a longer
// glide) is a different entry in the list given to run().
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/node.h"

namespace game {

struct HintStep {
  enum class Kind { Show, Hide, Glide, Scale, Wait, Turn };
  Kind kind = Kind::Wait;
  double seconds = 0;
  eng::Vec2 to{};     // Glide: the design point
  float scale = 1;    // Scale: times the design scale
  float degrees = 0;  // Turn: the rotation to reach, clockwise
};
using HintPass = std::vector<HintStep>;

namespace hint {

constexpr HintStep show() {
  return {HintStep::Kind::Show};
}
constexpr HintStep hide() {
  return {HintStep::Kind::Hide};
}
constexpr HintStep wait(double seconds) {
  return {HintStep::Kind::Wait, seconds};
}
constexpr HintStep glide(double seconds, eng::Vec2 to) {
  return {HintStep::Kind::Glide, seconds, to};
}
constexpr HintStep scaleTo(double seconds, float scale) {
  return {HintStep::Kind::Scale, seconds, {}, scale};
}
constexpr HintStep turnTo(double seconds, float degrees) {
  return {HintStep::Kind::Turn, seconds, {}, 1, degrees};
}

// The common pass: show, glide over `there` s to the target, hide, glide
// over `back` s to the tool.
HintPass glidePass(eng::Vec2 target, eng::Vec2 tool, double there = 1, double back = 0.5);
// `count` copies of `pass`.
std::vector<HintPass> repeat(const HintPass& pass, unsigned count);

}  // namespace hint

class HintHand {
 public:
  HintHand() = default;
  HintHand(eng::Node* hand, eng::Vec2 designScale) : hand_(hand), designScale_(designScale) {}

  eng::Node* node() const { return hand_; }

  // Stops the hand's actions, then waits `firstDelay` s and runs the passes
  // one after the other; the hand stays where the last step leaves it.
  void run(const std::vector<HintPass>& passes, double firstDelay = 0);
  // Stops the hand's actions, then waits `firstDelay` s and runs `pass` for ever.
  void loop(std::span<const HintStep> pass, double firstDelay = 0);
  // Stops the hand's actions and hides it where it is.
  void stop();
  // Stops and hides the hand, then moves it, hidden, to design point `at`
  // over `seconds`. Passes started before it gets there start from `at`.
  void park(eng::Vec2 at, double seconds);

 private:
  eng::act::Interval passAction(std::span<const HintStep> pass) const;
  // Stops the hand's actions; a park under way ends at its point.
  void settle();
  eng::Vec2 scaled(eng::Vec2 p) const { return {p.x * designScale_.x, p.y * designScale_.y}; }

  eng::Node* hand_ = nullptr;
  eng::Vec2 designScale_{1, 1};
  std::optional<eng::Vec2> parkedAt_;
};

}  // namespace game
