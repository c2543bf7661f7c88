// The caravan cleaning play: which objects a touch takes, how a held item
// drops into its container and a held tool cleans its spots, and what a
// lifted finger sends home; the slots say what is held.
#include <cstdint>
#include <utility>

#include "activities/caravan_clean/scene.h"
#include "activities/caravan_clean/tables.h"
#include "activities/common/glide_home.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"

namespace game {
namespace {

using eng::Vec2;
using namespace caravan_clean;

// --- slot values --------------------------------------------------------------
constexpr int kFoodWaiting = 0;
constexpr int kFoodHeld = 1;
constexpr int kFoodInBin = 4;
constexpr int kToyWaiting = 5;
constexpr int kToyHeld = 6;
constexpr int kToyInBox = 9;
constexpr int kClothWaiting = 10;
constexpr int kClothHeld = 11;
constexpr int kClothInBag = 14;
constexpr int kToolWaiting = 15;
constexpr int kToolInUse = 16;

// --- taking ---------------------------------------------------------------------
constexpr int kHeldZ = 5;
constexpr char kPickUpSound[] = "pick_up_general_item.mp3";
constexpr std::array<const char*, 5> kToyPickUpSounds{kPickUpSound, "36880.mp3", kPickUpSound,
                                                      "36879.mp3", kPickUpSound};
struct ToolPlay {
  const char* loop;
  bool silentUntilSpot;  // the loop starts paused and plays once the zone meets a spot
};
constexpr std::array<ToolPlay, 4> kToolPlay{{
    {"rubbing_soap.mp3", true},
    {"vacuum.mp3", false},
    {"cleaningSpray 2.mp3", false},
    {"towel.mp3", true},
}};
constexpr double kSqueezeDelay = 0.1;

// --- dropping -------------------------------------------------------------------
constexpr char kFoodDropSound[] = "open_the_popup.mp3";
constexpr double kDropStepsAfter = 1;
constexpr double kDropTime = 1;
constexpr float kFoodJump = 250;
constexpr std::array<Vec2, 6> kBinPoints{{
    {109.66f, 45.56f},
    {109.66f, 45.56f},
    {101.66f, 45.56f},
    {109.66f, 60.56f},
    {109.66f, 45.56f},
    {109.66f, 45.56f},
}};
// The dustbin shakes about its rest point, 3 units left, 3 right and back,
// wherever the slide in has got to when the food drops.
constexpr double kShakeWait = 0.9;
constexpr float kShakeLeft = -3;
constexpr float kShakeRight = 3;
constexpr double kShakeShort = 0.05;
constexpr double kShakeLong = 0.1;
constexpr char kToyDropSound[] = "142.mp3";
constexpr float kToyJump = 250;
constexpr Vec2 kToyBoxPoint{122.64f, 81.50f};
constexpr float kToyInBoxScale = 0.4f;
constexpr double kBoxHop = 0.4;
constexpr float kBoxHopHeight = 40;
constexpr std::array<const char*, 4> kClothDropSounds{"41408.mp3", "142.mp3", "142.mp3",
                                                      "41408.mp3"};
constexpr float kClothJump = 150;
constexpr float kClothInBagScale = 0.8f;
constexpr std::array<Vec2, 4> kBagPoints{{
    {185.54f, 105.46f},
    {93.69f, 129.42f},
    {88.70f, 116.44f},
    {188.53f, 132.41f},
}};

// --- cleaning -------------------------------------------------------------------
struct Wiping {
  Vec2 zoneOffset;
  double fade;  // opacity taken per counted move event
  float burstScale;
};
// By tool; the spray bottle does not wipe.
constexpr std::array<Wiping, 4> kWiping{{
    {{-40, -130}, 2.5, 0.5f},
    {{-125, -105}, 3.76, 0.5f},
    {},
    {{0, 0}, 3.9, 0.25f},
}};
constexpr std::uint8_t kStillDirty = 10;  // a spot above this still counts
constexpr std::uint8_t kWipedBelow = 11;
constexpr std::uint8_t kWipedRest = 11;
constexpr Vec2 kWipedParked{2000, 20000};
constexpr char kSpotBurst[] = "General_Par.plist";
constexpr int kSpotBurstZ = 5000;
constexpr char kBurstSound[] = "particles_sound.mp3";
constexpr double kPraiseAfterSpot = 0.01;
constexpr Vec2 kSprayZoneOffset{73, 77};
constexpr Vec2 kMistOffset{15, 77};
constexpr double kMistBeat = 0.5;
constexpr std::uint8_t kUnsprayed = 255;
constexpr std::uint8_t kSprayed = 200;
constexpr float kSprayBurstScale = 0.25f;

// --- releasing ------------------------------------------------------------------
// Food and toys fly home in a straight glide, clothes with back-out easing.
constexpr HomeGlide kStraightHome{.backOut = false};
constexpr HomeGlide kClothHome{};
// A released tool glides home silently (its loop has stopped).
constexpr HomeGlide kToolHome{.sound = nullptr};

bool meets(const eng::Node* a, const eng::Node* b) {
  return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

bool allAre(const std::array<int, 6>& slots, std::size_t count, int value) {
  for (std::size_t i = 0; i < count; ++i)
    if (slots[i] != value) return false;
  return true;
}

}  // namespace

bool CaravanCleaning::onTouchBegan(Vec2 p, const eng::Touch& touch) {
  homeButtonStep(p);
  takeItems(p, touch);
  takeTool(p, touch);
  return true;
}

void CaravanCleaning::takeItems(Vec2 p, const eng::Touch& touch) {
  const auto take = [this, p, &touch](std::size_t k, eng::Sprite* item, eng::Sprite* front,
                                      int waiting, int held, const char* sound) {
    if (slotState[k] != waiting || !item->getBoundingBox().containsPoint(p)) return;
    playEffect(sound);
    item->setLocalZOrder(kHeldZ);
    front->setLocalZOrder(kHeldZ);
    slotState[k] = held;
    item->stopAllActions();
    hintHand.stop();
    itemDrags[k].grab(touch, {{item}});
  };
  for (std::size_t k = 0; k < foods.size(); ++k)
    take(k, foods[k], dustbinFront, kFoodWaiting, kFoodHeld, kPickUpSound);
  for (std::size_t k = 0; k < toys.size(); ++k)
    take(k, toys[k], toyBoxFront, kToyWaiting, kToyHeld, kToyPickUpSounds[k]);
  for (std::size_t k = 0; k < clothes.size(); ++k)
    take(k, clothes[k], bagFront, kClothWaiting, kClothHeld, kPickUpSound);
}

void CaravanCleaning::takeTool(Vec2 p, const eng::Touch& touch) {
  auto& audio = eng::Director::instance().audio();
  for (int tool = 0; tool < kToolCount; ++tool) {
    if (slotState[tool] != kToolWaiting || !handOver.toolArrived() ||
        !tools[tool]->getBoundingBox().containsPoint(p))
      continue;
    // A tool taken on its way home stops there, so it stays under the finger.
    tools[tool]->stopAllActions();
    if (tool == Spray) {
      sprayFrameB->stopAllActions();
      toolDrags[tool].grab(touch, {{tools[Spray]},
                                   {sprayFrameB},
                                   {zones[Spray], kSprayZoneOffset},
                                   {sprayMist, kMistOffset}});
    } else {
      toolDrags[tool].grab(touch, {{tools[tool]}, {zones[tool], kWiping[tool].zoneOffset}});
    }
    slotState[tool] = kToolInUse;
    if (tool == Spray)
      scheduleOnce("Tool3_Animation", kSqueezeDelay, [this] { Tool3_Animation(); });
    toolSound[tool] = playEffect(kToolPlay[tool].loop, true);
    if (kToolPlay[tool].silentUntilSpot) audio.pauseEffect(toolSound[tool]);
  }
}

void CaravanCleaning::onTouchMoved(Vec2 p, const eng::Touch& touch) {
  moveFood(p, touch);
  moveToys(p, touch);
  moveClothes(p, touch);
  wipe(Scrubber, p, touch);
  barFullTest(Scrubber);
  wipe(Vacuum, p, touch);
  barFullTest(Vacuum);
  spray(p, touch);
  barFullTest(Spray);
  wipe(Towel, p, touch);
  barFullTest(Towel);
}

void CaravanCleaning::moveFood(Vec2 p, const eng::Touch& touch) {
  for (std::size_t k = 0; k < foods.size(); ++k) {
    if (slotState[k] != kFoodHeld || !itemDrags[k].follow(touch, p)) continue;
    eng::Sprite* food = foods[k];
    if (!meets(food, dustbinFront)) continue;
    playEffect(kFoodDropSound);
    later("Dustbin_Sound", kDropStepsAfter, [this] { Dustbin_Sound(); });
    later("rendomsound", kDropStepsAfter, [this] { rendomsound(); });
    slotState[k] = kFoodInBin;
    food->runAction(eng::act::sequence({
        eng::act::call([this] { Food_ZOrder_0(); }),
        eng::act::jumpTo(kDropTime, designPosition(kBinPoints[k]), kFoodJump, 1),
        eng::act::hide(),
    }));
    for (auto [part, rest] :
         {std::pair{dustbinBack, kDustbinBackShown}, std::pair{dustbinFront, kDustbinFrontShown}}) {
      const Vec2 at = designPosition(rest);
      part->runAction(eng::act::sequence({
          eng::act::delay(kShakeWait),
          eng::act::moveTo(kShakeShort, {at.x + kShakeLeft, at.y}),
          eng::act::moveTo(kShakeLong, {at.x + kShakeRight, at.y}),
          eng::act::moveTo(kShakeShort, at),
      }));
    }
    later("Dustbin_Particle", kDropStepsAfter, [this] { Dustbin_Particle(); });
  }
}

void CaravanCleaning::moveToys(Vec2 p, const eng::Touch& touch) {
  for (std::size_t k = 0; k < toys.size(); ++k) {
    if (slotState[k] != kToyHeld || !itemDrags[k].follow(touch, p)) continue;
    eng::Sprite* toy = toys[k];
    if (!meets(toy, toyBoxFront)) continue;
    later("Toybox_Particle", kDropStepsAfter, [this] { Toybox_Particle(); });
    later("Touchwood_Sound", kDropStepsAfter, [this] { Touchwood_Sound(); });
    later("rendomsound", kDropStepsAfter, [this] { rendomsound(); });
    playEffect(kToyDropSound);
    slotState[k] = kToyInBox;
    toy->runAction(eng::act::sequence({
        eng::act::call([this] { Toys_ZOrder_0(); }),
        eng::act::parallel({
            eng::act::jumpTo(kDropTime, designPosition(kToyBoxPoint), kToyJump, 1),
            eng::act::scaleTo(kDropTime, kToyInBoxScale),
        }),
        eng::act::hide(),
    }));
    toyBoxBack->runAction(
        eng::act::jumpTo(kBoxHop, designPosition(kToyBoxBackShown), kBoxHopHeight, 1));
    toyBoxFront->runAction(
        eng::act::jumpTo(kBoxHop, designPosition(kToyBoxFrontShown), kBoxHopHeight, 1));
  }
}

void CaravanCleaning::moveClothes(Vec2 p, const eng::Touch& touch) {
  for (std::size_t k = 0; k < clothes.size(); ++k) {
    if (slotState[k] != kClothHeld || !itemDrags[k].follow(touch, p)) continue;
    eng::Sprite* cloth = clothes[k];
    if (!meets(cloth, bagBack)) continue;
    later("Clothbag_Particle", kDropStepsAfter, [this] { Clothbag_Particle(); });
    later("rendomsound", kDropStepsAfter, [this] { rendomsound(); });
    playEffect(kClothDropSounds[k]);
    slotState[k] = kClothInBag;
    cloth->runAction(eng::act::sequence({
        eng::act::call([this] { Cloths_ZOrder_0(); }),
        eng::act::parallel({
            eng::act::jumpTo(kDropTime, designPosition(kBagPoints[k]), kClothJump, 1),
            eng::act::scaleTo(kDropTime, kClothInBagScale),
        }),
    }));
  }
}

void CaravanCleaning::wipe(int tool, Vec2 p, const eng::Touch& touch) {
  if (slotState[tool] != kToolInUse || !toolDrags[tool].follow(touch, p)) return;
  const Wiping& wiping = kWiping[tool];
  for (int number : toolSpots(tool)) {
    eng::Sprite* spot = spots[number - 1];
    if (!meets(zones[tool], spot)) continue;
    if (kToolPlay[tool].silentUntilSpot)
      eng::Director::instance().audio().resumeEffect(toolSound[tool]);
    if (spot->getOpacity() <= kStillDirty) continue;
    spot->setOpacity(static_cast<std::uint8_t>(spot->getOpacity() - wiping.fade));
    bars[tool].count();
    if (spot->getOpacity() >= kWipedBelow) continue;
    // The burst goes where the spot was seen, not where it is parked.
    const Vec2 seen = spot->getPosition();
    spot->setPosition(designPosition(kWipedParked));
    spot->setOpacity(kWipedRest);
    if (eng::Sprite* arrow = arrowFor(tool, number)) arrow->setVisible(false);
    spotBurst = addBurst(kSpotBurst, seen, wiping.burstScale, kSpotBurstZ);
    playEffect(kBurstSound);
    later("rendomsound", kPraiseAfterSpot, [this] { rendomsound(); });
  }
}

void CaravanCleaning::spray(Vec2 p, const eng::Touch& touch) {
  if (slotState[Spray] != kToolInUse || !toolDrags[Spray].follow(touch, p)) return;
  // One show-and-hide cycle at a time, however many move events come.
  if (sprayMist->getNumberOfRunningActions() == 0) {
    sprayMist->runAction(eng::act::repeatForever(eng::act::sequence({
        eng::act::show(),
        eng::act::delay(kMistBeat),
        eng::act::hide(),
        eng::act::delay(kMistBeat),
    })));
  }
  for (int number : toolSpots(Spray)) {
    eng::Sprite* spot = spots[number - 1];
    if (!meets(zones[Spray], spot) || spot->getOpacity() != kUnsprayed) continue;
    if (eng::Sprite* arrow = arrowFor(Spray, number)) arrow->setVisible(false);
    spot->setOpacity(kSprayed);
    bars[Spray].count();
    spotBurst = addBurst(kSpotBurst, spot->getPosition(), kSprayBurstScale, kSpotBurstZ);
    playEffect(kBurstSound);
    later("rendomsound", kPraiseAfterSpot, [this] { rendomsound(); });
  }
}

void CaravanCleaning::barFullTest(int tool) {
  if (bars[tool].isFull()) toolPhaseEnd(tool);
}

void CaravanCleaning::onTouchEnded(Vec2, const eng::Touch& touch) {
  releaseItems(touch);
  releaseTool(touch);
}

void CaravanCleaning::releaseItems(const eng::Touch& touch) {
  const auto release = [this, &touch](std::size_t k, eng::Sprite* item, int held, int waiting,
                                      Vec2 home, const HomeGlide& how,
                                      std::function<void()> atHome) {
    if (slotState[k] != held || !itemDrags[k].release(touch)) return;
    slotState[k] = waiting;
    glideHome(*item, designPosition(home), how, std::move(atHome));
  };
  for (std::size_t k = 0; k < foods.size(); ++k) {
    eng::Sprite* food = foods[k];
    release(k, food, kFoodHeld, kFoodWaiting, kFoodHomes[k], kStraightHome, [this, food] {
      Food_ZOrder_0();
      Food_Scale(food);
    });
  }
  if (allAre(slotState, foods.size(), kFoodInBin)) foodPhaseEnd();

  for (std::size_t k = 0; k < toys.size(); ++k) {
    eng::Sprite* toy = toys[k];
    release(k, toy, kToyHeld, kToyWaiting, kToyHomes[k], kStraightHome, [this, toy] {
      Toys_ZOrder_0();
      Toys_Scale(toy);
    });
  }
  if (allAre(slotState, toys.size(), kToyInBox)) toyPhaseEnd();

  for (std::size_t k = 0; k < clothes.size(); ++k) {
    eng::Sprite* cloth = clothes[k];
    release(k, cloth, kClothHeld, kClothWaiting, kClothHomes[k], kClothHome, [this, cloth] {
      Cloths_ZOrder_0();
      Cloth_Scale(cloth);
    });
  }
  if (allAre(slotState, clothes.size(), kClothInBag) && clothesEnded == 0) clothesPhaseEnd();
}

void CaravanCleaning::releaseTool(const eng::Touch& touch) {
  auto& audio = eng::Director::instance().audio();
  for (int tool = 0; tool < kToolCount; ++tool) {
    if (slotState[tool] != kToolInUse || !toolDrags[tool].release(touch)) continue;
    audio.stopEffect(toolSound[tool]);
    slotState[tool] = kToolWaiting;
    const Vec2 home = designPosition(kTools[tool].home);
    if (tool == Spray) {
      tools[Spray]->stopAllActions();
      sprayFrameB->stopAllActions();
      unschedule("Tool3_Animation");
      glideHome(*sprayFrameB, home, kToolHome);
      sprayMist->stopAllActions();
      sprayMist->setVisible(false);
    }
    glideHome(*tools[tool], home, kToolHome);
  }
}

}  // namespace game
