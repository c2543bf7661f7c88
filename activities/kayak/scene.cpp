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
namespace {

using namespace kayak;

using eng::Vec2;

// --- the sprites, in drawing order ----------------------------------------
constexpr char kRiverTile[] = "Kayak_Race_Bg_03.png";
constexpr Vec2 kRiverTileA{0, 0};
constexpr char kRiverSparkle[] = "River_Particle.plist";
constexpr Vec2 kRiverSparklePos{512, 384};
constexpr char kFuelCan[] = "Fuel_Can1.png";
constexpr float kFuelCanScale = 0.65f;
constexpr char kLogPattern[] = "Wood_042%d.png";
// Cans and logs are made far off-screen, then put at their start points.
constexpr Vec2 kParked{2000, 20000};
constexpr char kPaddleFrame1[] = "Character_Boat_01.png";
constexpr char kPaddleFrame2[] = "Character_Boat_02.png";
constexpr Vec2 kGirlStart{387.99f, 429.92f};
constexpr char kSpray[] = "Boat_Particle.plist";
constexpr Vec2 kSprayStart{522.82f, 319.20f};
constexpr char kHitBox[] = "Boat.png";
constexpr Vec2 kHitBoxStart{387.99f, 348.06f};
constexpr Vec2 kResultPopupAbove{0, 1200};
constexpr char kDimmer[] = "flappy_girl_view_popup_black_screen.png";
constexpr Vec2 kDimmerPos{512, 384};
constexpr char kBanner[] = "Congratulations.png";
constexpr Vec2 kBannerPos{518.99f, 394.98f};
constexpr char kPanel[] = "Paenl.png";
constexpr Vec2 kPanelAbove{518.99f, 2000};
constexpr char kNumber3[] = "3.png";
constexpr Vec2 kNumberPos{512, 384};
constexpr char kBarFrame[] = "Progress_Bar_02514.png";
constexpr char kBar[] = "Progress_Bar_0151.png";
constexpr Vec2 kBarWaiting{-60.53f, 384};
constexpr char kCelebration[] = "Tozzle_Fullscreen.plist";
constexpr Vec2 kCelebrationPos{512, 384};
constexpr float kCelebrationGlobalZ = 1;
constexpr char kNext[] = "next.png";
constexpr Vec2 kNextWaiting{1286.73f, 677.62f};
constexpr float kPulseUp = 1.1f;
constexpr float kPulseRest = 1.0f;
constexpr double kNextPulseStep = 0.5;

// --- the course: every object runs the same loop from its start point -----
constexpr std::array<Vec2, 6> kCanStarts{{
    {1536, 384},
    {2560, 468.86f},
    {3584, 321.10f},
    {2036, 468.86f},
    {3934, 175.34f},
    {6532, 175.34f},
}};
constexpr std::array<Vec2, 3> kLogStarts{{
    {4584, 468.86f},
    {5656, 321.10f},
    {2060, 175.34f},
}};
constexpr Vec2 kCourseRun{-6144, 0};
constexpr double kCourseRunTime = 10;
constexpr double kCourseRest = 0.3;
constexpr double kCourseReturnTime = 1;

// --- the opening timeline -------------------------------------------------
constexpr Vec2 kPanelShown{518.99f, 394.98f};
constexpr double kPanelEntryTime = 1;
constexpr double kStartSoundDelay = 1;
constexpr double kPopupOpenSoundDelay = 1;
constexpr double kBackgroundMoveDelay = 11;
constexpr double kPanelWait = 4.17;
constexpr Vec2 kPanelGone{518.99f, 1500};
constexpr double kPanelExitTime = 1;
constexpr double kPopupCloseSoundDelay = 4.17;
constexpr double kReadyDelay = 5.17;
constexpr double kCountdownInterval = 1;
constexpr double kCountdownFirstDelay = 0.5;
constexpr unsigned kCountdownSteps = 4;
constexpr double kCountdownHideDelay = 0.5;
constexpr double kBgMoveDelay = 0.6;

// --- the race start and the river ----------------------------------------
constexpr Vec2 kBarShown{60.53f, 384};
constexpr double kBarSlideTime = 0.5;
constexpr double kTick = 0.1;
constexpr float kMoveStep = 20;
constexpr float kScrollStep = 30;
constexpr float kTileWidth = 1024;
// The steps that move the river, and how far each moves it.
struct RiverStep {
  const char* step;
  float distance;
};
constexpr std::array<RiverStep, 2> kRiverSteps{
    {{"Move_Method", kMoveStep}, {"Scroll_Tick", kScrollStep}}};
constexpr double kPaddleBeat = 0.5;

constexpr char kStartVoice[] = "Letscollectfuel.mp3";
constexpr char kBirds[] = "Lark-sparrow-sound.mp3";
constexpr char kWater[] = "Water.mp3";

struct CountdownStep {
  int tick;
  const char* sound;
  const char* image;  // nullptr: the picture stays
};
constexpr std::array<CountdownStep, 4> kCountdown{{
    {1, "Three.mp3", nullptr},
    {2, "Two.mp3", "2.png"},
    {3, "One.mp3", "1.png"},
    {4, "Go.mp3", "Go.png"},
}};

}  // namespace

