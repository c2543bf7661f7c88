// Members run one after the other, each taking its own share of the time.
// A member starts only when its turn comes, so it reads the node as the
// member before left it; instant members run when reached.
#include <vector>

#include "engine/actions/actions.h"
#include "engine/actions/missing_action.h"

namespace eng::act {
namespace {

class Sequence : public IntervalAction {
 public:
  Sequence(std::vector<Interval> members, std::vector<double> ends)
      : IntervalAction(ends.empty() ? 0 : ends.back()),
        members_(std::move(members)),
        ends_(std::move(ends)) {}

  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    current_ = 0;
    running_ = false;
    if (!members_.empty()) startCurrent();
  }

  void update(float t) override {
    const double now = t * duration();
    while (current_ < members_.size()) {
      IntervalAction& member = *members_[current_];
      if (!running_) startCurrent();
      if (now < ends_[current_] - kTimeSlack) {
        if (member.duration() > 0) {
          const double begin = ends_[current_] - member.duration();
          member.update(static_cast<float>((now - begin) / member.duration()));
        }
        return;
      }
      member.update(1);
      if (!target_) return;  // a call-back stopped the sequence or released its node
      member.stop();
      running_ = false;
      ++current_;
    }
  }

  void stop() override {
    if (running_) members_[current_]->stop();
    running_ = false;
    IntervalAction::stop();
  }

 private:
  void startCurrent() {
    members_[current_]->startWithTarget(target_);
    running_ = true;
  }

  std::vector<Interval> members_;
  // Time, from the sequence's start, at which each member ends.
  std::vector<double> ends_;
  std::size_t current_ = 0;
  bool running_ = false;
};

}  // namespace

Interval sequence(std::vector<Interval> actions) {
  std::vector<double> ends;
  double end = 0;
  for (auto& action : actions) {
    action = orNothing(std::move(action), "sequence");
    end += action->duration();
    ends.push_back(end);
  }
  return std::make_shared<Sequence>(std::move(actions), std::move(ends));
}

}  // namespace eng::act
