// The hair styling scene: what it holds, how it is built, the opening and
// the scheduled steps.
#include "activities/hair/scene.h"
#include "activities/hair/tables.h"

#include <string>

#include "activities/common/numbered_image.h"
#include "activities/common/sound_step.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"

namespace game {
namespace {

using eng::Vec2;
using namespace hair;

}  // namespace

std::shared_ptr<eng::Scene> HairStyling::createScene() {
  return game::createScene<HairStyling>();
}

bool HairStyling::init() {
  if (!ActivityLayer::init()) return false;
  startUp();
  // The opening uses the bin, the hint and the next button, so the scene has to be built first.
  buildScene();
  startOpening();
  return true;
}

void HairStyling::pauseEffect(unsigned handle) {
  audio().pauseEffect(handle);
}

void HairStyling::resumeEffect(unsigned handle) {
  audio().resumeEffect(handle);
}

void HairStyling::stopEffect(unsigned handle) {
  audio().stopEffect(handle);
}

// The layer takes over the new particle system, and the returned pointer is for use only. `factor`
// scales both axes on top of the design scale.
eng::ParticleSystem* HairStyling::addParticles(const char* file, Vec2 p, float factor) {
  auto particles = eng::ParticleSystem::create(file);
  particles->setPosition(designPosition(p));
  applyDesignScale(*particles, factor, factor);
  return addChild(std::move(particles));
}

// A zone is a sprite that is never meant to be seen: its place and its size, stretched by `fx` and
// `fy`, are what count.
eng::Sprite* HairStyling::addZone(const char* image, Vec2 p, float fx, float fy) {
  eng::Sprite* zone = addSprite(image, p);
  applyDesignScale(*zone, fx, fy);
  zone->setVisible(false);
  return zone;
}

// Sprites at the same local z are drawn in the order they are added, so moving a line here can
// change what covers what. The leaves, for instance, come after the tools and lie over them.
void HairStyling::buildScene() {
  addSprite(kBackground, kBackgroundAt);
  addSprite(kGirl, kGirlAt);
  faceDirt = addSprite(kFaceDirt, kFaceDirtAt);
  for (std::size_t i = 0; i < hairLayers.size(); ++i) {
    // kLoopStart is only a starting value; the next line gives each sprite its real place.
    hairLayers[i] = addSprite(numberedImage(kHairPattern, static_cast<int>(i) + 1), kLoopStart);
    hairLayers[i]->setPosition(designPosition(kHairAt[i]));
  }
  // Hidden by opacity rather than visibility, because the finale reveals this layer with fadeIn,
  // which would not make an invisible sprite visible.
  hairLayers[3]->setOpacity(0);
  wetHair = addSprite(kWetHair, kWetHairAt);
  wetHair->setOpacity(0);
  for (std::size_t i = 0; i < bubbles.size(); ++i) {
    bubbles[i] = addSprite(kBubble, kLoopStart);
    bubbles[i]->setPosition(designPosition(kBubbleAt[i]));
    // Zero overwrites the design scale as well, which is why finishToolExtras calls
    // applyDesignScale to bring the bubbles to full size.
    bubbles[i]->setScale(0);
  }
  sprayMist = addParticles(kSprayMist, kSprayMistAt);
  sprayMist->setVisible(false);
  cape = addSprite(kCape, kCapeAt);
  cape->setScale(0);
  // All seven styles lie on one spot, fully transparent, and are told apart only by their fades.
  for (std::size_t i = 0; i < styles.size(); ++i) {
    styles[i] = addSprite(numberedImage(kStylePattern, static_cast<int>(i) + 1), kLoopStart);
    styles[i]->setPosition(designPosition(kStyleAt));
    styles[i]->setOpacity(0);
  }
  guideArrow = addSprite(kGuideArrow, kGuideArrowAt);
  guideArrow->setVisible(false);
  binBack = addSprite(numberedImage(kBinPattern, 1), kBinBackAt);
  binFront = addSprite(numberedImage(kBinPattern, 2), kBinFrontAt);
  dryerAir = addParticles(kDryerAir, kDryerAirAt);
  dryerAir->setVisible(false);
  towel = addSprite(numberedImage(kToolPattern, 1), kToolsAt);
  // The spray takes two images, so image numbers run ahead of Tool from here on: the shampoo is
  // image 4 but kShampoo is 2. Frame A starts hidden so that the two do not show on top of each
  // other.
  sprayFrameA = addSprite(numberedImage(kToolPattern, 2), kToolsAt);
  sprayFrameA->setVisible(false);
  sprayFrameB = addSprite(numberedImage(kToolPattern, 3), kToolsAt);
  shampooBottle = addSprite(numberedImage(kToolPattern, 4), kToolsAt);
  showerHead = addSprite(numberedImage(kToolPattern, 5), kToolsAt);
  // Changing the anchor keeps the position and shifts the picture, so it is the anchor point, not
  // the centre, that lies at kToolsAt.
  showerHead->setAnchorPoint(kShowerAnchor);
  hairDryer = addSprite(numberedImage(kToolPattern, 6), kToolsAt);
  hairDryer->setAnchorPoint(kDryerAnchor);
  combTool = addSprite(numberedImage(kToolPattern, 7), kCombAt);
  combTool->setAnchorPoint(kCombAnchor);
  showerWater = addParticles(kShowerWater, kShowerWaterAt);
  showerWater->setVisible(false);
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    leaves[i] = addSprite(numberedImage(kLeafPattern, static_cast<int>(i) + 1), kLoopStart);
    leaves[i]->setPosition(designPosition(kLeafAt[i]));
  }
  // kBigLeaf is an index from 0, unlike the leaf numbers from 1 that pulseLeaf takes.
  applyDesignScale(*leaves[kBigLeaf], kBigLeafScale, kBigLeafScale);
  binZone = addZone(kZone, kBinZone.at, kBinZone.fx, kBinZone.fy);
  sprayZone = addZone(kZone, kSprayZone.at, kSprayZone.fx, kSprayZone.fy);
  shampooZone = addZone(kZone, kShampooZone.at, kShampooZone.fx, kShampooZone.fy);
  showerZone = addZone(kZone, kShowerZone.at, kShowerZone.fx, kShowerZone.fy);
  dryerZone = addZone(kZone, kDryerZone.at, kDryerZone.fx, kDryerZone.fy);
  combStartZone = addZone(kZone, kCombStartZone.at, kCombStartZone.fx, kCombStartZone.fy);
  combEndZone = addZone(kZone, kCombEndZone.at, kCombEndZone.fx, kCombEndZone.fy);
  // Bar i belongs to the Tool of the same value, and kBarSteps must keep that order too. The frame
  // is created first because CountedBar takes it along with its fill.
  for (std::size_t i = 0; i < bars.size(); ++i) {
    eng::Sprite* frame = addSprite(kBarFrame, kLoopStart);
    frame->setPosition(designPosition(kBarFrameAt));
    bars[i] = CountedBar(frame, CountedBar::addFill(*this, kBarFill, kBarFillAt, designScale),
                         kBarSteps[i]);
  }
  hintSprite = addSprite(kHintHand, kHintHandAt, kHintHandZ);
  hintSprite->setVisible(false);
  hintSprite->setRotation(kHintHandRotation);
  // Until this line `hint` is a default object with no sprite, so no hint may run earlier.
  hint = HintHand(hintSprite, designScale);
  // This is the towel's entry in toolZone; it has an image of its own instead of the shared kZone.
  towelTipZone = addZone(kTowelTip, kTowelTipZone.at, kTowelTipZone.fx, kTowelTipZone.fy);
  addHomeButton();
  starBurst = addParticles(kStarBurst, kStarBurstAt);
  starBurst->setVisible(false);
  // The global z takes the burst out of the normal drawing order, so sprites added later do not
  // cover it.
  starBurst->setGlobalZOrder(kAboveTheScene);
  celebration = addParticles(kCelebration, kCelebrationAt);
  celebration->setVisible(false);
  celebration->setGlobalZOrder(kAboveTheScene);
  nextButton = addSprite(kNext, kNextAt);

