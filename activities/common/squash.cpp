/*
 * Plays a button's or tool's press animation as one sequence of three quarter-second scalings,
 * 0.75 s in all.
 */
#include "activities/common/squash.h"

#include <vector>

#include "engine/actions/actions.h"

namespace game {

namespace {

constexpr double kSquashStep = 0.25;
constexpr eng::Vec2 kSquash{1.1f, 0.9f};
constexpr eng::Vec2 kStretch{0.9f, 1.1f};

}  // namespace

void squash(eng::Node& node, eng::Vec2 designScale, double restAfter) {
  namespace act = eng::act;
  const float m = (designScale.x + designScale.y) / 2;
  std::vector<act::Interval> steps{
      act::easeBackInOut(act::scaleTo(kSquashStep, kSquash.x, kSquash.y * m)),
      act::easeBackInOut(act::scaleTo(kSquashStep, kStretch.x, kStretch.y * m)),
      act::scaleTo(kSquashStep, 1, m),
  };
  // The delay keeps the sequence running, so whatever waits for its end also waits out the rest.
  if (restAfter > 0) steps.push_back(act::delay(restAfter));
  node.runAction(act::sequence(std::move(steps)));
}

}  // namespace game
