/*
 * Swaps a finished tool and bar for the next ones by queuing action sequences on the nodes
 * themselves, so each call returns at once and the moves are ordered only by their delays. Sounds
 * run as named steps on the scene, timed to match those sequences. The arrived flag ties the end
 * of the slide-in to the scene's pick-up test.
 */
#include "activities/common/tool_hand_over.h"

#include <vector>

#include "activities/common/sound_step.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"

namespace game {

void ToolHandOver::soundAt(const char* step, const char* file, double delay) {
  if (scene_) soundStep(*scene_, step, delay, file);
}

void ToolHandOver::toolLeaves(const std::vector<eng::Node*>& parts, const ToolExit& exit) {
  for (eng::Node* part : parts) {
    std::vector<eng::act::Interval> way{eng::act::delay(exit.delay)};
    if (exit.glide > 0) way.push_back(eng::act::moveTo(exit.glide, scaled(exit.rest)));
    way.push_back(eng::act::delay(exit.wait));
    way.push_back(eng::act::easeBackIn(eng::act::moveTo(exit.slide, scaled(exit.away))));
    part->runAction(eng::act::sequence(std::move(way)));
  }
  // The sum is when the slide starts: with the defaults, 0 + 1 + 0 gives 1 s.
  soundAt("ToolBack_Sound", kToolBackSound, exit.delay + exit.glide + exit.wait);
}

void ToolHandOver::barLeaves(CountedBar& bar, const BarExit& exit, const std::string& resetStep) {
  if (scene_) bar.finish(*scene_, resetStep, exit.resetDelay, exit.finishedAt);
  // Frame and fill may each be null and are then skipped.
  for (eng::Node* part : {bar.frame(), static_cast<eng::Node*>(bar.fill())}) {
    if (!part) continue;
    const bool ownWay = part == bar.fill() && exit.fillAway;
    part->runAction(eng::act::sequence({
        eng::act::delay(exit.delay),
        eng::act::easeBackIn(
            eng::act::moveTo(exit.slide, scaled(ownWay ? *exit.fillAway : exit.away))),
    }));
  }
}

void ToolHandOver::toolArrives(const std::vector<eng::Node*>& parts, const ToolEntry& entry) {
  // With no parts no sequence would set the flag again, so it must not be cleared.
  if (parts.empty()) return;
  *arrived_ = false;
  for (eng::Node* part : parts) {
    // The first part to finish sets the flag; all share the same timing, so they end together.
    part->runAction(eng::act::sequence({
        eng::act::delay(entry.delay),
        eng::act::easeBackOut(eng::act::moveTo(entry.slide, scaled(entry.rest))),
        eng::act::call([arrived = arrived_] { *arrived = true; }),
    }));
  }
  soundAt("ToolCome_Sound", kToolComeSound, entry.delay);
}

void ToolHandOver::barArrives(const CountedBar& bar, eng::Vec2 shown, double delay, double slide) {
  if (!bar.frame()) return;
  bar.frame()->runAction(eng::act::sequence({
      eng::act::delay(delay),
      eng::act::easeBackOut(eng::act::moveTo(slide, scaled(shown))),
  }));
}

}  // namespace game
