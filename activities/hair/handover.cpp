// The hair styling phases: the hand-over from each phase to the next (the
// leaves, then the five tools) and the finale after the seventh comb stroke.
#include <array>

#include "activities/common/sound_step.h"
#include "activities/hair/scene.h"
#include "activities/hair/tables.h"
#include "engine/actions/actions.h"

namespace game {

using eng::Vec2;
using namespace hair;

// Lists the nodes that must travel together as one tool. The spray has two because its frames are
// separate sprites, and a frame left out would stay behind. A value outside the enum gives an
// empty list.
std::vector<eng::Node*> HairStyling::toolParts(Tool tool) const {
  switch (tool) {
    case kTowel:
      return {towel};
    case kSpray:
      return {sprayFrameA, sprayFrameB};
    case kShampoo:
      return {shampooBottle};
    case kShower:
      return {showerHead};
    case kDryer:
      return {hairDryer};
  }
  return {};
}

// The list follows the order of Tool, and the towel's entry is the zone at its tip. `tool` indexes
// it unchecked, so it must be one of the five tools.
eng::Sprite* HairStyling::toolZone(Tool tool) const {
  const std::array<eng::Sprite*, kBars> zones{towelTipZone, sprayZone, shampooZone, showerZone,
                                              dryerZone};
  return zones[tool];
}

// Zones are invisible from the start, so hiding one would change nothing; moving it is what takes
// it out of play.
void HairStyling::parkZone(eng::Node& zone) {
  zone.setPosition(designPosition(kParkedZone));
}

void HairStyling::runStarBurst() {
  starBurst->runAction(eng::act::sequence({
      eng::act::delay(kStarBurstWait),
      eng::act::show(),
      eng::act::delay(kStarBurstShown),
      eng::act::hide(),
  }));
}

// Sends the three bin parts off, brings in the towel with its bar after the same delay, and
// replaces the opening hint.
void HairStyling::endLeafPhase() {
  for (const auto& [part, away] : {std::pair<eng::Node*, Vec2>{binBack, kBinBackAway},
                                   {binFront, kBinFrontAway},
                                   {binZone, kBinZoneAway}}) {
    handOver.toolLeaves({part}, {.away = away, .glide = 0, .delay = kBinLeaves});
  }
  handOver.toolArrives({towel}, {kToolRest, kTowelArrives});
  handOver.barArrives(bars[kTowel], kBarShown, kTowelArrives);

  auto passes = hint::repeat(hint::glidePass(kHintHead, kHintToolReturn), kLeafPhaseHintPasses);
  // One pass of the repeated hint ends at the towel's rest instead of the usual return point. The
  // index must stay below kLeafPhaseHintPasses.
  passes[kLeafPhaseOddReturn] = hint::glidePass(kHintHead, kToolRest);
  // The opening hint loops, so it is ended before the new passes start.
  hint.stop();
  hint.run(passes, kHintAfterHandOver);
}

// Closes one tool's phase and opens the next. All the state changes first, then the old tool
// leaves and the new one arrives with its bar, with timings and voice taken from the tool's row in
// kToolPhaseEnds.
void HairStyling::endToolPhase(Tool tool) {
  const ToolPhaseEnd& end = kToolPhaseEnds[tool];
  drag.drop();
  // The first five ToolPhase values match Tool, so adding one gives the next phase: kDryer (4)
  // becomes Comb (5).
  toolPhase = static_cast<ToolPhase>(tool + 1);
  // Makes holding() false for the new phase until its tool is picked up.
  toolHeld = false;
  handOver.barLeaves(bars[tool], {kBarAway, end.barLeaves}, end.resetStep);
  parkZone(*toolZone(tool));
  stopEffect(toolSounds[tool]);
  if (end.starBurst) runStarBurst();
  playEffect(kPhaseDone);
  playEffect(end.voice);
  // Must run before toolLeaves: for the spray it stops all actions on both frames, which would
  // also cancel a glide already started on them.
  finishToolExtras(tool);

  handOver.toolLeaves(toolParts(tool), {end.rest, kToolsAway});
  // The dryer is the last tool with a bar. Going on to tool + 1 would index bars at 5, past its
  // end.
  if (tool == kDryer) {
    combArrives();
  } else {
    const Tool next = static_cast<Tool>(tool + 1);
    handOver.toolArrives(toolParts(next), {end.nextRest, kNextToolArrives});
    handOver.barArrives(bars[next], kBarShown, kNextToolArrives);
  }
  hint.run(hint::repeat(hint::glidePass(end.hintTarget, end.hintTool), end.hintPasses),
           kHintAfterHandOver);
}

void HairStyling::finishToolExtras(Tool tool) {
  switch (tool) {
    case kTowel:
      faceDirt->setOpacity(0);
      faceDirt->runAction(eng::act::moveTo(kDirtGone, designPosition(kParkedZone)));
      break;
    case kSpray:
      wetHair->setOpacity(255);
      // Ends any frame swapping and leaves only frame B visible, the same state as at build, so a
      // single picture glides away.
      for (eng::Sprite* frame : {sprayFrameA, sprayFrameB}) frame->stopAllActions();
      sprayFrameA->setVisible(false);
      sprayFrameB->setVisible(true);
      // Stopped before toolLeaves for the same reason as the frames: afterwards it would cancel
      // the mist's own glide.
      sprayMist->stopAllActions();
      sprayMist->setVisible(false);
      handOver.toolLeaves({sprayMist}, {kSprayMistRest, kToolsAway});
      break;
    case kShampoo:
      for (eng::Sprite* side : {hairLayers[1], hairLayers[2]}) {
        side->runAction(eng::act::fadeOut(kSideHairFade));
      }
      // Brings every bubble to full size, however far it had grown; the shower's case below takes
      // them back to 0.
      for (eng::Sprite* bubble : bubbles) applyDesignScale(*bubble);
      break;
    case kShower:
      for (eng::Sprite* bubble : bubbles) bubble->setScale(0);
      showerWater->setVisible(false);
      showerWater->runAction(eng::act::moveTo(kParticleAway, designPosition(kParkedZone)));
      break;
    case kDryer:
      dryerAir->setVisible(false);
      dryerAir->runAction(eng::act::moveTo(kParticleAway, designPosition(kDryerAirHome)));
      break;
  }
}

void HairStyling::combArrives() {
  handOver.toolArrives({combTool}, {kCombRest, kCombArrives});
  // scaleTo sets an absolute scale, so the design scale has to be multiplied in. The cape was
  // built at scale 0 and grows from nothing.
  cape->runAction(eng::act::sequence({
      eng::act::delay(kCapeGrows),
      eng::act::easeBackOut(eng::act::scaleTo(kCapeGrowTime, kCapeScaleX * designScale.x,
                                              kCapeScaleY * designScale.y)),
  }));
  styles[0]->runAction(
      eng::act::sequence({eng::act::delay(kFirstStyleFades), eng::act::fadeIn(kStyleFadeTime)}));
  guideArrow->runAction(eng::act::sequence({eng::act::delay(kArrowShows), eng::act::show()}));
}

// Cross-fades the hair into its final look, clears away comb, arrow and cape, then brings in the
// next button and schedules the celebration.
void HairStyling::finale() {
  playEffect(kStrokeSound);
  for (int i = 0; i < 3; ++i) hairLayers[i]->runAction(eng::act::fadeOut(kFinaleFade));
  hairLayers[3]->runAction(eng::act::fadeIn(kFinaleFade));
  // With kFinaleFade as F, this style fades in from 0 to F and out from F to 2F. The styles before
  // it wait F and so vanish along with it, while the last style appears from F to 2F, holds until
  // 3F and is gone at 4F.
  styles[kFadingStyleIndex]->runAction(
      eng::act::sequence({eng::act::fadeIn(kFinaleFade), eng::act::fadeOut(kFinaleFade)}));
  for (int i = 0; i < kFadingStyleIndex; ++i) {
    styles[i]->runAction(
        eng::act::sequence({eng::act::delay(kFinaleFade), eng::act::fadeOut(kFinaleFade)}));
  }
  styles[kLastStyleIndex]->runAction(eng::act::sequence({
      eng::act::delay(kFinaleFade),
      eng::act::fadeIn(kFinaleFade),
      eng::act::delay(kFinaleFade),
      eng::act::fadeOut(kFinaleFade),
  }));
  toolPhase = ToolPhase::Finale;
  toolHeld = false;

  combTool->runAction(eng::act::sequence({
      eng::act::easeBackOut(eng::act::moveTo(kCombGlide, designPosition(kCombRest))),
      eng::act::easeBackIn(eng::act::moveTo(kCombSlide, designPosition(kCombAway))),
  }));
  // combArrives gave the arrow a delayed show; stopping it first keeps that from bringing the
  // arrow back after it is hidden.
  guideArrow->stopAllActions();
  guideArrow->setVisible(false);
  for (eng::Node* parked :
       {static_cast<eng::Node*>(guideArrow), static_cast<eng::Node*>(combStartZone),
        static_cast<eng::Node*>(combEndZone)}) {
    parked->stopAllActions();
    parked->setPosition(designPosition(kFarAway));
  }
  soundStep(*this, "ToolBack_Sound", kFinaleToolBack, kToolBackSound);

  cape->runAction(eng::act::sequence({
      eng::act::delay(kCapeGoes),
      eng::act::easeBackIn(eng::act::scaleTo(kCapeShrinkTime, 0)),
      eng::act::place(designPosition(kFarAway)),
  }));
  // The button's endless pulse from startOpening is left running, so it moves in while pulsing.
  nextButton->runAction(eng::act::sequence({
      eng::act::delay(kNextComes),
      eng::act::moveBy(kNextMoveTime, designPosition(kNextIntoView)),
  }));
  scheduleOnce("View_End_method", kViewEnd, [this] { celebrate(); });
}

}  // namespace game
