#include "engine/actions/action_runner.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/core/scratch_vector.h"
#include "engine/runtime/frame.h"

namespace eng {

ActionRunner::ActionRunner() : alive_(std::make_shared<bool>(true)) {}

ActionRunner::~ActionRunner() {
  *alive_ = false;
  // Stopping clears each action's target, so a composite still on the stack
  // of an advance sees that its node is gone.
  for (auto& running : actions_) running.action->stop();
}

Action* ActionRunner::run(std::shared_ptr<Action> action, Node* target) {
  if (!action) return nullptr;
  action->startWithTarget(target);
  actions_.push_back({std::move(action), frame::current()});
  return actions_.back().action.get();
}

std::vector<ActionRunner::Running>::iterator ActionRunner::find(const Action* action) {
  return std::find_if(actions_.begin(), actions_.end(),
                      [action](const Running& r) { return r.action.get() == action; });
}

void ActionRunner::stop(Action* action) {
  auto it = find(action);
  if (it == actions_.end()) return;
  std::shared_ptr<Action> removed = std::move(it->action);
  actions_.erase(it);
  removed->stop();
}

void ActionRunner::stopAll() {
  std::vector<Running> removed;
  removed.swap(actions_);
  for (auto& running : removed) running.action->stop();
}

void ActionRunner::advance(double dt) {
  if (actions_.empty()) return;
  const std::shared_ptr<bool> alive = alive_;
  const std::uint64_t thisFrame = frame::current();
  // The snapshot keeps every action it lists alive through its own step,
  // whatever the call-backs stop or release.
  ScratchVector<Running> snapshot;
  snapshot->assign(actions_.begin(), actions_.end());
  for (const Running& running : *snapshot) {
    if (thisFrame != 0 && running.begunIn == thisFrame) continue;
    Action* action = running.action.get();
    if (find(action) == actions_.end()) continue;  // stopped meanwhile
    action->step(dt);
    if (!*alive) return;
    if (action->isDone()) stop(action);
  }
}

}  // namespace eng
