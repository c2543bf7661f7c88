// Timed actions. An action runs on one target node; it reads its start
// values when it starts, so inside a sequence a move starts from wherever the
// node is when its turn comes.
#pragma once

namespace eng {

class Node;

// Slack on time comparisons, so that 30 frames of 1/60 s, which sum to a
// hair under 0.5, count as reaching 0.5 s.
inline constexpr double kTimeSlack = 1e-6;

class Action {
 public:
  virtual ~Action() = default;
  // Binds the action to `target` and (re)starts it from the beginning.
  virtual void startWithTarget(Node* target) { target_ = target; }
  // Advances the action by `dt` seconds.
  virtual void step(double dt) = 0;
  virtual bool isDone() const = 0;
  // Called when the action is removed from its node, done or not. Afterwards
  // target() is null, which tells a composite that a call-back stopped it.
  virtual void stop() { target_ = nullptr; }
  Node* target() const { return target_; }

 protected:
  Node* target_ = nullptr;
};

// An action of fixed length. Its step feeds update() with the fraction of
// time elapsed (0..1); instant actions have length 0 and act on update(1).
class IntervalAction : public Action {
 public:
  // A negative duration counts as 0.
  explicit IntervalAction(double duration) : duration_(duration > 0 ? duration : 0) {}
  double duration() const { return duration_; }
  double elapsed() const { return elapsed_; }
  void startWithTarget(Node* target) override;
  void step(double dt) override;
  // Done once the elapsed time reaches the duration; an instant action is
  // done after its first step.
  bool isDone() const override;
  // `t` is the fraction of the action's time, 0..1 (easing may overshoot).
  virtual void update(float t) = 0;

 private:
  double duration_;
  double elapsed_ = 0;
  bool firstStep_ = true;
};

}  // namespace eng
