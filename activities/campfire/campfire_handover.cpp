// The camp fire's hand-over from each phase to the next: the hint hands'
// passes, what leaves, what comes and when the next phase opens; and the
// fire-lit timeline that ends in the marshmallow treat.
#include <string>
#include <vector>

#include "activities/campfire/campfire_layout.h"
#include "activities/campfire/campfire_view.h"
#include "engine/actions/actions.h"

namespace game {
namespace {

using namespace campfire;

// --- the hint hands' passes -------------------------------------------------
// One leg of a pass: glide over `seconds` to `to`, or (seconds < 0) a hide
// or a show.
struct Leg {
  double seconds;
  Vec2 to;
  bool shown = true;
};
constexpr Leg kHide{-1, {}, false};
constexpr Leg kShow{-1, {}, true};
struct HintPasses {
  double wait;  // before the hand shows; 0: it is already shown
  int passes;
  std::vector<Leg> legs;
  bool endsHidden;
};
const HintPasses kHintPasses[] = {
    // H1: a stick dragged onto the pile.
    {0, 8, {{1, {138.62f, 82.50f}}, kHide, {0.5, {314.33f, 249.22f}}, kShow}, true},
    // H2: raking to and fro; it stays until the rake is taken.
    {2, 3, {{1, {619.82f, 269.19f}}, {1, {472.07f, 269.19f}}}, false},
    // H3: a stick from the pile onto the fire place.
    {1.5, 3, {{1, {532.97f, 152.38f}}, kHide, {0.1, {133.62f, 99.47f}}, kShow}, false},
    // H4: a stone onto the fire place.
    {1, 3, {{1, {411.17f, 116.44f}}, kHide, {0.3, {188.53f, 214.28f}}, kShow}, false},
    // H5: the rubbing stick rubbed along the fixed one.
    {1.5,
     3,
     {{1, {430.14f, 214.28f}},
      {0.5, {618.83f, 272.18f}},
      {0.5, {430.14f, 214.28f}},
      kHide,
      {0.2, {490.04f, 73.51f}},
      kShow},
     false},
};
constexpr double kParkTime = 0.1;

// --- end of phase 1 ---------------------------------------------------------
constexpr double kRakeComeDelay = 1;
constexpr double kToolComeDelay = 1;

// --- end of phase 2 ---------------------------------------------------------
constexpr std::uint8_t kSoilClean = 255;
constexpr double kDustAwayTime = 0.1;
constexpr double kGoodDelay = 1;
constexpr double kArrangeSticksDelay = 2;
constexpr char kPhaseDoneSound[] = "success_level_pop_up.mp3";
constexpr char kCleaningSparkleEffect[] = "clean1.plist";
constexpr double kRakeToRestTime = 0.5;
constexpr double kRakeLeaveTime = 1;
constexpr double kRakeBackSoundDelay = 0.5;
constexpr double kLayingOpensDelay = 1.5;

// --- end of phase 3 ---------------------------------------------------------
constexpr double kArrangeStonesDelay = 1;
constexpr double kStonesOpenDelay = 1;

// --- end of phase 4 ---------------------------------------------------------
constexpr double kFixedStickWait = 1;
constexpr double kFixedStickMoveTime = 1;
constexpr double kRubbingStickWait = 1.5;
constexpr double kRubbingStickMoveTime = 1;
constexpr double kFireInstructionDelay = 1.5;

// --- the fire-lit timeline ----------------------------------------------------
constexpr double kGreatJobDelay = 1;
constexpr double kToolBackDelay = 1;
constexpr double kRubbingStickLeaveWait = 1;
constexpr double kRubbingStickLeaveTime = 1;
constexpr Vec2 kRubbingStickGone{-500, 251.22f};
constexpr double kFireBarLeaveWait = 1.5;
constexpr double kFireBarLeaveTime = 1;
constexpr Vec2 kFireBarGone{-500, 368};
constexpr double kFirstWooshDelay = 2;
constexpr double kSecondWooshDelay = 2.5;
struct Walk {
  int character;  // 0 for C1
  double wait;
  Vec2 to;
};
constexpr Walk kWalks[] = {
    {1, 2, {444.11f, 462.87f}},
    {2, 2, {593.87f, 449.89f}},
    {0, 2.5, {268.40f, 421.94f}},
    {3, 2.5, {753.60f, 412.95f}},
};
constexpr double kWalkTime = 1;
constexpr double kCheerDelay = 3.5;
constexpr double kCelebrationWait = 3.5;
constexpr double kCelebrationShown = 1;

using eng::act::Interval;

}  // namespace

void CampFire_View::startHintPasses(int i) {
  const HintPasses& shape = kHintPasses[i];
  std::vector<Interval> pass;
  for (const Leg& leg : shape.legs) {
    if (leg.seconds < 0)
      pass.push_back(leg.shown ? eng::act::show() : eng::act::hide());
    else
      pass.push_back(eng::act::moveTo(leg.seconds, designPosition(leg.to)));
  }
  std::vector<Interval> all;
  if (shape.wait > 0) {
    all.push_back(eng::act::delay(shape.wait));
    all.push_back(eng::act::show());
  }
  all.push_back(eng::act::repeat(eng::act::sequence(std::move(pass)), shape.passes));
  if (shape.endsHidden) all.push_back(eng::act::hide());
  hintHands[i]->runAction(eng::act::sequence(std::move(all)));
}

void CampFire_View::parkHintHand(eng::Sprite* hand) {
  hand->stopAllActions();
  hand->setVisible(false);
  hand->runAction(eng::act::moveTo(kParkTime, designPosition(kParked)));
}

void CampFire_View::phaseDoneCheer() {
  playEffect(kPhaseDoneSound);
  addParticles(kCleaningSparkleEffect, kCleaningSparkle, kEffectGlobalZ);
}

void CampFire_View::gatheringDone() {
  stickToPile.fill(3);
  scheduleOnce("Rake_Come", kRakeComeDelay, [this] { Rake_Come(); });
  scheduleSound("ToolCome_Sound", kToolComeDelay);
  startHintPasses(1);
}

void CampFire_View::rakingDone() {
  audio().stopEffect(rakeSound);
  soilDust->stopAllActions();
  soilDust->setVisible(false);
  soilDust->runAction(eng::act::moveTo(kDustAwayTime, designPosition(kParked)));
  soil->setOpacity(kSoilClean);
  rakeZone->setPosition(designPosition(kParked));
  rakeStep = 2;
  rake->stopAllActions();
  scheduleSound("Good_Sound", kGoodDelay);
  scheduleSound("Arrange_Sticks_Sound", kArrangeSticksDelay);
  phaseDoneCheer();
  rake->runAction(eng::act::sequence({
      eng::act::moveTo(kRakeToRestTime, designPosition(kRakeRest)),
      eng::act::easeBackIn(eng::act::moveTo(kRakeLeaveTime, designPosition(kRakeWaiting))),
  }));
  scheduleSound("ToolBack_Sound", kRakeBackSoundDelay);
  scheduleOnce("Sticksoncampfiretouch_Method", kLayingOpensDelay,
               [this] { Sticksoncampfiretouch_Method(); });
  startHintPasses(2);
}

void CampFire_View::layingDone() {
  stickToFire.fill(3);
  scheduleSound("Arrange_Stones_Sound", kArrangeStonesDelay);
  phaseDoneCheer();
  startHintPasses(3);
  scheduleOnce("StonesTouch", kStonesOpenDelay, [this] { StonesTouch(); });
  for (int n = 1; n <= kPieces; ++n)
    scheduleOnce("StoneScale_" + std::to_string(n), kStonesOpenDelay, [this, n] { StoneScale(n); });
}

void CampFire_View::stonesDone() {
  stoneStep.fill(3);
  pilePatch->setVisible(false);
  phaseDoneCheer();
  scheduleSound("ToolCome_Sound", kToolComeDelay);
  fixedFireStick->runAction(eng::act::sequence({
      eng::act::delay(kFixedStickWait),
      eng::act::moveTo(kFixedStickMoveTime, designPosition(kFixedFireStickPoint)),
  }));
  rubbingStick->runAction(eng::act::sequence({
      eng::act::delay(kRubbingStickWait),
      eng::act::moveTo(kRubbingStickMoveTime, designPosition(kRubbingStickRest)),
  }));
  scheduleSound("Fire_Instruction_Sound", kFireInstructionDelay);
  startHintPasses(4);
}

void CampFire_View::fireLit() {
  scheduleSound("GreatJob_Sound", kGreatJobDelay);
  scheduleSound("ToolBack_Sound", kToolBackDelay);
  rubbingStick->runAction(eng::act::sequence({
      eng::act::delay(kRubbingStickLeaveWait),
      eng::act::easeBackIn(
          eng::act::moveTo(kRubbingStickLeaveTime, designPosition(kRubbingStickGone))),
  }));
  for (eng::Node* bar : {static_cast<eng::Node*>(fireBarFrame), static_cast<eng::Node*>(fireBar)}) {
    bar->runAction(eng::act::sequence({
        eng::act::delay(kFireBarLeaveWait),
        eng::act::easeBackIn(eng::act::moveTo(kFireBarLeaveTime, designPosition(kFireBarGone))),
    }));
  }
  // The woosh is due twice, half a second apart: two keys, or the second
  // would replace the first.
  scheduleSound("Woosh_Sound", kFirstWooshDelay);
  scheduleSoundAs("Woosh_Sound_again", "Woosh_Sound", kSecondWooshDelay);
  for (const Walk& walk : kWalks) {
    characters[walk.character]->runAction(eng::act::sequence({
        eng::act::delay(walk.wait),
        eng::act::moveTo(kWalkTime, designPosition(walk.to)),
    }));
  }
  scheduleSound("Cheer_Sound", kCheerDelay);
  celebration->runAction(eng::act::sequence({
      eng::act::delay(kCelebrationWait),
      eng::act::show(),
      eng::act::delay(kCelebrationShown),
      eng::act::hide(),
  }));
}

}  // namespace game
