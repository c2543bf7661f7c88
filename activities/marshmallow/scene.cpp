// The marshmallow treat scene: what it holds, in drawing order, how it is
// built, the fire's flicker, the opening slide of the plate with its hint
// loop, and the scene steps the making and the decorating schedule.
#include "activities/marshmallow/scene.h"
#include "activities/marshmallow/tables.h"

#include "activities/common/numbered_image.h"
#include "activities/common/sound_step.h"
#include "engine/runtime/director.h"

namespace game {

using eng::Vec2;
using namespace treat;
using namespace marshmallow;

// Builds the marshmallow scene and starts its opening. init runs the build methods in
// back-to-front drawing order and keeps the sprites in members for the later steps. Most movable
// pieces start far off the side, hidden or at opacity 0, until a step brings them in. Two parts
// move at once: the fire flickers, and the plate slides in while the hint hand's loop is set
// going.
std::shared_ptr<eng::Scene> Marshmallow::createScene() {
  return game::createScene<Marshmallow>();
}

bool Marshmallow::init() {
  if (!ActivityLayer::init()) return false;
  startUp({.backKeyListener = false});
  attachPanel();
  buildTableAndFire();
  buildTreatAndPanels();
  buildStackAndFork();
  buildTargetsAndHint();
  return true;
}

eng::Sprite* Marshmallow::addHidden(const std::string& image, Vec2 p, float fx, float fy) {
  eng::Sprite* sprite = addSprite(image, p);
  applyDesignScale(*sprite, fx, fy);
  sprite->setVisible(false);
  return sprite;
}

eng::ParticleSystem* Marshmallow::addEffect(const std::string& file, Vec2 p) {
  eng::ParticleSystem* effect = addParticles(file, p);
  effect->setVisible(false);
  effect->setGlobalZOrder(kOverEverything);
  return effect;
}

// The argument must match the sprite's visibility at the start, since nothing is switched before
// the first beat. With a 0.5 s beat, a sprite that starts shown is hidden at 0.5 s and shown again
// at 1.0 s; flamesB, started alongside with false, does the opposite, so one flame shows at a
// time.
std::shared_ptr<eng::Action> Marshmallow::fireTurns(bool startsShown) {
  namespace act = eng::act;
  return act::repeatForever(act::sequence({
      act::delay(kFireBeat),
      startsShown ? act::hide() : act::show(),
      act::delay(kFireBeat),
      startsShown ? act::show() : act::hide(),
  }));
}

void Marshmallow::buildTableAndFire() {
  addSprite(kBackground, kBackgroundPos);
  smallTable = addSprite(kSmallTable, kSmallTablePos);
  bigTable = addSprite(kBigTable, kBigTableWaiting);
  fireEmbers = addSprite(numberedImage(kFirePattern, 1), kEmbersWaiting);
  flamesA = addSprite(numberedImage(kFirePattern, 2), kFlamesWaiting);
  flamesB = addHidden(numberedImage(kFirePattern, 3), kFlamesWaiting);
  marshmallowPlate = addSprite(kMarshmallowPlate, kPlateWaiting);

  flamesA->runAction(fireTurns(true));
  flamesB->runAction(fireTurns(false));
  // moveTo gets a converted point, while addSprite takes the design point as it stands.
  marshmallowPlate->runAction(
      eng::act::easeBackOut(eng::act::moveTo(kPlateEntry, designPosition(kOnPlate))));
  soundStep(*this, "ToolCome_Sound", kToolComeDelay, kToolComeSound);
}

void Marshmallow::buildTreatAndPanels() {
  for (int n = 1; n <= 2; ++n)
    napkins[n - 1] = addHidden(numberedImage(kNapkinPattern, n), kNapkinPos[n - 1]);
  cookiePlate1 = addSprite(numberedImage(kCookiePlatePattern, 1), kCookiePlate1Waiting);
  cookiePlate2 = addSprite(numberedImage(kCookiePlatePattern, 2), kCookiePlate2Waiting);
  // The plate styles go in before the treat so that they lie beneath it; the other three
  // categories' styles follow later and lie on top.
  addStylesOf(Plate);
  finishedTreat = addSprite(kTreat, kTreatPos);
  finishedTreat->setOpacity(0);

  addCategoryButtons();
  panelBacking = addHidden(kPanel, kPanelPos);
  panelBacking->setRotation(kPanelTurn);
  addPageButtons();
  for (Category category : {Plate, Chocolate, Sparkle, IceCream}) addItemsOf(category);

  addHomeButton(kHomePos);
  nextButton = addSprite(kNext, kNextWaiting);
  nextButton->runAction(pulseForever(kPulseUp, kPulseRest, kNextPulseStep));
  for (Category category : {Chocolate, IceCream, Sparkle}) addStylesOf(category);
  for (Category category : {Plate, Chocolate, Sparkle, IceCream}) addBurstOf(category);
  for (std::size_t s = 0; s < slotTrails.size(); ++s)
    slotTrails[s] = addEffect(kTrail, kSlotTrails[s]);
  // Has to follow the loop above, because slotTrails holds null pointers until then.
  panel.setFlyParticles(slotTrails, kSlotTrails);
  panel.hideBadgesAtBuild();
}

void Marshmallow::buildStackAndFork() {
  cookieBottom = addSprite(numberedImage(kCookiePattern, 1), kCookieBottomWaiting);
  // The raised z keeps this cookie above the chocolate and marshmallow, which are added after it
  // but stacked under it.
  cookieTop = addSprite(numberedImage(kCookiePattern, 2), kCookieTopWaiting, kCookieTopZ);
  cookieTop->setVisible(false);
  wrappedBar = addSprite(numberedImage(kChocolatePattern, 1), kChocolateWaiting);
  chocolatePiece = addHidden(numberedImage(kChocolatePattern, 2), kChocolateWaiting);
  roastedMarshmallow = addSprite(kRoasted, kRoastedWaiting);
  fork = addSprite(kFork, kForkWaiting);
  // The tip offset in tables.h is measured from this anchor, so the two must change together. At
  // kForkHome the tip is at (887.38 - 435, 254.21 + 330) = (452.38, 584.21), near kRoastStageHome.
  fork->setAnchorPoint(kForkAnchor);
  for (std::size_t r = 0; r < roastStages.size(); ++r) {
    roastStages[r] =
        addSprite(numberedImage(kRoastPattern, static_cast<int>(r) + 1), kRoastStageHome);
    roastStages[r]->setOpacity(0);
  }
}

void Marshmallow::buildTargetsAndHint() {
  looseMarshmallow = addHidden(kLoose, kPlateWaiting);
  // Same start, target, time and easing as the plate's slide, so the loose marshmallow stays in
  // place on the plate while unseen.
  looseMarshmallow->runAction(
      eng::act::easeBackOut(eng::act::moveTo(kPlateEntry, designPosition(kOnPlate))));
  tableSpot = addHidden(kLoose, kTableSpot, kTableSpotScale, kTableSpotScale);
  dropZone = addHidden(kDropZone, kDropZoneWaiting);
  hintHand = HintHand(addHidden(kHint, kHintStart), designScale);
  heldDrag = HeldDrag(designScale);
  flash = addSprite(kFlash, kFlashPos);
  flash->setOpacity(0);
  // The 1 s wait equals the plate's slide time, so the hand sets off from the plate once it has
  // arrived.
  hintLoop(kHintStart, kOpeningHintTo, kOpeningHintWait, kOpeningHintPasses);
}

// Whatever starts the fire sound must store its handle in fireSoundHandle for this step to reach
// it.
void Marshmallow::stopFireSound() {
  audio().stopEffect(fireSoundHandle);
}

}  // namespace game
