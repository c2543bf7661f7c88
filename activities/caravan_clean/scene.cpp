// The caravan cleaning scene: what it holds, how it is built and its
// scheduled steps.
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
// The zero is fixed text, so the tenth spot's picture is Camp_House_Dirt_010.png, not
// Camp_House_Dirt_10.png.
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
// Picture numbers are not tool numbers plus one throughout: the spray uses two pictures, so Towel,
// which is 3 in Tool, has picture 5.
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
constexpr char kFill[] = "Progress_Bar_0151.png";
constexpr Vec2 kFillPos{59, 384.95f};
// What one counted move event adds to a bar: a wiped step of a spot, or a
// sprayed spot.
constexpr float kWipeStep = 0.415574468085106f;
// Five sprayed spots add up to 100. Wiping takes far more events: 240 steps of 0.41557 give about
// 99.74, so the sum passes 100 at the 241st.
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
// Row i shapes zones[i], which toolPhaseEnd looks up by tool, so the rows must keep the order of
// Tool: scrubber, vacuum, spray, towel.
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
constexpr double kSqueezeBeat = 0.5;

}  // namespace

std::shared_ptr<eng::Scene> CaravanCleaning::createScene() {
  // The qualifier is needed: inside the class the bare name finds this member function, which is
  // no template.
  return game::createScene<CaravanCleaning>();
}

// Nothing is built if the base layer fails. The hint hand is only assigned in buildOverlays, so
// its first run has to come after the build calls.
bool CaravanCleaning::init() {
  if (!ActivityLayer::init()) return false;
  startUp();
  audio().preloadEffect(kFixSuccess);
  handOver = ToolHandOver(this, designScale);

  buildRoom();
  buildTidying();
  buildTools();
  buildOverlays();

  // The opening passes show the food phase; openTidyPhase starts those of the later phases from
  // their own rows.
  hintHand.run(hintPasses(kHintStart, kTidying[Food].hintTarget), kOpeningHintWait);
  soundStep(*this, "ToolCome_Sound", kToolComeAtBuild, kToolComeSound);
  return true;
}

// The order of the calls is the drawing order: the spots lie over the background and the carpet,
// and the sofa and the table are drawn over the spots.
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

// Adds the back, then the items, then the front, so an item can appear inside the container,
// between its two pictures. Only the food's container slides in at build; the others stay at their
// waiting positions until openTidyPhase brings them.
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
      // The pulse waits 1 s, as long as the dustbin takes to slide in, so the food starts pulsing
      // when the bin has arrived.
      item->runAction(eng::act::sequence({
          eng::act::delay(kFoodPulseDelay),
          eng::act::call([this, item] { pulseItem(item); }),
      }));
    }
    // The position in this list is also the item's index in slotState, as tidyPhaseEnd relies on.
    // slotState has six entries, so a phase can have at most six items.
    items[phase].push_back(item);
  }
  eng::Sprite* front = addSprite(row.front.image, row.front.waiting, 0, row.containerScale);
  containerFronts[phase] = front;
  if (phase == Food)
    front->runAction(
        eng::act::easeBackOut(eng::act::moveTo(kDustbinEntry, designPosition(row.front.shown))));
}

void CaravanCleaning::buildTools() {
  // Added before the tools, so the mist is drawn behind the bottle. It stays hidden after the
  // build.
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
  // Both spray pictures use the same row and so lie exactly on each other. They must also be moved
  // together, as toolPhaseEnd does by passing both to handOver.
  sprayFrameB = addTool(kSprayFrameBPicture, kTools[Spray]);
  // Only one of the two frames may show while the bottle is at rest.
  sprayFrameB->setVisible(false);
  tools[Towel] = addTool(kTowelPicture, kTools[Towel]);
}

