// The actions running on one node. Done actions are removed after their
// last step; actions may be added or stopped from inside another action's
// call-back.
#pragma once

#include <memory>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionRunner {
 public:
  ActionRunner();
  ~ActionRunner();
  Action* run(std::shared_ptr<Action> action, Node* target);
  void stop(Action* action);
  void stopAll();
  int count() const;
  void advance(double dt);

 private:
  std::vector<std::shared_ptr<Action>> actions_;
};

}  // namespace eng
