// The hair styling phases: the hand-over from each phase to the next (the
// leaves, then the five tools) and the finale after the seventh comb stroke.
#include <array>

#include "activities/common/sound_step.h"
#include "activities/hair/scene.h"
#include "engine/actions/actions.h"

namespace game {
namespace {

using eng::Vec2;

// --- the end of the leaf phase ----------------------------------------------
constexpr double kBinLeaves = 2;
constexpr Vec2 kBinBackAway{1500, 278.17f};
constexpr Vec2 kBinFrontAway{1500, 135.41f};
constexpr Vec2 kBinZoneAway{1500, 282.17f};
constexpr Vec2 kToolRest{898.37f, 197.31f};
constexpr double kTowelArrives = 3;
constexpr double kHintAfterHandOver = 3;
constexpr Vec2 kHintHead{514.00f, 339.07f};
constexpr Vec2 kHintToolReturn{879.40f, 197.31f};
constexpr int kLeafPhaseHintPasses = 7;
constexpr int kLeafPhaseOddReturn = 2;  // the third pass returns to the towel itself

// --- the end of a tool phase ------------------------------------------------
constexpr Vec2 kToolsAway{1500, 197.31f};
constexpr Vec2 kBarShown{59, 384};
constexpr Vec2 kBarAway{-200, 384};
constexpr Vec2 kParkedZone{2000, 2000};
constexpr char kPhaseDone[] = "fix_success.mp3";
constexpr double kNextToolArrives = 2;
struct ToolPhaseEnd {
  const char* resetStep;  // sets the bar back to 0 % after 2 s
  const char* voice;
  bool starBurst;
  double barLeaves;  // after the end, in seconds
  Vec2 rest;         // where the finished tool glides before it leaves
  Vec2 nextRest;     // where the next tool slides in
  int hintPasses;
  Vec2 hintTarget, hintTool;
};
constexpr std::array<ToolPhaseEnd, HairStyling::kBars> kToolPhaseEnds{{
    {"Tool1_Progress0",
     "great_job_02.mp3",
     true,
     0,
     kToolRest,
     kToolRest,
     7,
     {647.78f, 329.09f},
     kToolRest},
    {"Tool2_Progress0",
     "well_done_02.mp3",
     true,
     1,
     kToolRest,
     kToolRest,
     7,
     {647.78f, 329.09f},
     kToolRest},
    {"Tool3_Progress0",
     "wow.mp3",
     false,
     1,
     kToolRest,
     kToolRest,
     3,
     {647.78f, 329.09f},
     kToolRest},
    {"Tool4_Progress0",
     "shiny_02.mp3",
     true,
     1,
     kToolRest,
     {910.37f, 197.31f},
     3,
     {647.78f, 329.09f},
     kToolRest},
    {"Tool5_Progress0",
     "amazing_02.mp3",
     true,
     1,
     {910.37f, 197.31f},
     {963.26f, 358.04f},
     7,
     kHintHead,
     {841.01f, 328.80f}},
}};
// What else each end does at once.
constexpr double kDirtGone = 0.1;
constexpr double kSideHairFade = 1;
constexpr Vec2 kSprayMistRest{894.37f, 197.31f};
constexpr double kParticleAway = 1;
constexpr Vec2 kDryerAirHome{792.54f, 273.18f};
// The comb's arrival.
constexpr double kCombArrives = 3;
constexpr double kCapeGrows = 2;
constexpr double kCapeGrowTime = 1;
constexpr float kCapeScaleX = 0.7f;
constexpr float kCapeScaleY = 1.0f;
constexpr double kFirstStyleFades = 3;
constexpr double kStyleFadeTime = 1;
constexpr double kArrowShows = 4;

// --- the star burst ---------------------------------------------------------
constexpr double kStarBurstWait = 1;
constexpr double kStarBurstShown = 1;

// --- the finale -------------------------------------------------------------
constexpr char kStrokeSound[] = "towel12.mp3";
constexpr double kFinaleFade = 1;
constexpr int kLastStyleIndex = 6;    // S7
constexpr int kFadingStyleIndex = 5;  // S6
constexpr Vec2 kCombRest{963.26f, 358.04f};
constexpr Vec2 kCombAway{1500, 358.04f};
constexpr double kCombGlide = 1;
constexpr double kCombSlide = 1;
constexpr Vec2 kFarAway{20000, 20000};
constexpr double kFinaleToolBack = 1;
constexpr double kCapeGoes = 3.5;
constexpr double kCapeShrinkTime = 1;
constexpr Vec2 kNextIntoView{-1000, 0};
constexpr double kNextComes = 3.5;
constexpr double kNextMoveTime = 0.01;
constexpr double kViewEnd = 4.5;

}  // namespace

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

eng::Sprite* HairStyling::toolZone(Tool tool) const {
  const std::array<eng::Sprite*, kBars> zones{towelTipZone, sprayZone, shampooZone, showerZone,
                                              dryerZone};
  return zones[tool];
}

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

void HairStyling::endLeafPhase() {
  for (const auto& [part, away] : {std::pair<eng::Node*, Vec2>{binBack, kBinBackAway},
                                   {binFront, kBinFrontAway},
                                   {binZone, kBinZoneAway}}) {
    handOver.toolLeaves({part}, {.away = away, .glide = 0, .delay = kBinLeaves});
  }
  handOver.toolArrives({towel}, {kToolRest, kTowelArrives});
  handOver.barArrives(bars[kTowel], kBarShown, kTowelArrives);

  auto passes = hint::repeat(hint::glidePass(kHintHead, kHintToolReturn), kLeafPhaseHintPasses);
  passes[kLeafPhaseOddReturn] = hint::glidePass(kHintHead, kToolRest);
  hint.stop();
  hint.run(passes, kHintAfterHandOver);
}

void HairStyling::endToolPhase(Tool tool) {
  const ToolPhaseEnd& end = kToolPhaseEnds[tool];
  drag.drop();
  toolPhase = static_cast<ToolPhase>(tool + 1);
  toolHeld = false;
  handOver.barLeaves(bars[tool], {kBarAway, end.barLeaves}, end.resetStep);
  parkZone(*toolZone(tool));
  stopEffect(toolSounds[tool]);
  if (end.starBurst) runStarBurst();
  playEffect(kPhaseDone);
  playEffect(end.voice);
  finishToolExtras(tool);

  handOver.toolLeaves(toolParts(tool), {end.rest, kToolsAway});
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
      for (eng::Sprite* frame : {sprayFrameA, sprayFrameB}) frame->stopAllActions();
      sprayFrameA->setVisible(false);
      sprayFrameB->setVisible(true);
      sprayMist->stopAllActions();
      sprayMist->setVisible(false);
      handOver.toolLeaves({sprayMist}, {kSprayMistRest, kToolsAway});
      break;
    case kShampoo:
      for (eng::Sprite* side : {hairLayers[1], hairLayers[2]}) {
        side->runAction(eng::act::fadeOut(kSideHairFade));
      }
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
  cape->runAction(eng::act::sequence({
      eng::act::delay(kCapeGrows),
      eng::act::easeBackOut(eng::act::scaleTo(kCapeGrowTime, kCapeScaleX * designScale.x,
                                              kCapeScaleY * designScale.y)),
  }));
  styles[0]->runAction(
      eng::act::sequence({eng::act::delay(kFirstStyleFades), eng::act::fadeIn(kStyleFadeTime)}));
  guideArrow->runAction(eng::act::sequence({eng::act::delay(kArrowShows), eng::act::show()}));
}

void HairStyling::finale() {
  playEffect(kStrokeSound);
  for (int i = 0; i < 3; ++i) hairLayers[i]->runAction(eng::act::fadeOut(kFinaleFade));
  hairLayers[3]->runAction(eng::act::fadeIn(kFinaleFade));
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
  nextButton->runAction(eng::act::sequence({
      eng::act::delay(kNextComes),
      eng::act::moveBy(kNextMoveTime, designPosition(kNextIntoView)),
  }));
  scheduleOnce("View_End_method", kViewEnd, [this] { celebrate(); });
}

}  // namespace game
