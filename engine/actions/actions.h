// Factories of every timed action the game uses. Each returns a fresh action
// for Node::runAction; composite actions own their members.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/math.h"

namespace eng::act {

using Interval = std::shared_ptr<IntervalAction>;

// Moves and jumps add up: another move running at the same time, or the game
// moving the node meanwhile, shifts the path rather than being undone.
Interval moveTo(double duration, Vec2 position);
Interval moveBy(double duration, Vec2 delta);
// Jumps: the height offset is h·4·f·(1−f), f the fractional part of
// progress·jumps; with 0 jumps the node only travels.
Interval jumpTo(double duration, Vec2 position, float height, int jumps);
Interval jumpBy(double duration, Vec2 delta, float height, int jumps);
Interval place(Vec2 position);
// Turns linearly from the start angle to `degrees`, without wrapping.
Interval rotateTo(double duration, float degrees);
Interval rotateBy(double duration, float degrees);
Interval scaleTo(double duration, float scale);
Interval scaleTo(double duration, float scaleX, float scaleY);
Interval fadeIn(double duration);
Interval fadeOut(double duration);
Interval fadeTo(double duration, std::uint8_t opacity);
// Instant: they act on the first step.
Interval show();
Interval hide();
Interval delay(double duration);
// Instant. `fn` may stop the node's actions, run new ones or release the node.
Interval call(std::function<void()> fn);
// Members run one after the other; instant members run when reached.
// A null member, here or in the forms below, does nothing (with a warning).
Interval sequence(std::vector<Interval> actions);
// Lasts as long as its longest member.
Interval parallel(std::vector<Interval> actions);
// Runs `action` `times` times, restarting it each round.
Interval repeat(Interval action, unsigned times);
// Never done; stops only with the node's actions.
std::shared_ptr<Action> repeatForever(Interval action);
// Swaps the target sprite's picture through `frames`, `delayPerFrame` each,
// ending on the last; on a node that is not a sprite it does nothing.
Interval animate(std::vector<std::string> frames, double delayPerFrame);

// Same length as `action`; its progress goes through the easing curve.
Interval easeBackIn(Interval action);
Interval easeBackOut(Interval action);
Interval easeBackInOut(Interval action);
Interval easeElasticInOut(Interval action, float period = 0.3f);

}  // namespace eng::act
