/*
 * Places a fill that grows upward, raises it one step per counted event, then holds it and empties
 * it later through a step scheduled on the scene.
 */
#include "activities/common/counted_bar.h"

namespace game {

eng::ProgressBar* CountedBar::addFill(eng::Node& layer, const std::string& image, eng::Vec2 p,
                                      eng::Vec2 designScale, int z) {
  auto* fill = layer.addChild(eng::ProgressBar::create(image), z);
  fill->setPosition(p.x * designScale.x, p.y * designScale.y);
  fill->setScale(designScale.x, designScale.y);
  fill->setMidpoint({1, 0});
  fill->setBarChangeRate({0, 1});
  fill->setPercentage(0);
  return fill;
}

float CountedBar::count() {
  if (!fill_) return 0;
  fill_->setPercentage(fill_->getPercentage() + step_);
  return fill_->getPercentage();
}

void CountedBar::finish(eng::Node& scene, const std::string& resetStep, double resetDelay,
                        float finishedAt) {
  if (!fill_) return;
  fill_->setPercentage(finishedAt);
  if (resetStep.empty()) return;
  // The step holds the fill pointer and not this bar, so the fill node must still exist when the
  // delay ends.
  scene.scheduleOnce(resetStep, resetDelay, [fill = fill_] { fill->setPercentage(0); });
}

}  // namespace game
