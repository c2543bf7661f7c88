// Eased actions: the same length as the action they wrap, whose progress
// they bend through an easing curve.
#include <functional>

#include "engine/actions/actions.h"
#include "engine/actions/easing.h"
#include "engine/actions/missing_action.h"

namespace eng::act {
namespace {

// The inner action is never stepped: its own elapsed time stays 0, and only its update() runs,
// with the bent fraction.
class Eased : public IntervalAction {
 public:
  // The base is initialised before the members, so the duration is read before `inner` is moved
  // away. `inner` must not be null, which eased() ensures through orNothing().
  Eased(Interval inner, std::function<float(float)> curve)
      : IntervalAction(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
  }
  void update(float t) override { inner_->update(curve_(t)); }
  void stop() override {
    inner_->stop();
    IntervalAction::stop();
  }

 private:
  Interval inner_;
  std::function<float(float)> curve_;
};

Interval eased(Interval action, std::function<float(float)> curve, const char* where) {
  return std::make_shared<Eased>(orNothing(std::move(action), where), std::move(curve));
}

}  // namespace

Interval easeBackIn(Interval action) {
  return eased(std::move(action), ease::backIn, "easeBackIn");
}

Interval easeBackOut(Interval action) {
  return eased(std::move(action), ease::backOut, "easeBackOut");
}

Interval easeBackInOut(Interval action) {
  return eased(std::move(action), ease::backInOut, "easeBackInOut");
}

Interval easeElasticInOut(Interval action, float period) {
  // The period is captured by copy, since the curve is called long after this function has
  // returned.
  return eased(
      std::move(action), [period](float t) { return ease::elasticInOut(t, period); },
      "easeElasticInOut");
}

}  // namespace eng::act
