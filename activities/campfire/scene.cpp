// The camp fire scene: its sprites, its build, the opening and the steps it
// schedules.
#include "activities/campfire/scene.h"

#include <string>

#include "activities/campfire/tables.h"
#include "activities/common/hand_on.h"
#include "activities/common/numbered_image.h"
#include "activities/common/sound_step.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"

namespace game {
namespace {

using namespace campfire;

// --- the opening ------------------------------------------------------------
constexpr double kCollectSticksDelay = 1;
constexpr double kFirstPulseDelay = 1;
constexpr float kPulseUp = 1.2f;
constexpr float kPulseRest = 1.0f;
constexpr double kPulseStep = 0.5;
// The gathering hand shows a stick dragged onto the pile, eight times.
constexpr Vec2 kPileHint{138.62f, 82.50f};
constexpr unsigned kGatheringPasses = 8;

// --- the rake's entry -------------------------------------------------------
constexpr double kRakeComeTime = 1;

constexpr char kMarshmallowScene[] = "Marshmallow_View";

}  // namespace

std::shared_ptr<eng::Scene> CampFire::createScene() {
  return game::createScene<CampFire>();
}

// The base layer must succeed first; on failure nothing is built. Sprites come before the opening
// because startOpening runs the first hint hand, which buildSprites creates.
bool CampFire::init() {
  if (!ActivityLayer::init()) return false;
  startUp();
  buildSprites();
  startOpening();
  return true;
}

// Sets every sprite pointer the hand-overs later move or hide without a null check, so it has to
// run once before any phase step.
void CampFire::buildSprites() {
  addSprite(kBackground, kBackgroundAt);
  pilePatch = addSprite(kPilePatch, kPilePatchAt);
  for (int i = 0; i < 4; ++i) {
    // Images count from 1 and the array from 0, so characters[0] shows image 1 and is character 0
    // in kWalks.
    characters[i] = addSprite(numberedImage(kCharacterPattern, i + 1), kMadeAt, 0, kCharacterScale);
    characters[i]->setPosition(designPosition(kCharacterStarts[i]));
  }
  for (int i = 0; i < kPieces; ++i) {
    sticks[i] = addSprite(numberedImage(kStickPattern, i + 1), kMadeAt);
    sticks[i]->setPosition(designPosition(kStickHomes[i]));
  }
  for (int i = 0; i < kPieces; ++i) {
    stones[i] = addSprite(numberedImage(kStonePattern, i + 1), kMadeAt);
    stones[i]->setPosition(designPosition(kStoneHomes[i]));
  }
  // The soil starts fully transparent; rakingDone leaves it at 255, fully opaque.
  soil = addSprite(kSoil, kSoilAt);
  soil->setOpacity(0);
  for (int i = 0; i < kPieces; ++i) {
    // The table's z values, not the loop order, decide the stacking: the fifth stick lies lowest
    // at 1, the third highest at 5, and the fixed fire stick goes above them at 6.
    laidSticks[i] = addSprite(numberedImage(kLaidStickPattern, i + 1), kMadeAt, kLaidSticks[i].z);
    laidSticks[i]->setPosition(designPosition(kLaidSticks[i].at));
    laidSticks[i]->setVisible(false);
  }

  rake = addSprite(kRake, kRakeWaiting);
  rake->setAnchorPoint(kRakeAnchor);
  fixedFireStick = addSprite(kFixedFireStick, kFixedFireStickWaiting, kFixedFireStickZ);
  fixedFireStick->setRotation(kFixedFireStickRotation);
  rubbingStick = addSprite(kRubbingStick, kRubbingStickWaiting);
  rubbingStick->setAnchorPoint(kRubbingStickAnchor);
  rubbingStick->setGlobalZOrder(kRubbingStickGlobalZ);

  eng::Sprite* fireBarFrame = addSprite(kFireBarFrame, kFireBarFrameWaiting);
  // At 1.5 a rub, 66 rubs from zero make 99, so it takes 67 to reach 100.
  fireBar = CountedBar(fireBarFrame, CountedBar::addFill(*this, kFireBar, kFireBarAt, designScale),
                       kFirePerRub);

  rakeZone = addSprite(kRakeZone, kParked);
  rakeZone->setVisible(false);
  // The hidden target lies within about a point of the fixed stick's final place and shares its 30
  // degree turn.
  rubTarget = addSprite(kRubTarget, kRubTargetAt, 0, kRubTargetScale);
  rubTarget->setVisible(false);
  rubTarget->setRotation(kRubTargetRotation);

  soilDust = addParticles(kSoilDust, kSoilDustAt, kEffectGlobalZ);
  soilDust->setVisible(false);
  celebration = addParticles(kCelebration, kCelebrationAt, kEffectGlobalZ);
  celebration->setVisible(false);

  for (std::size_t i = 0; i < hintHands.size(); ++i) {
    eng::Sprite* hand = addSprite(kHintHand, kHintHands[i].at, 0, kHintHandScale);
    hand->setRotation(kHintHands[i].rotation);
    hand->setVisible(kHintHands[i].visible);
    hand->setGlobalZOrder(kHintHandGlobalZ);
    hintHands[i] = HintHand(hand, designScale);
  }

  addHomeButton();

  // The drags and the hand-over are default-constructed with the scene, so they are replaced here
  // with ones that carry the design scale.
  for (auto* drags : {&stickDrags, &stoneDrags})
    for (HeldDrag& drag : *drags) drag = HeldDrag(designScale);
  rakeDrag = HeldDrag(designScale);
  rubDrag = HeldDrag(designScale);
  handOver = ToolHandOver(this, designScale);
}

void CampFire::startOpening() {
  hintHands[0].run(hint::repeat(hint::glidePass(kPileHint, kHintHands[0].at), kGatheringPasses));
  soundStep(*this, "Collect_Sticks", kCollectSticksDelay, kCollectSticksSound);
  // Each stick needs its own key, since a shared one would let each new timer replace the last and
  // only stick 5 would pulse.
  for (int n = 1; n <= kPieces; ++n)
    scheduleOnce("StickScale_" + std::to_string(n), kFirstPulseDelay, [this, n] { pulseStick(n); });
}

// The layer owns the system once it is added; the returned pointer is only borrowed.
eng::ParticleSystem* CampFire::addParticles(const std::string& file, eng::Vec2 p, float globalZ) {
  auto particles = eng::ParticleSystem::create(file);
  particles->setPosition(designPosition(p));
  applyDesignScale(*particles);
  particles->setGlobalZOrder(globalZ);
  return addChild(std::move(particles));
}

// Takes n from 1 to 5 with no range check: 1 is sticks[0], and 0 or 6 would index outside the
// array.
void CampFire::pulseStick(int n) {
  sticks[n - 1]->runAction(pulseForever(kPulseUp, kPulseRest, kPulseStep));
}

void CampFire::pulseStone(int n) {
  stones[n - 1]->runAction(pulseForever(kPulseUp, kPulseRest, kPulseStep));
}

void CampFire::lowerStick(int n) {
  sticks[n - 1]->setLocalZOrder(0);
}

// Starts 1 s after gathering ends and glides for 1 s, so the rake arrives as the raking hint's 2 s
// wait runs out.
void CampFire::bringRake() {
  rake->runAction(
      eng::act::easeBackOut(eng::act::moveTo(kRakeComeTime, designPosition(kRakeRest))));
}

// Due 1.5 s after raking ends, which matches the rake's exit: 0.5 s to its rest point plus 1 s
// away.
void CampFire::openLaying() {
  layingOpen = true;
}

void CampFire::openStones() {
  stonesOpen = true;
}

void CampFire::handOnToMarshmallow() {
  handOnTo(kMarshmallowScene);
}

}  // namespace game
