/*
 * Starts, steps and removes one node's actions while their call-backs may change the list or
 * destroy the runner. Each advance() links a record on its own stack into the chain at advance_.
 * Actions that leave meanwhile are parked in the outermost record, so the raw pointers held by
 * nested advances stay valid until that one returns.
 */
#include "engine/actions/action_runner.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/core/scratch_vector.h"
#include "engine/runtime/frame.h"

namespace eng {

ActionRunner::ActionRunner() = default;

ActionRunner::~ActionRunner() {
  // Stopping clears each action's target, so a composite still on the stack
  // of an advance sees that its node is gone.
  for (auto& running : actions_) running.action->stop();
  for (Advance* a = advance_; a; a = a->outer) a->runnerGone = true;
  for (auto& running : actions_) keep(std::move(running.action));
}

Action* ActionRunner::run(std::shared_ptr<Action> action, Node* target) {
  if (!action) return nullptr;
  action->startWithTarget(target);
  if (actions_.empty()) ++wakes_;
  actions_.push_back({std::move(action), frame::current()});
  return actions_.back().action.get();
}

std::vector<ActionRunner::Running>::iterator ActionRunner::find(const Action* action) {
  return std::find_if(actions_.begin(), actions_.end(),
                      [action](const Running& r) { return r.action.get() == action; });
}

void ActionRunner::keep(std::shared_ptr<Action> action) {
  if (!advance_) return;
  Advance* outermost = advance_;
  while (outermost->outer) outermost = outermost->outer;
  outermost->left.push_back(std::move(action));
}

void ActionRunner::stop(Action* action) {
  auto it = find(action);
  if (it == actions_.end()) return;
  // The action leaves the list before its stop() runs, so calls back into the runner from there no
  // longer find it.
  std::shared_ptr<Action> removed = std::move(it->action);
  actions_.erase(it);
  removed->stop();
  keep(std::move(removed));
}

void ActionRunner::stopAll() {
  std::vector<Running> removed;
  removed.swap(actions_);
  for (auto& running : removed) running.action->stop();
  for (auto& running : removed) keep(std::move(running.action));
}

void ActionRunner::advance(double dt) {
  if (actions_.empty()) return;
  Advance under;
  under.outer = advance_;
  advance_ = &under;
  const std::uint64_t thisFrame = frame::current();
  if (actions_.size() == 1) {
    // A lone action, the usual case, needs no snapshot.
    const Running& only = actions_.front();
    // Both values are passed by copy, because a call-back that runs a new action can reallocate
    // the vector and leave `only` dangling.
    if (!stepOne(only.action.get(), only.begunIn, thisFrame, dt, under)) return;
  } else {
    ScratchVector<std::pair<Action*, std::uint64_t>> snapshot;
    for (const Running& r : actions_) snapshot->emplace_back(r.action.get(), r.begunIn);
    for (const auto& [action, begunIn] : *snapshot) {
      if (find(action) == actions_.end()) continue;  // stopped meanwhile
      if (!stepOne(action, begunIn, thisFrame, dt, under)) return;
    }
  }
  advance_ = under.outer;
}

bool ActionRunner::stepOne(Action* action, std::uint64_t begunIn, std::uint64_t thisFrame,
                           double dt, const Advance& under) {
  // An action begun in frame 7 is skipped by an advance in frame 7 and first steps in frame 8.
  // Frame number 0 turns this check off.
  if (thisFrame != 0 && begunIn == thisFrame) return true;
  action->step(dt);
  // `under` lives on the caller's stack and can still be read here, while the runner's own members
  // may be gone.
  if (under.runnerGone) return false;
  if (action->isDone()) stop(action);
  return true;
}

}  // namespace eng
