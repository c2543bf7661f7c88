// Timed actions. An action runs on one target node; it reads its start
// values when it starts, so inside a sequence a move starts from wherever the
// node is when its turn comes.
#pragma once

namespace eng {

class Node;

class Action {
 public:
  virtual ~Action() = default;
  // Binds the action to `target` and (re)starts it from the beginning.
  virtual void startWithTarget(Node* target) { target_ = target; }
  // Advances the action by `dt` seconds.
  virtual void step(double dt) = 0;
  virtual bool isDone() const = 0;
  // Called when the action is removed from its node, done or not.
  virtual void stop() { target_ = nullptr; }
  Node* target() const { return target_; }

 protected:
  Node* target_ = nullptr;
};

// An action of fixed length. Its step feeds update() with the fraction of
// time elapsed (0..1); instant actions have length 0 and act on update(1).
class IntervalAction : public Action {
 public:
  explicit IntervalAction(double duration) : duration_(duration) {}
  double duration() const { return duration_; }
  double elapsed() const { return elapsed_; }
  void startWithTarget(Node* target) override;
  void step(double dt) override;
  bool isDone() const override;
  // `t` is the fraction of the action's time, 0..1 (easing may overshoot).
  virtual void update(float t) = 0;

 private:
  double duration_;
  double elapsed_ = 0;
  bool firstStep_ = true;
};

}  // namespace eng
