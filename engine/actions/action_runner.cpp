#include "engine/actions/action_runner.h"

#include <algorithm>

#include "engine/actions/action.h"

namespace eng {

ActionRunner::ActionRunner() : alive_(std::make_shared<bool>(true)) {}

ActionRunner::~ActionRunner() {
  *alive_ = false;
  // Stopping clears each action's target, so a composite still on the stack
  // of an advance sees that its node is gone.
  for (auto& action : actions_) action->stop();
}

Action* ActionRunner::run(std::shared_ptr<Action> action, Node* target) {
  if (!action) return nullptr;
  action->startWithTarget(target);
  actions_.push_back(std::move(action));
  return actions_.back().get();
}

std::vector<std::shared_ptr<Action>>::iterator ActionRunner::find(const Action* action) {
  return std::find_if(actions_.begin(), actions_.end(),
                      [action](const auto& a) { return a.get() == action; });
}

void ActionRunner::stop(Action* action) {
  auto it = find(action);
  if (it == actions_.end()) return;
  std::shared_ptr<Action> removed = std::move(*it);
  actions_.erase(it);
  removed->stop();
}

void ActionRunner::stopAll() {
  std::vector<std::shared_ptr<Action>> removed;
  removed.swap(actions_);
  for (auto& action : removed) action->stop();
}

int ActionRunner::count() const {
  return static_cast<int>(actions_.size());
}

void ActionRunner::advance(double dt) {
  if (actions_.empty()) return;
  const std::shared_ptr<bool> alive = alive_;
  const std::vector<std::shared_ptr<Action>> snapshot = actions_;
  for (const auto& action : snapshot) {
    if (find(action.get()) == actions_.end()) continue;  // stopped meanwhile
    action->step(dt);
    if (!*alive) return;
    if (action->isDone()) stop(action.get());
  }
}

}  // namespace eng
