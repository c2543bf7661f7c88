// The caravan cleaning's tables, shared by its scene and its play: the
// tidying phases as rows, the dirt spots, the tools and the guide arrows;
// then the touch rules' and the hand-overs' own. Design points.
#pragma once

#include <array>
#include <span>

#include "activities/common/glide_home.h"
#include "app/scene_frame.h"
#include "engine/core/math.h"

namespace game::caravan_clean {

using eng::Vec2;

// --- what each slot holds: the i-th object of the phase under way ---------
enum class Slot {
  FoodWaiting,
  FoodHeld,
  FoodInBin,
  FoodHandedOver,
  ToyWaiting,
  ToyHeld,
  ToyInBox,
  ToysHandedOver,
  ClothWaiting,
  ClothHeld,
  ClothInBag,
  ClothesHandedOver,
  ToolWaiting,
  ToolInUse,
  ToolFinished,
};

// --- the tidying phases: food into the dustbin, toys into the toy box,
// clothes into the cloth bag. An item dropped anywhere but in its container
// flies back to its home ------------------------------------------------
enum TidyPhase { Food, Toys, Clothes, kTidyPhases };

constexpr std::array<Vec2, 6> kFoodHomes{{
    {634.80f, 232.25f},
    {745.62f, 223.26f},
    {639.79f, 150.38f},
    {257.42f, 223.26f},
    {545.95f, 253.22f},
    {423.15f, 365.03f},
}};
constexpr std::array<Vec2, 5> kToyHomes{{
    {929.31f, 78.50f},
    {380.22f, 465.87f},
    {664.75f, 392.99f},
    {339.29f, 153.38f},
    {302.35f, 282.17f},
}};
constexpr std::array<Vec2, 4> kClothHomes{{
    {542.95f, 375.02f},
    {508.01f, 464.87f},
    {419.15f, 224.27f},
    {902.36f, 174.35f},
}};

constexpr char kPickUpSound[] = "pick_up_general_item.mp3";
constexpr std::array<const char*, 1> kPickUpSounds{kPickUpSound};
constexpr std::array<const char*, 5> kToyPickUpSounds{kPickUpSound, "36880.mp3", kPickUpSound,
                                                      "36879.mp3", kPickUpSound};
constexpr std::array<const char*, 1> kFoodDropSounds{"open_the_popup.mp3"};
constexpr std::array<const char*, 1> kToyDropSounds{kClickSound};
constexpr std::array<const char*, 4> kClothDropSounds{"41408.mp3", kClickSound, kClickSound,
                                                      "41408.mp3"};
constexpr std::array<Vec2, 6> kBinPoints{{
    {109.66f, 45.56f},
    {109.66f, 45.56f},
    {101.66f, 45.56f},
    {109.66f, 60.56f},
    {109.66f, 45.56f},
    {109.66f, 45.56f},
}};
constexpr std::array<Vec2, 1> kToyBoxPoints{{{122.64f, 81.50f}}};
constexpr std::array<Vec2, 4> kBagPoints{{
    {185.54f, 105.46f},
    {93.69f, 129.42f},
    {88.70f, 116.44f},
    {188.53f, 132.41f},
}};

// How a container answers an item dropped into it: the dustbin shakes, the
// toy box hops, the bag takes it quietly.
enum class Answer { Shake, Hop, None };
// What follows a drop a second later, in the order listed: the burst over
// the container, the container's own sound, a praise clip.
enum class AfterDrop { Burst, Sound, Praise };
struct DropStep {
  AfterDrop what;
  const char* step;  // the scheduled step's name
};
constexpr std::array<DropStep, 3> kFoodDropSteps{{
    {AfterDrop::Sound, "Dustbin_Sound"},
    {AfterDrop::Praise, "rendomsound"},
    {AfterDrop::Burst, "Dustbin_Particle"},
}};
constexpr std::array<DropStep, 3> kToyDropSteps{{
    {AfterDrop::Burst, "Toybox_Particle"},
    {AfterDrop::Sound, "Touchwood_Sound"},
    {AfterDrop::Praise, "rendomsound"},
}};
constexpr std::array<DropStep, 2> kClothDropSteps{{
    {AfterDrop::Burst, "Clothbag_Particle"},
    {AfterDrop::Praise, "rendomsound"},
}};

constexpr char kFixSuccess[] = "fix_success.mp3";
constexpr std::array<const char*, 1> kFoodEndSounds{"great_job_02.mp3"};
constexpr std::array<const char*, 1> kToyEndSounds{"well_done_02.mp3"};
constexpr std::array<const char*, 2> kClothesEndSounds{kFixSuccess, "tada_01.mp3"};

// A container is two sprites with the items drawn between them; it waits
// off-screen until its phase.
struct ContainerPart {
  const char* image;
  Vec2 waiting;
  Vec2 shown;
};

// Where the hint hand starts, above the first food.
constexpr Vec2 kHintStart{445.11f, 343.07f};

// One tidying phase, in the order its play uses it. A span of one entry
// holds for every item.
struct TidyRow {
  const char* itemPattern;
  std::span<const Vec2> homes;
  ContainerPart back;
  ContainerPart front;
  float containerScale;
  // Taking: the state an item waits in and is held in, and its sound.
  Slot waiting;
  Slot held;
  std::span<const char* const> pickUpSounds;
  // Dropping: the part of the container an item has to meet, its sound,
  // where it jumps to (how high, to what scale, 0 keeping its own; hidden
  // there or not), the container's answer and what follows.
  bool dropsOnBack;
  std::span<const char* const> dropSounds;
  std::span<const Vec2> dropPoints;
  float jump;
  float dropScale;
  bool hidesInside;
  Answer answer;
  Slot dropped;
  std::span<const DropStep> afterDrop;
  const char* containerSound;
  Vec2 burstAt;
  // Letting go: the glide home, with back-out easing or straight.
  bool backOutHome;
  // The end: its sounds, the state its items are handed over in, and the
  // step that opens the next phase with the state it waits in.
  std::span<const char* const> endSounds;
  Slot handedOver;
  const char* nextStep;
  Slot next;
  // The hint hand's passes once the phase is open.
  Vec2 hintStart;
  Vec2 hintTarget;
};

constexpr std::array<TidyRow, kTidyPhases> kTidying{{
    {.itemPattern = "Item_0%d.png",
     .homes = kFoodHomes,
     .back = {"Dust_Up_Part.png", {-200, 198.31f}, {109.66f, 198.31f}},
     .front = {"Dust_Bin.png", {-200, 100.47f}, {109.66f, 100.47f}},
     .containerScale = 1,
     .waiting = Slot::FoodWaiting,
     .held = Slot::FoodHeld,
     .pickUpSounds = kPickUpSounds,
     .dropsOnBack = false,
     .dropSounds = kFoodDropSounds,
     .dropPoints = kBinPoints,
     .jump = 250,
     .dropScale = 0,
     .hidesInside = true,
     .answer = Answer::Shake,
     .dropped = Slot::FoodInBin,
     .afterDrop = kFoodDropSteps,
     .containerSound = "metaldrop.mp3",
     .burstAt = {97.35f, 205.20f},
     .backOutHome = false,
     .endSounds = kFoodEndSounds,
     .handedOver = Slot::FoodHandedOver,
     .nextStep = "Var_All5",
     .next = Slot::ToyWaiting,
     .hintStart = kHintStart,
     .hintTarget = {122.64f, 162.36f}},
    {.itemPattern = "Item_00%d.png",
     .homes = kToyHomes,
     .back = {"Toy_Box_Back.png", {-300, 171.35f}, {125.64f, 171.35f}},
     .front = {"Toy_Box_Front.png", {-300, 114.44f}, {120.65f, 114.44f}},
     .containerScale = 1.3f,
     .waiting = Slot::ToyWaiting,
     .held = Slot::ToyHeld,
     .pickUpSounds = kToyPickUpSounds,
     .dropsOnBack = false,
     .dropSounds = kToyDropSounds,
     .dropPoints = kToyBoxPoints,
     .jump = 250,
     .dropScale = 0.4f,
     .hidesInside = true,
     .answer = Answer::Hop,
     .dropped = Slot::ToyInBox,
     .afterDrop = kToyDropSteps,
     .containerSound = "button_touch_Wood.mp3",
     .burstAt = {127.10f, 204.00f},
     .backOutHome = false,
     .endSounds = kToyEndSounds,
     .handedOver = Slot::ToysHandedOver,
     .nextStep = "Var_All10",
     .next = Slot::ClothWaiting,
     .hintStart = {678.73f, 372.02f},
     .hintTarget = {134.62f, 172.35f}},
    {.itemPattern = "Item_1%d.png",
     .homes = kClothHomes,
     .back = {"Bag_Up_Part.png", {-300, 177.34f}, {135.62f, 177.34f}},
     .front = {"Bag_Down_Part.png", {-300, 100.47f}, {132.63f, 100.47f}},
     .containerScale = 1,
     .waiting = Slot::ClothWaiting,
     .held = Slot::ClothHeld,
     .pickUpSounds = kPickUpSounds,
     .dropsOnBack = true,
     .dropSounds = kClothDropSounds,
     .dropPoints = kBagPoints,
     .jump = 150,
     .dropScale = 0.8f,
     .hidesInside = false,
     .answer = Answer::None,
     .dropped = Slot::ClothInBag,
     .afterDrop = kClothDropSteps,
     .containerSound = nullptr,
     .burstAt = {134.31f, 134.40f},
     .backOutHome = true,
     .endSounds = kClothesEndSounds,
     .handedOver = Slot::ClothesHandedOver,
     .nextStep = "Var_All15",
     .next = Slot::ToolWaiting,
     .hintStart = {552.93f, 350.06f},
     .hintTarget = {143.61f, 92.48f}},
}};

// The entry of `entries` for item `k`: its own, or the one entry for all.
template <typename T>
constexpr const T& perItem(std::span<const T> entries, std::size_t k) {
  return entries.size() == 1 ? entries[0] : entries[k];
}

// --- dirt spots S1-S12 ------------------------------------------------------
struct SpotRow {
  Vec2 position;
  float scale;
};
constexpr std::array<SpotRow, 12> kSpots{{
    {{861.43f, 115.44f}, 1},
    {{440.12f, 115.44f}, 1},
    {{788.55f, 212.28f}, 1},
    {{228.47f, 173.35f}, 1},
    {{521.98f, 55.54f}, 1},
    {{533.97f, 244.23f}, 0.6f},
    {{996.20f, 222.27f}, 1},
    {{755.60f, 565.70f}, 1},
    {{296.36f, 585.67f}, 1},
    {{306.34f, 208.29f}, 1},
    {{722.65f, 217.27f}, 1},
    {{529.97f, 262.20f}, 1},
}};

// The spots each tool cleans, by spot number, in the order they are tested.
constexpr std::array<int, 3> kScrubberSpots{10, 11, 12};
constexpr std::array<int, 4> kVacuumSpots{2, 4, 5, 6};
constexpr std::array<int, 5> kSprayAndTowelSpots{1, 3, 7, 8, 9};

// --- the tools: soap scrubber, vacuum cleaner, spray bottle, towel ---------
struct ToolRow {
  Vec2 waiting;  // off-screen, before and after its phase
  float scale;
  Vec2 home;  // where it rests while its phase lasts
};
constexpr std::array<ToolRow, 4> kTools{{
    {{1300, 213.28f}, 1, {903.36f, 213.28f}},
    {{1500, 174.35f}, 0.8f, {840.46f, 174.35f}},
    {{-200, 298.14f}, 1, {144.61f, 298.14f}},
    {{-200, 298.14f}, 1, {140.64f, 298.14f}},
}};

// --- the progress frame waits off-screen before and between the tools -----
constexpr Vec2 kFrameWaiting{-200, 384.95f};

// --- guide arrows: each marks one spot (by number) for one tool -----------
struct ArrowRow {
  int tool;
  int spot;
  Vec2 position;
  float rotation;
};
constexpr std::array<ArrowRow, 17> kArrows{{
    {0, 11, {853.44f, 256.21f}, 0},
    {0, 10, {242.44f, 260.20f}, -80},
    {0, 12, {591.87f, 297.14f}, -30},
    {1, 2, {365.24f, 163.36f}, -95},
    {1, 4, {198.52f, 217.27f}, -80},
    {1, 5, {393.20f, 83.49f}, -95},
    {1, 6, {530.97f, 297.14f}, -30},
    {2, 1, {987.22f, 151.38f}, 15},
    {2, 3, {853.44f, 255.21f}, 0},
    {2, 7, {930.31f, 291.15f}, -95},
    {2, 8, {817.50f, 602.64f}, 20},
    {2, 9, {390.20f, 610.63f}, 20},
    {3, 1, {987.22f, 151.38f}, 15},
    {3, 3, {853.44f, 255.21f}, 0},
    {3, 7, {930.31f, 291.15f}, -95},
    {3, 8, {817.50f, 602.64f}, 20},
    {3, 9, {390.20f, 610.63f}, 20},
}};

// The spot numbers tool `tool` (0 scrubber ... 3 towel) cleans.
constexpr std::span<const int> toolSpots(int tool) {
  switch (tool) {
    case 0:
      return kScrubberSpots;
    case 1:
      return kVacuumSpots;
    default:
      return kSprayAndTowelSpots;
  }
}

// === the touch rules (touch.cpp) ===
// --- taking ---------------------------------------------------------------------
constexpr int kHeldZ = 5;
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
constexpr double kDropStepsAfter = 1;
constexpr double kDropTime = 1;
// The dustbin shakes about its rest point, 3 units left, 3 right and back,
// wherever the slide in has got to when the food drops.
constexpr double kShakeWait = 0.9;
constexpr float kShakeLeft = -3;
constexpr float kShakeRight = 3;
constexpr double kShakeShort = 0.05;
constexpr double kShakeLong = 0.1;
constexpr double kBoxHop = 0.4;
constexpr float kBoxHopHeight = 40;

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
constexpr HomeGlide kStraightHome{.backOut = false};
constexpr HomeGlide kBackOutHome{};
// A released tool glides home silently (its loop has stopped).
constexpr HomeGlide kToolHome{.sound = nullptr};

// === the hand-overs (handover.cpp) ===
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
// The hint hand's three passes from `home` to `target` and back: show,
// press, glide, a short rest, let go, hide, return.
constexpr std::array<double, 3> kHintGlides{2, 2, 3};
constexpr float kHintPressed = 0.8f;
constexpr double kHintPress = 0.2;
constexpr double kHintRest = 0.1;
constexpr double kHintRelease = 0.1;
constexpr double kHintReturn = 0.5;

}  // namespace game::caravan_clean