void CaravanCleaning::buildOverlays() {
  hintHand = HintHand(addSprite(kHintHand, kHintStart), designScale);

  for (std::size_t i = 0; i < arrows.size(); ++i) {
    eng::Sprite* arrow = addSprite(kArrow, kArrows[i].position);
    arrow->setRotation(kArrows[i].rotation);
    arrow->setVisible(false);
    // The pulse already runs while the arrow is hidden, so showArrowsLater only has to make it
    // visible. The arrows of the spray and the towel stand still.
    if (kArrows[i].tool == Scrubber || kArrows[i].tool == Vacuum)
      arrow->runAction(pulseForever(kArrowPulseUp, 1, kArrowPulseStep));
    arrows[i] = arrow;
  }

  progressFrame = addSprite(kProgressFrame, kFrameWaiting);
  // Each tool gets its own fill and its own count, but all four bars share one frame, so moving
  // the frame for one bar moves it for all. That is why toolPhaseEnd stops the frame's actions
  // before sending a bar away.
  for (int tool = 0; tool < kToolCount; ++tool)
    bars[tool] = CountedBar(progressFrame, CountedBar::addFill(*this, kFill, kFillPos, designScale),
                            tool == Spray ? kSprayStep : kWipeStep);

  for (std::size_t i = 0; i < zones.size(); ++i) {
    eng::Sprite* zone = addSprite(kZones[i].image, kZoneStart);
    applyDesignScale(*zone, kZones[i].sx, kZones[i].sy);
    zone->setRotation(kZones[i].rotation);
    // The zones stay invisible, and only their position, scale and turn matter.
    zone->setVisible(false);
    zones[i] = zone;
  }

  // Made once and hidden; celebrate shows it for a while and hides it again, so the same effect
  // serves each celebration.
  celebration = addChild(eng::ParticleSystem::create(kCelebration));
  celebration->setPosition(designPosition(kCelebrationPos));
  applyDesignScale(*celebration);
  celebration->setVisible(false);
  celebration->setGlobalZOrder(kCelebrationGlobalZ);

  addHomeButton();
}

// Both the tool and the spot must match, since a spot can have arrows of several tools. Callers
// have to expect null.
eng::Sprite* CaravanCleaning::arrowFor(int tool, int spotNumber) const {
  for (std::size_t i = 0; i < arrows.size(); ++i)
    if (kArrows[i].tool == tool && kArrows[i].spot == spotNumber) return arrows[i];
  return nullptr;
}

// --- scheduled steps --------------------------------------------------------

void CaravanCleaning::later(const std::string& step, double delay, std::function<void()> fn) {
  // The counter makes each name unique, so a second call does not collide with one still pending:
  // "Drop" becomes "Drop#1", then "Drop#2". The plain step name therefore cannot be used to
  // unschedule it.
  scheduleOnce(step + "#" + std::to_string(++laterCount), delay, std::move(fn));
}

// The pulse has no end of its own and lasts until the item's actions are stopped.
void CaravanCleaning::pulseItem(eng::Node* item) {
  item->runAction(pulseForever(kItemPulseUp, kItemPulseRest, kItemPulseStep));
}

void CaravanCleaning::lowerItems(TidyPhase phase) {
  for (eng::Sprite* item : items[phase]) item->setLocalZOrder(0);
}

// The position must already be converted with designPosition, as burstOver does; only the scale is
// adapted here.
eng::ParticleSystem* CaravanCleaning::addBurst(const char* file, Vec2 position, float scale,
                                               int z) {
  auto burst = eng::ParticleSystem::create(file);
  burst->setPosition(position);
  applyDesignScale(*burst, scale, scale);
  burst->setVisible(true);
  // Ownership moves to the scene, and the pointer returned is only for access.
  return addChild(std::move(burst), z);
}

void CaravanCleaning::burstOver(TidyPhase phase) {
  tidyBursts[phase] =
      addBurst(kBurst, designPosition(kTidying[phase].burstAt), kBurstScale, kBurstZ);
  playEffect(kBurstSound);
}

void CaravanCleaning::squeezeSpray() {
  // Works on both frames at once, which is why toolPhaseEnd stops the actions of both when the
  // spraying ends.
  flicker(*tools[Spray], *sprayFrameB, kSqueezeBeat);
}

// Scheduled by toolPhaseEnd after the towel, the last tool, in place of bringing in a next one.
void CaravanCleaning::handOnToWash() {
  handOnTo(kHandOnClassName);
}

}  // namespace game
