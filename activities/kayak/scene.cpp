// The kayak race course: what the scene holds, how it is built, the opening
// (instruction panel and countdown), the river scroll and the endless course
// of cans and logs.
#include "activities/kayak/scene.h"
#include "activities/kayak/tables.h"

#include <string>

#include "activities/common/flicker.h"
#include "activities/common/numbered_image.h"
#include "activities/common/sound_step.h"
#include "app/game_state.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"

namespace game {

using eng::Vec2;
using namespace kayak;

std::shared_ptr<eng::Scene> KayakRace::createScene() {
  return game::createScene<KayakRace>();
}

bool KayakRace::init() {
  if (!ActivityLayer::init()) return false;
  startUp();
  eng::Director::instance().imageCache().clear();

  // The course and overlays must exist before the lines below, which move the panel and schedule
  // steps that use the sprites.
  buildCourse();
  buildOverlays();

  instructionPanel->runAction(
      eng::act::easeBackInOut(eng::act::moveTo(kPanelEntryTime, designPosition(kPanelShown))));
  scheduleOnce("Background_Move", kBackgroundMoveDelay, [this] { startRiver(); });
  scheduleOnce("Start_Sound_Method", kStartSoundDelay, [this] { startSound(); });
  soundStep(*this, "Popup_Open_Sound", kPopupOpenSoundDelay, kPopupOpen);

  // Stays locked through the instruction panel and the countdown, until startRace() opens it.
  dragLocked = true;
  return true;
}

eng::ParticleSystem* KayakRace::addParticles(const std::string& file, Vec2 position, int z) {
  auto particles = eng::ParticleSystem::create(file);
  particles->setPosition(position);
  applyDesignScale(*particles);
  return addChild(std::move(particles), z);
}

void KayakRace::buildCourse() {
  // Both tiles are anchored at their lower left corner, so a tile's x is its left edge. The second
  // starts one tile width to the right, and the scrolling keeps that distance.
  tileA = addSprite(kRiverTile, kRiverTileA);
  tileA->setAnchorPoint({0, 0});
  tileB = addSprite(kRiverTile, {tileA->getContentSize().width, 0});
  tileB->setAnchorPoint({0, 0});
  for (eng::Sprite* tile : {tileA, tileB})
    tile->setDrawOffset([this, tile] { return riverDrawOffset(*tile); });
  addParticles(kRiverSparkle, designPosition(kRiverSparklePos));

  for (std::size_t i = 0; i < cans.size(); ++i) {
    cans[i] = addSprite(kFuelCan, kParked, 0, kFuelCanScale);
    cans[i]->setPosition(designPosition(kCanStarts[i]));
  }
  for (std::size_t i = 0; i < logs.size(); ++i) {
    // The log images are numbered from 1, the array from 0.
    logs[i] = addSprite(numberedImage(kLogPattern, static_cast<int>(i) + 1), kParked);
    logs[i]->setPosition(designPosition(kLogStarts[i]));
  }

  paddleFrame1 = addSprite(kPaddleFrame1, kGirlStart);
  paddleFrame2 = addSprite(kPaddleFrame2, kGirlStart);
  paddleFrame2->setVisible(false);
  spray = addParticles(kSpray, designPosition(kSprayStart));
  hitBox = addSprite(kHitBox, kHitBoxStart);
  hitBox->setVisible(false);
}

void KayakRace::buildOverlays() {
  // The dimmer and the banner hang on one bare node, so a single move of the node brings in or
  // takes away the whole popup. They are scaled one by one because the node itself gets no design
  // scale.
  resultPopup = addChild(eng::Node::create());
  resultPopup->setPosition(designPosition(kResultPopupAbove));
  for (const auto& [image, position] :
       {std::pair{kDimmer, kDimmerPos}, std::pair{kBanner, kBannerPos}}) {
    auto sprite = eng::Sprite::create(image);
    sprite->setPosition(designPosition(position));
    applyDesignScale(*sprite);
    resultPopup->addChild(std::move(sprite));
  }

  introDimmer = addSprite(kDimmer, kDimmerPos);
  instructionPanel = addSprite(kPanel, kPanelAbove);
  countdownNumber = addSprite(kNumber3, kNumberPos);
  countdownNumber->setVisible(false);

  fuelBarFrame = addSprite(kBarFrame, kBarWaiting);
  fuelBar = addChild(eng::ProgressBar::create(kBar));
  fuelBar->setPosition(designPosition(kBarWaiting));
  applyDesignScale(*fuelBar);
  // The change rate lets the bar grow in height but not in width, and the midpoint's y of 0 makes
  // it fill from the lower edge upwards.
  fuelBar->setMidpoint({1, 0});
  fuelBar->setBarChangeRate({0, 1});
  fuelBar->setPercentage(0);

  addHomeButton();  // at the Home button's place in every activity
  celebration = addParticles(kCelebration, designPosition(kCelebrationPos));
  celebration->setVisible(false);
  celebration->setGlobalZOrder(kCelebrationGlobalZ);
  nextButton = addSprite(kNext, kNextWaiting);
  nextButton->runAction(pulseForever(kPulseUp, kPulseRest, kNextPulseStep));
}

// The opening is a chain in which each step schedules the next: startSound, readySound, the
// countdown steps, startRace. Dropping a link would leave the drag locked.
void KayakRace::startSound() {
  playEffect(kStartVoice);
  instructionPanel->runAction(eng::act::sequence({
      eng::act::delay(kPanelWait),
      eng::act::easeBackInOut(eng::act::moveTo(kPanelExitTime, designPosition(kPanelGone))),
  }));
  soundStep(*this, "Popup_Close_Sound", kPopupCloseSoundDelay, kPopupClose);
  scheduleOnce("View_Ready_For_Start_Sound", kReadyDelay, [this] { readySound(); });
}

void KayakRace::readySound() {
  countdownNumber->setVisible(true);
  schedule(
      "Number_Texture_Change_Method", [this] { countdownStep(); }, kCountdownInterval,
      kCountdownSteps, kCountdownFirstDelay);
}

void KayakRace::countdownStep() {
  // The tick is raised before the rows are searched, so the rows' ticks count calls including the
  // current one. A tick without a row passes with no sound or change of image.
  ++countdownTick;
  for (const CountdownStep& step : kCountdown) {
    if (step.tick != countdownTick) continue;
    playEffect(step.sound);
    // A row without an image plays its sound and leaves the last number standing.
    if (step.image) countdownNumber->setTexture(step.image);
  }
  // The last row must have the highest tick, because it is the one that hides the number and the
  // dimmer and sets off the race.
  if (countdownTick == kCountdown.back().tick) {
    for (eng::Node* node :
         {static_cast<eng::Node*>(countdownNumber), static_cast<eng::Node*>(introDimmer)}) {
      node->runAction(eng::act::sequence({eng::act::delay(kCountdownHideDelay), eng::act::hide()}));
    }
    scheduleOnce("Bg_Move", kBgMoveDelay, [this] { startRace(); });
  }
}

void KayakRace::startRace() {
  dragLocked = false;
  for (eng::Node* bar : {static_cast<eng::Node*>(fuelBarFrame), static_cast<eng::Node*>(fuelBar)}) {
    bar->runAction(eng::act::moveTo(kBarSlideTime, designPosition(kBarShown)));
  }
  // winSequence() ends both schedules by these names, so the names must stay the same in both
  // places.
  schedule(
      "Store_Method", [this] { checkCourse(); }, kTick);
  schedule(
      "Move_Method", [this] { driftRiver(); }, kTick);
  for (std::size_t i = 0; i < cans.size(); ++i) startCourseLoop(cans[i], kCanStarts[i]);
  for (std::size_t i = 0; i < logs.size(); ++i) startCourseLoop(logs[i], kLogStarts[i]);
}

// One round runs the object along the course, hides it, waits, and takes it back unseen. The run
// is relative but the return goes to the fixed start, so no error builds up from round to round.
void KayakRace::startCourseLoop(eng::Sprite* object, Vec2 start) {
  object->runAction(eng::act::repeatForever(eng::act::sequence({
      eng::act::show(),
      eng::act::moveBy(kCourseRunTime, designPosition(kCourseRun)),
      eng::act::hide(),
      eng::act::delay(kCourseRest),
      eng::act::moveTo(kCourseReturnTime, designPosition(start)),
  })));
}

// The river already scrolls during the opening. driftRiver() joins from startRace() on and adds
// its own step, so the river runs faster in the race.
void KayakRace::startRiver() {
  schedule(
      "Scroll_Tick", [this] { scrollRiver(); }, kTick);
  flicker(*paddleFrame1, *paddleFrame2, kPaddleBeat);
  sound_manage1 = playEffect(kBirds, true);
  sound_manage2 = playEffect(kWater, true);
}

// Moves both tiles by the same amount to keep them one width apart. The wrap is left to
// scrollRiver().
void KayakRace::driftRiver() {
  tileA->setPositionX(tileA->getPositionX() - kMoveStep * designScale.x);
  tileB->setPositionX(tileB->getPositionX() - kMoveStep * designScale.x);
}

// The river steps ten times a second; it is drawn gliding: each tile where
// the running steps are taking it, by how far each is on its way to its next
// run, and the one drawn past the left edge is drawn one tile beyond the
// other, as the wrap would put it, so the two always cover the screen.
// For drawing only: the tiles' positions keep the steps' values.
Vec2 KayakRace::riverDrawOffset(const eng::Node& tile) const {
  float drawn = tile.getPositionX();
  for (const RiverStep& river : kRiverSteps) {
    // A step that is not scheduled at the moment has no progress and adds nothing, as with the
    // drift before the race or after the win.
    if (const auto progress = scheduledProgress(river.step))
      drawn -= river.distance * designScale.x * static_cast<float>(*progress);
  }
  const float width = kTileWidth * designScale.x;
  // The tiles lie one width apart, so two widths put this one just beyond the other. With a width
  // of 1000, a tile drawn at -1010 goes to 990 while the other is at -10.
  if (drawn < -width) drawn += 2 * width;
  return {drawn - tile.getPositionX(), 0};
}

void KayakRace::scrollRiver() {
  const float width = kTileWidth * designScale.x;
  tileA->setPositionX(tileA->getPositionX() - kScrollStep * designScale.x);
  tileB->setPositionX(tileB->getPositionX() - kScrollStep * designScale.x);
  // Both tiles must have moved before either wraps, or the gap would be a step off. The new place
  // is taken from the other tile: with a width of 1000 and the tiles at -1005 and -5, the first
  // goes to 995, edge to edge.
  if (tileA->getPositionX() < -width) tileA->setPositionX(tileB->getPositionX() + width);
  if (tileB->getPositionX() < -width) tileB->setPositionX(tileA->getPositionX() + width);
}

}  // namespace game
