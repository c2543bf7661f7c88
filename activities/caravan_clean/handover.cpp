// The caravan cleaning's hand-overs: the end of each tidying phase, the next
// phase's container and items coming in with the hint hand's passes, the
// start of the cleaning, and each tool's end up to the hand-on to the wash.
#include <vector>

#include "activities/caravan_clean/scene.h"
#include "activities/caravan_clean/tables.h"
#include "engine/actions/actions.h"

namespace game {
namespace {

using eng::Vec2;
using namespace caravan_clean;

using eng::act::Interval;

// A part of a finished tidying phase slides off 2 s after its end.
constexpr ToolExit leaving(Vec2 away) {
  return {.rest = away, .away = away, .glide = 0, .delay = kLeaveAfter};
}

Interval after(double seconds, Interval action) {
  return eng::act::sequence({eng::act::delay(seconds), std::move(action)});
}

}  // namespace

std::vector<HintPass> CaravanCleaning::hintPasses(Vec2 home, Vec2 target) {
  std::vector<HintPass> passes;
  for (double glide : kHintGlides) {
    passes.push_back({
        hint::show(),
        hint::scaleTo(kHintPress, kHintPressed),
        hint::glide(glide, target),
        hint::wait(kHintRest),
        hint::scaleTo(kHintRelease, 1),
        hint::hide(),
        hint::glide(kHintReturn, home),
    });
  }
  return passes;
}

// After a tidying phase: a wait, a glide to the next items, then the passes.
std::vector<HintPass> CaravanCleaning::nextHintPasses(Vec2 start, Vec2 target) {
  std::vector<HintPass> passes{{hint::glide(kHintGlide, start)}};
  for (HintPass& pass : hintPasses(start, target)) passes.push_back(std::move(pass));
  return passes;
}

// --- hand-overs --------------------------------------------------------------

void CaravanCleaning::celebrate() {
  celebration->runAction(eng::act::sequence({
      eng::act::show(),
      eng::act::delay(kCelebrationShown),
      eng::act::hide(),
  }));
}

// A tidying phase hands over: its items wait in their handed-over state
// until the next phase's step opens it, its container slides off, and the
// next phase comes in, or after the clothes the cleaning.
void CaravanCleaning::tidyPhaseEnd(TidyPhase phase) {
  const TidyRow& row = kTidying[phase];
  for (const char* sound : row.endSounds) playEffect(sound);
  for (std::size_t k = 0; k < items[phase].size(); ++k) slotState[k] = row.handedOver;
  scheduleOnce(row.nextStep, kNextStepAfter, [this, next = row.next] { slotState.fill(next); });

  handOver.toolLeaves({containerBacks[phase]}, leaving(row.back.waiting));
  handOver.toolLeaves({containerFronts[phase]}, leaving(row.front.waiting));
  if (phase == Clothes) {
    startCleaning();
    return;
  }
  for (eng::Sprite* item : items[phase])
    item->runAction(after(kLeaveAfter, eng::act::moveTo(kSlideTime, designPosition(kItemsGone))));
  openTidyPhase(static_cast<TidyPhase>(phase + 1));
}

void CaravanCleaning::openTidyPhase(TidyPhase phase) {
  const TidyRow& row = kTidying[phase];
  handOver.toolArrives({containerBacks[phase]}, {row.back.shown, kArriveAfter});
  handOver.toolArrives({containerFronts[phase]}, {row.front.shown, kArriveAfter});
  for (eng::Sprite* item : items[phase])
    item->runAction(after(kNextStepAfter, eng::act::call([this, item] { pulseItem(item); })));
  hintHand.run(nextHintPasses(row.hintStart, row.hintTarget), kHintWait);
}

void CaravanCleaning::startCleaning() {
  celebrate();
  const std::vector<eng::Sprite*>& clothes = items[Clothes];
  handOver.toolLeaves({clothes.begin(), clothes.end()}, leaving(kClothesGone));
  handOver.toolLeaves({table}, leaving(kTableGone));

  handOver.toolArrives({tools[Scrubber]}, {kTools[Scrubber].home, kArriveAfter});
  handOver.barArrives(bars[Scrubber], kFrameShown, kArriveAfter);
  showArrowsLater(Scrubber, kArrowsAfter);
}

void CaravanCleaning::toolPhaseEnd(int tool) {
  const ToolPhaseEnd& end = kToolPhaseEnds[tool];
  CountedBar& bar = bars[tool];
  hideArrows(tool);
  progressFrame->stopAllActions();
  bar.fill()->stopAllActions();
  handOver.barLeaves(bar, {.away = kFrameWaiting, .fillAway = end.fillGone}, kBarStays);
  if (end.frameReturns) handOver.barArrives(bar, kFrameShown, kSlideTime + kFrameAway);

  audio().stopAllEffects();
  for (const char* sound : end.sounds)
    if (sound) playEffect(sound);
  celebrate();
  slotState[tool] = Slot::ToolFinished;
  toolDrags[tool].drop();

  if (tool == Spray) {
    tools[Spray]->stopAllActions();
    sprayFrameB->stopAllActions();
    unschedule("Tool3_Animation");
    sprayMist->stopAllActions();
    sprayMist->setVisible(false);
  }
  for (int number : toolSpots(tool)) {
    if (tool == Spray)
      spots[number - 1]->setOpacity(kSprayedRest);
    else
      parkSpot(spots[number - 1]);
  }

  const ToolExit exit{.rest = kTools[tool].home, .away = kTools[tool].waiting, .wait = kSlideTime};
  if (tool == Spray)
    handOver.toolLeaves({tools[Spray], sprayFrameB}, exit);
  else
    handOver.toolLeaves({tools[tool]}, exit);
  zones[tool]->runAction(eng::act::moveTo(kZoneParkTime, designPosition(kZoneParked)));

  if (tool == Towel) {
    scheduleOnce("To_WashDressup_View", kHandOnAfter, [this] { handOnToWash(); });
    return;
  }
  const int next = tool + 1;
  const ToolEntry entry{kTools[next].home, kArriveAfter};
  if (next == Spray)
    handOver.toolArrives({tools[Spray], sprayFrameB}, entry);
  else
    handOver.toolArrives({tools[next]}, entry);
  showArrowsLater(next, kArrowsAfter);
}

void CaravanCleaning::showArrowsLater(int tool, double delay) {
  for (std::size_t i = 0; i < arrows.size(); ++i)
    if (kArrows[i].tool == tool) arrows[i]->runAction(after(delay, eng::act::show()));
}

void CaravanCleaning::hideArrows(int tool) {
  for (std::size_t i = 0; i < arrows.size(); ++i)
    if (kArrows[i].tool == tool) arrows[i]->setVisible(false);
}

void CaravanCleaning::parkSpot(eng::Sprite* spot) {
  spot->setPosition(designPosition(kSpotParked));
  spot->setOpacity(255);
}

}  // namespace game