  // Both helpers are replaced here by ones that know the design scale, so no hand-over or drag may
  // start before this point.
  handOver = ToolHandOver(this, designScale);
  drag = HeldDrag(designScale);
}

void HairStyling::startOpening() {
  for (eng::Sprite* part : {binBack, binFront}) {
    // Only x is worked out from design units. The y read back is already a screen position, and
    // scaling it again would move the bin up or down.
    part->runAction(eng::act::easeBackOut(
        eng::act::moveTo(kBinSlide, {kBinInX * designScale.x, part->getPositionY()})));
  }
  soundStep(*this, "ToolCome_Sound", kToolComeSoundDelay, kToolComeSound);
  scheduleOnce("LeafScale_6", kFirstPulseDelay, [this] { pulseLeaf(kFirstLeaf); });
  // Runs until endLeafPhase stops it.
  hint.loop(kOpeningHint);
  nextButton->runAction(pulseForever(kPulseUp, kPulseRest, kNextPulseStep));
}

// `n` counts from 1, hence the subtraction before it is compared or used as an index. The big leaf
// was built at its own scale and so has its own pulse values.
void HairStyling::pulseLeaf(int n) {
  const LeafPulse& pulse = n - 1 == kBigLeaf ? kBigLeafPulse : kLeafPulse;
  leaves[n - 1]->runAction(pulseForever(pulse.up, pulse.rest, kLeafPulseStep));
}

// The bin's back, the leaves and the bin's front each get their own local z, which counts before
// the order of adding. lowerLeaves must follow to undo it.
void HairStyling::raiseLeaves() {
  binBack->setLocalZOrder(kBinBackRaisedZ);
  for (eng::Sprite* leaf : leaves) leaf->setLocalZOrder(kLeavesRaisedZ);
  binFront->setLocalZOrder(kBinFrontRaisedZ);
}

// Puts all eight sprites back on level 0, shared with the other sprites left at the default.
void HairStyling::lowerLeaves() {
  binBack->setLocalZOrder(0);
  binFront->setLocalZOrder(0);
  for (eng::Sprite* leaf : leaves) leaf->setLocalZOrder(0);
}

// Each call adds a new particle system and keeps no pointer to it, so a second burst does not
// restart the first.
void HairStyling::burstAtDustbin() {
  eng::ParticleSystem* burst = addChild(eng::ParticleSystem::create(kBinParticles), kBinParticlesZ);
  burst->setPosition(designPosition(kBinParticlesAt));
  applyDesignScale(*burst, kBinParticlesScale, kBinParticlesScale);
  burst->setVisible(true);
  playEffect(kBinSound);
}

// `order` counts from 0 in the taking order and is not the leaf number that pulseLeaf expects.
// Setting Waiting ends the Held or Binned state of the leaf before it.
void HairStyling::offerLeaf(int order) {
  leafOrder = order;
  leafState = Leaf::Waiting;
}

void HairStyling::celebrate() {
  celebration->runAction(eng::act::sequence({
      eng::act::show(),
      eng::act::delay(kCelebrationShown),
      eng::act::hide(),
  }));
  // The sounds are all started at once, together with the particles, not one after another.
  for (const char* sound : kViewEndSounds) playEffect(sound);
}

}  // namespace game
