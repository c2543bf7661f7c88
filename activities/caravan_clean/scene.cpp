// The caravan cleaning scene: what it holds, how it is built, its scheduled
// steps and the hand-over from each phase to the next.
#include "activities/caravan_clean/scene.h"

#include <vector>

#include "activities/caravan_clean/tables.h"
#include "activities/common/hand_on.h"
#include "activities/common/numbered_image.h"
#include "activities/common/praise_sound.h"
#include "app/banner_fit.h"
#include "bridge/quabbitone.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"

namespace game {
namespace {

using eng::Vec2;
using namespace caravan_clean;

// --- the rows, in the order they are added --------------------------------
constexpr char kBackground[] = "Camp_House_Clean_Bg.png";
constexpr Vec2 kBackgroundPos{512, 384};
constexpr char kCarpet[] = "Carpet.png";
constexpr Vec2 kCarpetPos{505.01f, 55.54f};
constexpr char kSpotPattern[] = "Camp_House_Dirt_0%d.png";
constexpr char kSofa[] = "Sofa.png";
constexpr Vec2 kSofaPos{551.94f, 353.05f};
constexpr char kTable[] = "Table_Carvan.png";
constexpr Vec2 kTablePos{512, 106.46f};
constexpr char kBagBack[] = "Bag_Up_Part.png";
constexpr char kClothPattern[] = "Item_1%d.png";
constexpr char kBagFront[] = "Bag_Down_Part.png";
constexpr char kToyBoxBack[] = "Toy_Box_Back.png";
constexpr char kToyPattern[] = "Item_00%d.png";
constexpr char kToyBoxFront[] = "Toy_Box_Front.png";
constexpr float kToyBoxScale = 1.3f;
constexpr char kDustbinBack[] = "Dust_Up_Part.png";
constexpr char kFoodPattern[] = "Item_0%d.png";
constexpr char kDustbinFront[] = "Dust_Bin.png";
constexpr double kDustbinEntry = 1;
constexpr double kFoodPulseDelay = 1;
constexpr char kSprayMist[] = "SPRAY.plist";
constexpr Vec2 kSprayMistPos{109.66f, 214.28f};
constexpr float kSprayMistRotation = 10;
constexpr char kToolPattern[] = "Mop_Use_0%d.png";
constexpr int kScrubberPicture = 1;
constexpr int kVacuumPicture = 2;
constexpr int kSprayFrameAPicture = 3;
constexpr int kSprayFrameBPicture = 4;
constexpr int kTowelPicture = 5;
constexpr char kHintHand[] = "Pointer_01.png";
constexpr char kArrow[] = "Arrow.png";
constexpr float kArrowPulseUp = 1.1f;
constexpr double kArrowPulseStep = 0.5;
constexpr char kProgressFrame[] = "Progress_Bar_02514.png";
constexpr Vec2 kFrameWaiting{-200, 384.95f};
constexpr char kFill[] = "Progress_Bar_0151.png";
constexpr Vec2 kFillPos{59, 384.95f};
// What one counted move event adds to a bar: a wiped step of a spot, or a
// sprayed spot.
constexpr float kWipeStep = 0.415574468085106f;
constexpr float kSprayStep = 20;
constexpr Vec2 kZoneStart{1500, 84.49f};
constexpr char kCelebration[] = "Tozzle_Fullscreen.plist";
constexpr Vec2 kCelebrationPos{512, 384};
constexpr float kCelebrationGlobalZ = 1;

struct ZoneRow {
  const char* image;
  float sx, sy;
  float rotation;
};
constexpr std::array<ZoneRow, 4> kZones{{
    {"Icon-40.png", 1.2f, 0.425f, 25},
    {"Icon-40.png", 1.125f, 0.425f, 32},
    {"Icon-40.png", 0.6f, 0.35f, 0},
    {"Icon-80.png", 0.4f, 0.4f, 0},
}};

// --- the opening ----------------------------------------------------------
constexpr char kFixSuccess[] = "fix_success.mp3";
constexpr Vec2 kDustbinHint{122.64f, 162.36f};
constexpr double kOpeningHintWait = 1;
constexpr double kToolComeAtBuild = 0.01;

// --- the scheduled steps --------------------------------------------------
constexpr char kDustbinSound[] = "metaldrop.mp3";
constexpr char kTouchwoodSound[] = "button_touch_Wood.mp3";
constexpr float kItemPulseUp = 1.1f;
constexpr float kItemPulseRest = 1.0f;
constexpr double kItemPulseStep = 0.5;
constexpr char kBurst[] = "Gen_Par.plist";
constexpr float kBurstScale = 0.5f;
constexpr int kBurstZ = 500;
constexpr Vec2 kDustbinBurstPos{97.35f, 205.20f};
constexpr Vec2 kToyboxBurstPos{127.10f, 204.00f};
constexpr Vec2 kClothbagBurstPos{134.31f, 134.40f};
constexpr char kBurstSound[] = "particles_sound.mp3";
constexpr double kSqueezeBeat = 0.5;
constexpr int kToysWaiting = 5;
constexpr int kClothesWaiting = 10;
constexpr int kToolsWaiting = 15;

// --- the hand-overs -------------------------------------------------------
constexpr double kSlideTime = 1;
constexpr double kLeaveAfter = 2;
constexpr double kArriveAfter = 3;
constexpr double kNextStepAfter = 4;
constexpr double kArrowsAfter = 4;
constexpr double kCelebrationShown = 1;
constexpr double kHintWait = 3;
constexpr double kHintGlide = 1;

// End of the food phase.
constexpr char kFoodEndSound[] = "great_job_02.mp3";
constexpr int kFoodHandingOver = 100;
constexpr Vec2 kItemsGone{-500, 100.47f};
constexpr Vec2 kToyHintStart{678.73f, 372.02f};
constexpr Vec2 kToyBoxHint{134.62f, 172.35f};
// End of the toy phase.
constexpr char kToyEndSound[] = "well_done_02.mp3";
constexpr int kToysHandingOver = 200;
constexpr Vec2 kBagBackShown{135.62f, 177.34f};
constexpr Vec2 kBagFrontShown{132.63f, 100.47f};
constexpr Vec2 kClothHintStart{552.93f, 350.06f};
constexpr Vec2 kBagHint{143.61f, 92.48f};
// End of the clothes phase.
constexpr std::array<const char*, 2> kClothesEndSounds{kFixSuccess, "tada_01.mp3"};
constexpr Vec2 kClothesGone{-300, 100.47f};
constexpr Vec2 kTableGone{512, -400};
constexpr Vec2 kFrameShown{59, 384.95f};
// End of a tool phase.
// A finished bar stays at 99 %, so its full test does not fire again.
constexpr char kBarStays[] = "";
constexpr int kToolFinished = 19;
constexpr double kFrameAway = 2;
struct ToolPhaseEnd {
  std::array<const char*, 3> sounds;  // played after every effect is stopped
  Vec2 fillGone;
  bool frameReturns;
};
constexpr std::array<ToolPhaseEnd, 4> kToolPhaseEnds{{
    {{"amezing123.mp3", kFixSuccess, nullptr}, {-200, 414.95f}, true},
    {{kFixSuccess, "fantastic123.mp3", nullptr}, {-200, 414.95f}, true},
    {{kFixSuccess, "perfect123.mp3", nullptr}, {-200, 384}, true},
    {{kFixSuccess, "well_done123.mp3", "cheer.mp3"}, {-200, 384}, false},
}};
constexpr std::uint8_t kSprayedRest = 205;
constexpr Vec2 kSpotParked{2000, 2000};
constexpr Vec2 kZoneParked{2000, 2000};
constexpr double kZoneParkTime = 1;
constexpr double kHandOnAfter = 3;

using eng::act::Interval;

// A part of a finished tidying phase slides off 2 s after its end.
constexpr ToolExit leaving(Vec2 away) {
  return {.rest = away, .away = away, .glide = 0, .delay = kLeaveAfter};
}

Interval after(double seconds, Interval action) {
  return eng::act::sequence({eng::act::delay(seconds), std::move(action)});
}

// The hint hand's three passes from `home` to `target` and back: show,
// press, glide, a short rest, let go, hide, return.
constexpr std::array<double, 3> kHintGlides{2, 2, 3};
constexpr float kHintPressed = 0.8f;
constexpr double kHintPress = 0.2;
constexpr double kHintRest = 0.1;
constexpr double kHintRelease = 0.1;
constexpr double kHintReturn = 0.5;
std::vector<HintPass> hintPasses(Vec2 home, Vec2 target) {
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
std::vector<HintPass> nextHintPasses(Vec2 start, Vec2 target) {
  std::vector<HintPass> passes{{hint::glide(kHintGlide, start)}};
  for (HintPass& pass : hintPasses(start, target)) passes.push_back(std::move(pass));
  return passes;
}

}  // namespace

std::shared_ptr<eng::Scene> CaravanCleaning::createScene() {
  return game::createScene<CaravanCleaning>();
}

bool CaravanCleaning::init() {
  if (!ActivityLayer::init()) return false;
  viewScale(this);
  bridge::Quabbitone::removeQuabbitoneRewardListener();
  eng::Director::instance().audio().preloadEffect(kFixSuccess);
  readWinSize();
  enableBackKey();
  handOver = ToolHandOver(this, designScale);

  buildRoom();
  buildTidying();
  buildTools();
  buildOverlays();

  hintHand.run(hintPasses(kHintStart, kDustbinHint), kOpeningHintWait);
  scheduleOnce("ToolCome_Sound", kToolComeAtBuild, [this] { toolComeSound(); });

  registerTouchListener();
  addBackKeyListener();
  return true;
}

void CaravanCleaning::buildRoom() {
  addSprite(kBackground, kBackgroundPos);
  addSprite(kCarpet, kCarpetPos);
  for (std::size_t i = 0; i < spots.size(); ++i)
    spots[i] = addSprite(numberedImage(kSpotPattern, static_cast<int>(i) + 1), kSpots[i].position,
                         0, kSpots[i].scale);
  addSprite(kSofa, kSofaPos);
  table = addSprite(kTable, kTablePos);
}

void CaravanCleaning::buildTidying() {
  bagBack = addSprite(kBagBack, kBagBackWaiting);
  for (std::size_t i = 0; i < clothes.size(); ++i)
    clothes[i] = addSprite(numberedImage(kClothPattern, static_cast<int>(i) + 1), kClothHomes[i]);
  bagFront = addSprite(kBagFront, kBagFrontWaiting);

  toyBoxBack = addSprite(kToyBoxBack, kToyBoxBackWaiting, 0, kToyBoxScale);
  for (std::size_t i = 0; i < toys.size(); ++i)
    toys[i] = addSprite(numberedImage(kToyPattern, static_cast<int>(i) + 1), kToyHomes[i]);
  toyBoxFront = addSprite(kToyBoxFront, kToyBoxFrontWaiting, 0, kToyBoxScale);

  dustbinBack = addSprite(kDustbinBack, kDustbinBackWaiting);
  dustbinBack->runAction(
      eng::act::easeBackOut(eng::act::moveTo(kDustbinEntry, designPosition(kDustbinBackShown))));
  for (std::size_t i = 0; i < foods.size(); ++i) {
    eng::Sprite* food =
        addSprite(numberedImage(kFoodPattern, static_cast<int>(i) + 1), kFoodHomes[i]);
    food->runAction(eng::act::sequence({
        eng::act::delay(kFoodPulseDelay),
        eng::act::call([this, food] { pulseFood(food); }),
    }));
    foods[i] = food;
  }
  dustbinFront = addSprite(kDustbinFront, kDustbinFrontWaiting);
  dustbinFront->runAction(
      eng::act::easeBackOut(eng::act::moveTo(kDustbinEntry, designPosition(kDustbinFrontShown))));
}

void CaravanCleaning::buildTools() {
  sprayMist = addChild(eng::ParticleSystem::create(kSprayMist));
  sprayMist->setPosition(designPosition(kSprayMistPos));
  applyDesignScale(*sprayMist);
  sprayMist->setVisible(false);
  sprayMist->setRotation(kSprayMistRotation);

  const auto addTool = [this](int picture, const ToolRow& row) {
    return addSprite(numberedImage(kToolPattern, picture), row.waiting, 0, row.scale);
  };
  tools[Scrubber] = addTool(kScrubberPicture, kTools[Scrubber]);
  tools[Vacuum] = addTool(kVacuumPicture, kTools[Vacuum]);
  tools[Spray] = addTool(kSprayFrameAPicture, kTools[Spray]);
  sprayFrameB = addTool(kSprayFrameBPicture, kTools[Spray]);
  sprayFrameB->setVisible(false);
  tools[Towel] = addTool(kTowelPicture, kTools[Towel]);
}

void CaravanCleaning::buildOverlays() {
  hintHand = HintHand(addSprite(kHintHand, kHintStart), designScale);

  for (std::size_t i = 0; i < arrows.size(); ++i) {
    eng::Sprite* arrow = addSprite(kArrow, kArrows[i].position);
    arrow->setRotation(kArrows[i].rotation);
    arrow->setVisible(false);
    if (kArrows[i].tool == Scrubber || kArrows[i].tool == Vacuum)
      arrow->runAction(pulseForever(kArrowPulseUp, 1, kArrowPulseStep));
    arrows[i] = arrow;
  }

  progressFrame = addSprite(kProgressFrame, kFrameWaiting);
  for (int tool = 0; tool < kToolCount; ++tool)
    bars[tool] = CountedBar(progressFrame, CountedBar::addFill(*this, kFill, kFillPos, designScale),
                            tool == Spray ? kSprayStep : kWipeStep);

  for (std::size_t i = 0; i < zones.size(); ++i) {
    eng::Sprite* zone = addSprite(kZones[i].image, kZoneStart);
    applyDesignScale(*zone, kZones[i].sx, kZones[i].sy);
    zone->setRotation(kZones[i].rotation);
    zone->setVisible(false);
    zones[i] = zone;
  }

  celebration = addChild(eng::ParticleSystem::create(kCelebration));
  celebration->setPosition(designPosition(kCelebrationPos));
  applyDesignScale(*celebration);
  celebration->setVisible(false);
  celebration->setGlobalZOrder(kCelebrationGlobalZ);

  addHomeButton();
}

eng::Sprite* CaravanCleaning::arrowFor(int tool, int spotNumber) const {
  for (std::size_t i = 0; i < arrows.size(); ++i)
    if (kArrows[i].tool == tool && kArrows[i].spot == spotNumber) return arrows[i];
  return nullptr;
}

// --- scheduled steps --------------------------------------------------------

void CaravanCleaning::later(const std::string& step, double delay, std::function<void()> fn) {
  scheduleOnce(step + "#" + std::to_string(++laterCount), delay, std::move(fn));
}

void CaravanCleaning::toolComeSound() {
  playEffect(kToolComeSound);
}

void CaravanCleaning::toolBackSound() {
  playEffect(kToolBackSound);
}

void CaravanCleaning::dustbinSound() {
  playEffect(kDustbinSound);
}

void CaravanCleaning::touchWoodSound() {
  playEffect(kTouchwoodSound);
}

void CaravanCleaning::praise() {
  playPraiseSound();
}

void CaravanCleaning::pulseFood(eng::Node* food) {
  food->runAction(pulseForever(kItemPulseUp, kItemPulseRest, kItemPulseStep));
}

void CaravanCleaning::pulseToy(eng::Node* toy) {
  toy->runAction(pulseForever(kItemPulseUp, kItemPulseRest, kItemPulseStep));
}

void CaravanCleaning::pulseCloth(eng::Node* cloth) {
  cloth->runAction(pulseForever(kItemPulseUp, kItemPulseRest, kItemPulseStep));
}

void CaravanCleaning::lowerFood() {
  for (eng::Sprite* food : foods) food->setLocalZOrder(0);
}

void CaravanCleaning::lowerToys() {
  for (eng::Sprite* toy : toys) toy->setLocalZOrder(0);
}

void CaravanCleaning::lowerClothes() {
  for (eng::Sprite* cloth : clothes) cloth->setLocalZOrder(0);
}

eng::ParticleSystem* CaravanCleaning::addBurst(const char* file, Vec2 position, float scale,
                                               int z) {
  auto burst = eng::ParticleSystem::create(file);
  burst->setPosition(position);
  applyDesignScale(*burst, scale, scale);
  burst->setVisible(true);
  return addChild(std::move(burst), z);
}

void CaravanCleaning::burstAtDustbin() {
  dustbinBurst = addBurst(kBurst, designPosition(kDustbinBurstPos), kBurstScale, kBurstZ);
  playEffect(kBurstSound);
}

void CaravanCleaning::burstAtToyBox() {
  toyboxBurst = addBurst(kBurst, designPosition(kToyboxBurstPos), kBurstScale, kBurstZ);
  playEffect(kBurstSound);
}

void CaravanCleaning::burstAtClothBag() {
  clothbagBurst = addBurst(kBurst, designPosition(kClothbagBurstPos), kBurstScale, kBurstZ);
  playEffect(kBurstSound);
}

void CaravanCleaning::squeezeSpray() {
  tools[Spray]->runAction(eng::act::repeatForever(eng::act::sequence({
      eng::act::delay(kSqueezeBeat),
      eng::act::hide(),
      eng::act::delay(kSqueezeBeat),
      eng::act::show(),
  })));
  sprayFrameB->runAction(eng::act::repeatForever(eng::act::sequence({
      eng::act::delay(kSqueezeBeat),
      eng::act::show(),
      eng::act::delay(kSqueezeBeat),
      eng::act::hide(),
  })));
}

void CaravanCleaning::armToys() {
  slotState.fill(kToysWaiting);
}

void CaravanCleaning::armClothes() {
  slotState.fill(kClothesWaiting);
}

void CaravanCleaning::armTools() {
  slotState.fill(kToolsWaiting);
}

void CaravanCleaning::handOnToWash() {
  handOnTo(kHandOnClassName);
}

// --- hand-overs --------------------------------------------------------------

void CaravanCleaning::celebrate() {
  celebration->runAction(eng::act::sequence({
      eng::act::show(),
      eng::act::delay(kCelebrationShown),
      eng::act::hide(),
  }));
}

void CaravanCleaning::foodPhaseEnd() {
  playEffect(kFoodEndSound);
  slotState.fill(kFoodHandingOver);
  scheduleOnce("Var_All5", kNextStepAfter, [this] { armToys(); });

  handOver.toolLeaves({dustbinBack}, leaving(kDustbinBackWaiting));
  handOver.toolLeaves({dustbinFront}, leaving(kDustbinFrontWaiting));
  for (eng::Sprite* food : foods)
    food->runAction(after(kLeaveAfter, eng::act::moveTo(kSlideTime, designPosition(kItemsGone))));

  handOver.toolArrives({toyBoxBack}, {kToyBoxBackShown, kArriveAfter});
  handOver.toolArrives({toyBoxFront}, {kToyBoxFrontShown, kArriveAfter});
  for (eng::Sprite* toy : toys)
    toy->runAction(after(kNextStepAfter, eng::act::call([this, toy] { pulseToy(toy); })));

  hintHand.run(nextHintPasses(kToyHintStart, kToyBoxHint), kHintWait);
}

void CaravanCleaning::toyPhaseEnd() {
  playEffect(kToyEndSound);
  for (std::size_t i = 0; i < toys.size(); ++i) slotState[i] = kToysHandingOver;
  scheduleOnce("Var_All10", kNextStepAfter, [this] { armClothes(); });

  handOver.toolLeaves({toyBoxBack}, leaving(kToyBoxBackWaiting));
  handOver.toolLeaves({toyBoxFront}, leaving(kToyBoxFrontWaiting));
  for (eng::Sprite* toy : toys)
    toy->runAction(after(kLeaveAfter, eng::act::moveTo(kSlideTime, designPosition(kItemsGone))));

  handOver.toolArrives({bagBack}, {kBagBackShown, kArriveAfter});
  handOver.toolArrives({bagFront}, {kBagFrontShown, kArriveAfter});
  for (eng::Sprite* cloth : clothes)
    cloth->runAction(after(kNextStepAfter, eng::act::call([this, cloth] { pulseCloth(cloth); })));

  hintHand.run(nextHintPasses(kClothHintStart, kBagHint), kHintWait);
}

void CaravanCleaning::clothesPhaseEnd() {
  clothesEnded = true;
  for (const char* sound : kClothesEndSounds) playEffect(sound);
  celebrate();
  scheduleOnce("Var_All15", kNextStepAfter, [this] { armTools(); });

  handOver.toolLeaves({bagBack}, leaving(kBagBackWaiting));
  handOver.toolLeaves({bagFront}, leaving(kBagFrontWaiting));
  handOver.toolLeaves({clothes[0], clothes[1], clothes[2], clothes[3]}, leaving(kClothesGone));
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

  eng::Director::instance().audio().stopAllEffects();
  for (const char* sound : end.sounds)
    if (sound) playEffect(sound);
  celebrate();
  slotState[tool] = kToolFinished;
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