std::shared_ptr<eng::Scene> KayakRace::createScene() {
  return game::createScene<KayakRace>();
}

bool KayakRace::init() {
  if (!ActivityLayer::init()) return false;
  startUp();
  eng::Director::instance().imageCache().clear();

  buildCourse();
  buildOverlays();

  instructionPanel->runAction(
      eng::act::easeBackInOut(eng::act::moveTo(kPanelEntryTime, designPosition(kPanelShown))));
  scheduleOnce("Background_Move", kBackgroundMoveDelay, [this] { startRiver(); });
  scheduleOnce("Start_Sound_Method", kStartSoundDelay, [this] { startSound(); });
  soundStep(*this, "Popup_Open_Sound", kPopupOpenSoundDelay, kPopupOpen);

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
  ++countdownTick;
  for (const CountdownStep& step : kCountdown) {
    if (step.tick != countdownTick) continue;
    playEffect(step.sound);
    if (step.image) countdownNumber->setTexture(step.image);
  }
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
  schedule(
      "Store_Method", [this] { checkCourse(); }, kTick);
  schedule(
      "Move_Method", [this] { driftRiver(); }, kTick);
  for (std::size_t i = 0; i < cans.size(); ++i) startCourseLoop(cans[i], kCanStarts[i]);
  for (std::size_t i = 0; i < logs.size(); ++i) startCourseLoop(logs[i], kLogStarts[i]);
}

void KayakRace::startCourseLoop(eng::Sprite* object, Vec2 start) {
  object->runAction(eng::act::repeatForever(eng::act::sequence({
      eng::act::show(),
      eng::act::moveBy(kCourseRunTime, designPosition(kCourseRun)),
      eng::act::hide(),
      eng::act::delay(kCourseRest),
      eng::act::moveTo(kCourseReturnTime, designPosition(start)),
  })));
}

void KayakRace::startRiver() {
  schedule(
      "Scroll_Tick", [this] { scrollRiver(); }, kTick);
  flicker(*paddleFrame1, *paddleFrame2, kPaddleBeat);
  sound_manage1 = playEffect(kBirds, true);
  sound_manage2 = playEffect(kWater, true);
}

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
    if (const auto progress = scheduledProgress(river.step))
      drawn -= river.distance * designScale.x * static_cast<float>(*progress);
  }
  const float width = kTileWidth * designScale.x;
  if (drawn < -width) drawn += 2 * width;
  return {drawn - tile.getPositionX(), 0};
}

void KayakRace::scrollRiver() {
  const float width = kTileWidth * designScale.x;
  tileA->setPositionX(tileA->getPositionX() - kScrollStep * designScale.x);
  tileB->setPositionX(tileB->getPositionX() - kScrollStep * designScale.x);
  if (tileA->getPositionX() < -width) tileA->setPositionX(tileB->getPositionX() + width);
  if (tileB->getPositionX() < -width) tileB->setPositionX(tileA->getPositionX() + width);
}

}  // namespace game
