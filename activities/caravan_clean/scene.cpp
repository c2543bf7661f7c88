// The caravan cleaning scene: what it holds, how it is built, its scheduled
// steps and the hand-over from each phase to the next.
#include "activities/caravan_clean/scene.h"

#include <vector>

#include "activities/caravan_clean/tables.h"
#include "activities/common/flicker.h"
#include "activities/common/hand_on.h"
#include "activities/common/numbered_image.h"
#include "activities/common/praise_sound.h"
#include "activities/common/sound_step.h"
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
constexpr double kOpeningHintWait = 1;
constexpr double kToolComeAtBuild = 0.01;

// --- the scheduled steps --------------------------------------------------
constexpr float kItemPulseUp = 1.1f;
constexpr float kItemPulseRest = 1.0f;
constexpr double kItemPulseStep = 0.5;
constexpr char kBurst[] = "Gen_Par.plist";
constexpr float kBurstScale = 0.5f;
constexpr int kBurstZ = 500;
constexpr char kBurstSound[] = "particles_sound.mp3";
constexpr double kSqueezeBeat = 0.5;

// --- the hand-overs -------------------------------------------------------
// Food and toys slide out when their phase ends.
constexpr Vec2 kItemsGone{-500, 100.47f};
constexpr double kSlideTime = 1;
constexpr double kLeaveAfter = 2;
constexpr double kArriveAfter = 3;
constexpr double kNextStepAfter = 4;
constexpr double kArrowsAfter = 4;
constexpr double kCelebrationShown = 1;
constexpr double kHintWait = 3;
constexpr double kHintGlide = 1;

// End of the tidying: the clothes and the table leave.
constexpr Vec2 kClothesGone{-300, 100.47f};
constexpr Vec2 kTableGone{512, -400};
constexpr Vec2 kFrameShown{59, 384.95f};
// End of a tool phase.
// A finished bar stays at 99 %, so its full test does not fire again.
constexpr char kBarStays[] = "";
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
  startUp();
  audio().preloadEffect(kFixSuccess);
  handOver = ToolHandOver(this, designScale);

  buildRoom();
  buildTidying();
  buildTools();
  buildOverlays();

  hintHand.run(hintPasses(kHintStart, kTidying[Food].hintTarget), kOpeningHintWait);
  soundStep(*this, "ToolCome_Sound", kToolComeAtBuild, kToolComeSound);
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

// The containers are added last phase first, so the first drawn on top.
void CaravanCleaning::buildTidying() {
  buildContainer(Clothes);
  buildContainer(Toys);
  buildContainer(Food);
}

void CaravanCleaning::buildContainer(TidyPhase phase) {
  const TidyRow& row = kTidying[phase];
  eng::Sprite* back = addSprite(row.back.image, row.back.waiting, 0, row.containerScale);
  containerBacks[phase] = back;
  if (phase == Food)
    back->runAction(
        eng::act::easeBackOut(eng::act::moveTo(kDustbinEntry, designPosition(row.back.shown))));
  for (std::size_t i = 0; i < row.homes.size(); ++i) {
    eng::Sprite* item =
        addSprite(numberedImage(row.itemPattern, static_cast<int>(i) + 1), row.homes[i]);
    if (phase == Food) {
      item->runAction(eng::act::sequence({
          eng::act::delay(kFoodPulseDelay),
          eng::act::call([this, item] { pulseItem(item); }),
      }));
    }
    items[phase].push_back(item);
  }
  eng::Sprite* front = addSprite(row.front.image, row.front.waiting, 0, row.containerScale);
  containerFronts[phase] = front;
  if (phase == Food)
    front->runAction(
        eng::act::easeBackOut(eng::act::moveTo(kDustbinEntry, designPosition(row.front.shown))));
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

void CaravanCleaning::pulseItem(eng::Node* item) {
  item->runAction(pulseForever(kItemPulseUp, kItemPulseRest, kItemPulseStep));
}

void CaravanCleaning::lowerItems(TidyPhase phase) {
  for (eng::Sprite* item : items[phase]) item->setLocalZOrder(0);
}

eng::ParticleSystem* CaravanCleaning::addBurst(const char* file, Vec2 position, float scale,
                                               int z) {
  auto burst = eng::ParticleSystem::create(file);
  burst->setPosition(position);
  applyDesignScale(*burst, scale, scale);
  burst->setVisible(true);
  return addChild(std::move(burst), z);
}

void CaravanCleaning::burstOver(TidyPhase phase) {
  tidyBursts[phase] =
      addBurst(kBurst, designPosition(kTidying[phase].burstAt), kBurstScale, kBurstZ);
  playEffect(kBurstSound);
}

void CaravanCleaning::squeezeSpray() {
  flicker(*tools[Spray], *sprayFrameB, kSqueezeBeat);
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

// A tidying phase hands over: its items wait in their handed-over state
// until the next phase's step opens it, its container slides off, and the
// next phase comes in, or after the clothes the cleaning.
void CaravanCleaning::tidyPhaseEnd(TidyPhase phase) {
  const TidyRow& row = kTidying[phase];
  for (const char* sound : row.endSounds) playEffect(sound);
  for (std::size_t k = 0; k < items[phase].size(); ++k) slotState[k] = row.handedOver;
  scheduleOnce(row.nextStep, kNextStepAfter, [this, next = row.next] { slotState.fill(next); });

  handOver.toolLeaves({containerBacks[phase]}, leaving(row.back.waiting));
  handOver.toolLeaves({containerFronts[phase]}, leaving(row.front.waiting));
  if (phase == Clothes) {
    startCleaning();
    return;
  }
  for (eng::Sprite* item : items[phase])
    item->runAction(after(kLeaveAfter, eng::act::moveTo(kSlideTime, designPosition(kItemsGone))));
  openTidyPhase(static_cast<TidyPhase>(phase + 1));
}

void CaravanCleaning::openTidyPhase(TidyPhase phase) {
  const TidyRow& row = kTidying[phase];
  handOver.toolArrives({containerBacks[phase]}, {row.back.shown, kArriveAfter});
  handOver.toolArrives({containerFronts[phase]}, {row.front.shown, kArriveAfter});
  for (eng::Sprite* item : items[phase])
    item->runAction(after(kNextStepAfter, eng::act::call([this, item] { pulseItem(item); })));
  hintHand.run(nextHintPasses(row.hintStart, row.hintTarget), kHintWait);
}

void CaravanCleaning::startCleaning() {
  celebrate();
  const std::vector<eng::Sprite*>& clothes = items[Clothes];
  handOver.toolLeaves({clothes.begin(), clothes.end()}, leaving(kClothesGone));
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

  audio().stopAllEffects();
  for (const char* sound : end.sounds)
    if (sound) playEffect(sound);
  celebrate();
  slotState[tool] = Slot::ToolFinished;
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
