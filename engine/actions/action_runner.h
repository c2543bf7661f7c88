// The actions running on one node. Done actions are removed after their
// last step; actions may be added or stopped from inside another action's
// call-back, and a call-back may even release the node that owns the runner.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionRunner {
 public:
  ActionRunner();
  ~ActionRunner();
  ActionRunner(const ActionRunner&) = delete;
  ActionRunner& operator=(const ActionRunner&) = delete;

  // Starts `action` on `target` and keeps it until it is done or stopped.
  // Returns the action (null for a null action).
  Action* run(std::shared_ptr<Action> action, Node* target);
  // Stops and removes one action; unknown actions are ignored.
  void stop(Action* action);
  void stopAll();
  // Actions still running.
  int count() const { return static_cast<int>(actions_.size()); }
  bool empty() const { return actions_.empty(); }
  // How many times, in the whole process, a runner with no action got one.
  static std::uint64_t wakeCount() { return wakes_; }
  // Steps every running action by `dt`. Actions started meanwhile, or
  // earlier in the frame under way, wait for the next advance; actions
  // stopped meanwhile are skipped.
  void advance(double dt);

 private:
  struct Running {
    std::shared_ptr<Action> action;
    // The frame during which it started, which it does not count.
    std::uint64_t begunIn = 0;
  };
  // An advance under way, on its own stack. Invariant: while one is under
  // way, every action that leaves the runner (stopped, done, or the runner
  // itself released) is kept in the outermost one until it returns, so the
  // actions it steps stay alive without a reference of their own, and a
  // pointer to one never names another.
  struct Advance {
    Advance* outer = nullptr;
    bool runnerGone = false;
    std::vector<std::shared_ptr<Action>> left;
  };
  std::vector<Running>::iterator find(const Action* action);
  // Steps `action` unless it began in the frame under way, and drops it once
  // done; false when a call-back released the runner.
  bool stepOne(Action* action, std::uint64_t begunIn, std::uint64_t thisFrame, double dt,
               const Advance& under);
  // Keeps an action that left the runner until the advance under way ends.
  void keep(std::shared_ptr<Action> action);

  std::vector<Running> actions_;
  Advance* advance_ = nullptr;
  static inline std::uint64_t wakes_ = 0;
};

}  // namespace eng
