// Members run side by side from the same start; the group lasts as long as
// its longest member, and shorter members end on reaching their own end.
#include <algorithm>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/actions/missing_action.h"

namespace eng::act {
namespace {

double longest(const std::vector<Interval>& members) {
  double d = 0;
  for (const auto& m : members) d = std::max(d, m->duration());
  return d;
}

class Parallel : public IntervalAction {
 public:
  explicit Parallel(std::vector<Interval> members)
      : IntervalAction(longest(members)),
        members_(std::move(members)),
        ended_(members_.size(), false) {}

  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    std::fill(ended_.begin(), ended_.end(), false);
    for (auto& m : members_) m->startWithTarget(target);
  }

  void update(float t) override {
    const double now = t * duration();
    for (std::size_t i = 0; i < members_.size(); ++i) {
      if (ended_[i]) continue;
      IntervalAction& member = *members_[i];
      const double d = member.duration();
      // The longest members follow t as given, so easing may overshoot them.
      if (d < duration() && now >= d - kTimeSlack) {
        member.update(1);
        if (!target_) return;  // a call-back stopped the group or released its node
        member.stop();
        ended_[i] = true;
      } else {
        member.update(d > 0 ? static_cast<float>(now / d) : 1.0f);
        if (!target_) return;
      }
    }
  }

  void stop() override {
    for (std::size_t i = 0; i < members_.size(); ++i) {
      if (!ended_[i]) members_[i]->stop();
      ended_[i] = true;
    }
    IntervalAction::stop();
  }

 private:
  std::vector<Interval> members_;
  std::vector<bool> ended_;
};

}  // namespace

Interval parallel(std::vector<Interval> actions) {
  for (auto& action : actions) action = orNothing(std::move(action), "parallel");
  return std::make_shared<Parallel>(std::move(actions));
}

}  // namespace eng::act
