// Factories of every timed action the game uses. Each returns a fresh action
// for Node::runAction; composite actions own their members.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/math.h"

namespace eng::act {

using Interval = std::shared_ptr<IntervalAction>;

Interval moveTo(double duration, Vec2 position);
Interval moveBy(double duration, Vec2 delta);
// Jumps: the height offset is h·4·f·(1−f), f the fractional part of progress·jumps.
Interval jumpTo(double duration, Vec2 position, float height, int jumps);
Interval jumpBy(double duration, Vec2 delta, float height, int jumps);
Interval place(Vec2 position);
Interval rotateTo(double duration, float degrees);
Interval rotateBy(double duration, float degrees);
Interval scaleTo(double duration, float scale);
Interval scaleTo(double duration, float scaleX, float scaleY);
Interval fadeIn(double duration);
Interval fadeOut(double duration);
Interval fadeTo(double duration, std::uint8_t opacity);
Interval show();
Interval hide();
Interval delay(double duration);
Interval call(std::function<void()> fn);
// Members run one after the other; instant members run when reached.
Interval sequence(std::vector<Interval> actions);
// Lasts as long as its longest member.
Interval parallel(std::vector<Interval> actions);
Interval repeat(Interval action, unsigned times);
std::shared_ptr<Action> repeatForever(Interval action);
// Swaps the target sprite's picture through `frames`, `delayPerFrame` each.
Interval animate(std::vector<std::string> frames, double delayPerFrame);

Interval easeBackIn(Interval action);
Interval easeBackOut(Interval action);
Interval easeBackInOut(Interval action);
Interval easeElasticInOut(Interval action, float period = 0.3f);

}  // namespace eng::act
