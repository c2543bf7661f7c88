// The camp fire's hand-over from each phase to the next: the hint hands'
// passes, what leaves, what comes and when the next phase opens; and the
// fire-lit timeline that ends in the marshmallow treat.
#include <string>
#include <vector>

#include "activities/campfire/scene.h"
#include "activities/campfire/tables.h"
#include "activities/common/glide_home.h"
#include "activities/common/sound_step.h"
#include "engine/actions/actions.h"

namespace game {
namespace {

using namespace campfire;

// --- the hint hands' passes -------------------------------------------------
// `count` passes of `pass`, the hand shown again at the end of each.
std::vector<HintPass> passesEndingShown(HintPass pass, unsigned count) {
  pass.push_back(hint::show());
  return hint::repeat(pass, count);
}
// H2 rakes to and fro three times after 2 s and stays until the rake is taken.
constexpr double kRakingHintWait = 2;
const std::vector<HintPass> kRakingHint = hint::repeat(
    {hint::show(), hint::glide(1, {619.82f, 269.19f}), hint::glide(1, {472.07f, 269.19f})}, 3);
// H3 shows a stick going from the pile onto the fire place, after 1.5 s.
constexpr double kLayingHintWait = 1.5;
const std::vector<HintPass> kLayingHint =
    passesEndingShown(hint::glidePass({532.97f, 152.38f}, {133.62f, 99.47f}, 1, 0.1), 3);
// H4 shows a stone going onto the fire place, after 1 s.
constexpr double kStonesHintWait = 1;
const std::vector<HintPass> kStonesHint =
    passesEndingShown(hint::glidePass({411.17f, 116.44f}, {188.53f, 214.28f}, 1, 0.3), 3);
// H5 rubs the stick along the fixed one, after 1.5 s.
constexpr double kRubbingHintWait = 1.5;
const std::vector<HintPass> kRubbingHint = passesEndingShown(
    {hint::show(), hint::glide(1, {430.14f, 214.28f}), hint::glide(0.5, {618.83f, 272.18f}),
     hint::glide(0.5, {430.14f, 214.28f}), hint::hide(), hint::glide(0.2, {490.04f, 73.51f})},
    3);

}  // namespace

void CampFire::phaseDoneCheer() {
  playEffect(kPhaseDoneSound);
  addParticles(kCleaningSparkleEffect, kCleaningSparkle, kEffectGlobalZ);
}

void CampFire::gatheringDone() {
  stickToPile.fill(Piece::Done);
  scheduleOnce("Rake_Come", kRakeComeDelay, [this] { bringRake(); });
  soundStep(*this, "ToolCome_Sound", kRakeComeDelay, kToolComeSound);
  hintHands[1].run(kRakingHint, kRakingHintWait);
}

void CampFire::rakingDone() {
  audio().stopEffect(rakeSound);
  soilDust->stopAllActions();
  soilDust->setVisible(false);
  soilDust->runAction(eng::act::moveTo(kDustAwayTime, designPosition(kParked)));
  soil->setOpacity(kSoilClean);
  rakeZone->setPosition(designPosition(kParked));
  rakeStep = Tool::Done;
  rake->stopAllActions();
  soundStep(*this, "Good_Sound", kGoodDelay, kGoodSound);
  soundStep(*this, "Arrange_Sticks_Sound", kArrangeSticksDelay, kArrangeSticksSound);
  phaseDoneCheer();
  handOver.toolLeaves({rake}, kRakeExit);
  scheduleOnce("Sticksoncampfiretouch_Method", kLayingOpensDelay, [this] { openLaying(); });
  hintHands[2].run(kLayingHint, kLayingHintWait);
}

void CampFire::layingDone() {
  stickToFire.fill(Piece::Done);
  soundStep(*this, "Arrange_Stones_Sound", kArrangeStonesDelay, kArrangeStonesSound);
  phaseDoneCheer();
  hintHands[3].run(kStonesHint, kStonesHintWait);
  scheduleOnce("StonesTouch", kStonesOpenDelay, [this] { openStones(); });
  for (int n = 1; n <= kPieces; ++n)
    scheduleOnce("StoneScale_" + std::to_string(n), kStonesOpenDelay, [this, n] { pulseStone(n); });
}

void CampFire::stonesDone() {
  stoneStep.fill(Piece::Done);
  pilePatch->setVisible(false);
  phaseDoneCheer();
  soundStep(*this, "ToolCome_Sound", kToolComeDelay, kToolComeSound);
  fixedFireStick->runAction(eng::act::sequence({
      eng::act::delay(kFixedStickWait),
      eng::act::moveTo(kFixedStickMoveTime, designPosition(kFixedFireStickPoint)),
  }));
  rubbingStick->runAction(eng::act::sequence({
      eng::act::delay(kRubbingStickWait),
      eng::act::moveTo(kRubbingStickMoveTime, designPosition(kRubbingStickRest)),
  }));
  soundStep(*this, "Fire_Instruction_Sound", kFireInstructionDelay, kFireInstructionSound);
  hintHands[4].run(kRubbingHint, kRubbingHintWait);
}

void CampFire::fireLit() {
  soundStep(*this, "GreatJob_Sound", kGreatJobDelay, kGreatJobSound);
  handOver.toolLeaves({rubbingStick}, kRubbingStickExit);
  handOver.barLeaves(fireBar, kFireBarExit, "");
  // The woosh is due twice, half a second apart: two keys, or the second
  // would replace the first.
  soundStep(*this, "Woosh_Sound", kFirstWooshDelay, kWooshSound);
  soundStep(*this, "Woosh_Sound_again", kSecondWooshDelay, kWooshSound);
  for (const Walk& walk : kWalks) {
    characters[walk.character]->runAction(eng::act::sequence({
        eng::act::delay(walk.wait),
        eng::act::moveTo(kWalkTime, designPosition(walk.to)),
    }));
  }
  soundStep(*this, "Cheer_Sound", kCheerDelay, kCheerSound);
  celebration->runAction(eng::act::sequence({
      eng::act::delay(kCelebrationWait),
      eng::act::show(),
      eng::act::delay(kCelebrationShown),
      eng::act::hide(),
  }));
}

}  // namespace game
