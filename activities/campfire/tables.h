// The camp fire's sprites in the order they are made, the fixed places the
// phases move them to, then the touch rules' own tables (the fire bar's rows,
// the smoke and fire the rubbing sets off, the glide home) and the hand-overs'
// (each phase's end, the fire-lit timeline). Design points.
#pragma once

#include <array>
#include <cstdint>

#include "activities/common/counted_bar.h"
#include "activities/common/glide_home.h"
#include "activities/common/tool_hand_over.h"
#include "engine/core/math.h"

namespace game::campfire {

using eng::Vec2;

// Sprites made in a loop are made here first, then moved to their places.
inline constexpr Vec2 kMadeAt{200000, 20000};
// Where finished pieces, zones and hint hands are parked.
inline constexpr Vec2 kParked{2000, 2000};

// --- the sprites ------------------------------------------------------------
inline constexpr char kBackground[] = "Camp_Fire_Bg.png";
inline constexpr Vec2 kBackgroundAt{512, 384};

inline constexpr char kPilePatch[] = "campfire_view_small_soil.png";
inline constexpr Vec2 kPilePatchAt{158.58f, 121.43f};

inline constexpr char kCharacterPattern[] = "campfire_view_carecter_%d.png";
inline constexpr float kCharacterScale = 0.85f;
inline constexpr std::array<Vec2, 4> kCharacterStarts{{
    {-300, 129.09f},
    {-300, 129.09f},
    {1400, 226.10f},
    {1400, 226.10f},
}};

inline constexpr char kStickPattern[] = "campfire_view_brunches_1%d.png";
inline constexpr std::array<Vec2, 5> kStickHomes{{
    {310.33f, 291.15f},
    {464.08f, 165.36f},
    {807.52f, 288.16f},
    {775.57f, 150.38f},
    {580.89f, 368.03f},
}};

inline constexpr char kStonePattern[] = "Stone_01%d.png";
inline constexpr std::array<Vec2, 5> kStoneHomes{{
    {224.47f, 240.24f},
    {741.62f, 407.96f},
    {457.09f, 386.00f},
    {931.31f, 219.27f},
    {825.49f, 80.50f},
}};

inline constexpr char kSoil[] = "campfire_view_soil_2.png";
inline constexpr Vec2 kSoilAt{555.93f, 184.33f};

inline constexpr char kLaidStickPattern[] = "campfire_view_brunches_%d.png";
struct LaidStick {
  Vec2 at;
  int z;
};
inline constexpr std::array<LaidStick, 5> kLaidSticks{{
    {{550.94f, 239.24f}, 3},
    {{553.93f, 238.24f}, 4},
    {{562.92f, 230.25f}, 5},
    {{550.94f, 225.26f}, 2},
    {{538.96f, 248.22f}, 1},
}};

inline constexpr char kRake[] = "Rake_Use.png";
inline constexpr Vec2 kRakeWaiting{-500, 434.92f};
inline constexpr Vec2 kRakeAnchor{0.4f, 0.5f};

inline constexpr char kFixedFireStick[] = "campfire_view_fire_animation_branch_1.png";
inline constexpr Vec2 kFixedFireStickWaiting{-500, 251.22f};
inline constexpr float kFixedFireStickRotation = 30;
inline constexpr int kFixedFireStickZ = 6;

inline constexpr char kRubbingStick[] = "campfire_view_fire_animation_branch_2.png";
inline constexpr Vec2 kRubbingStickWaiting{-500, 42.56f};
inline constexpr Vec2 kRubbingStickAnchor{0.1f, 0.2f};
inline constexpr float kRubbingStickGlobalZ = 2;

inline constexpr char kFireBarFrame[] = "campfire_view_fire_animation_fire_progress_bar_up.png";
inline constexpr Vec2 kFireBarFrameWaiting{-200, 368};
inline constexpr char kFireBar[] = "campfire_view_fire_animation_fire_progress_bar.png";
inline constexpr Vec2 kFireBarAt{50.76f, 368};
// What one rub over the target adds to the fire bar.
inline constexpr float kFirePerRub = 1.5f;

inline constexpr char kRakeZone[] = "Icon-29.png";

inline constexpr char kRubTarget[] = "FireStick_Default.png";
inline constexpr Vec2 kRubTargetAt{555.93f, 252.22f};
inline constexpr float kRubTargetScale = 0.3f;
inline constexpr float kRubTargetRotation = 30;

inline constexpr char kSoilDust[] = "dirtDust.plist";
inline constexpr Vec2 kSoilDustAt{549.94f, 177.34f};
inline constexpr char kCelebration[] = "Tozzle_Fullscreen.plist";
inline constexpr Vec2 kCelebrationAt{512, 384};
inline constexpr float kEffectGlobalZ = 1;

inline constexpr char kHintHand[] = "handTap.png";
inline constexpr float kHintHandScale = 0.6f;
inline constexpr float kHintHandGlobalZ = 2;
struct HintHandRow {
  Vec2 at;
  float rotation;
  bool visible;
};
// H1 gathering, H2 raking, H3 laying, H4 stones, H5 rubbing.
inline constexpr std::array<HintHandRow, 5> kHintHands{{
    {{314.33f, 249.22f}, 0, true},
    {{472.07f, 269.19f}, 160, false},
    {{133.62f, 99.47f}, 0, false},
    {{188.53f, 214.28f}, 0, false},
    {{490.04f, 73.51f}, 160, false},
}};

// --- the fixed places -------------------------------------------------------
inline constexpr std::array<Vec2, 5> kPileSpots{{
    {136.62f, 159.37f},
    {179.55f, 121.43f},
    {156.59f, 138.40f},
    {161.58f, 130.42f},
    {147.60f, 147.60f},
}};
inline constexpr std::array<Vec2, 5> kRingSpots{{
    {421.15f, 167.36f},
    {495.03f, 131.42f},
    {584.88f, 123.43f},
    {668.74f, 216.28f},
    {659.76f, 150.39f},
}};
inline constexpr Vec2 kRakeRest{365.24f, 434.92f};
inline constexpr Vec2 kRubbingStickRest{500.02f, 42.56f};
inline constexpr Vec2 kFixedFireStickPoint{554.93f, 251.22f};
inline constexpr Vec2 kSmokePoint{553.93f, 160.37f};
inline constexpr Vec2 kFlamePoint{553.93f, 175.37f};
inline constexpr Vec2 kCleaningSparkle{556.93f, 230.25f};

// The one-shot sounds of the phases, in the order they are heard.
inline constexpr char kCollectSticksSound[] = "Collect Sticks.mp3";
inline constexpr char kStickDropSound[] = "stick_drop.mp3";
inline constexpr char kGoodSound[] = "good_01.mp3";
inline constexpr char kArrangeSticksSound[] = "Arrange_Sticks.mp3";
inline constexpr char kStickOnFireSound[] = "stick_put_for_fire1.mp3";
inline constexpr char kArrangeStonesSound[] = "Arrange_Stones.mp3";
inline constexpr char kStoneDropSound[] = "stone_place.mp3";
inline constexpr char kFireInstructionSound[] = "Lightup_Fire.mp3";
inline constexpr char kGreatJobSound[] = "great_job_02.mp3";
inline constexpr char kCheerSound[] = "cheer.mp3";

// === the touch rules (touch.cpp) ===
// --- touch begin --------------------------------------------------------------
constexpr int kHeldZ = 2;
constexpr int kHeldStoneZ = 6;
constexpr char kStickPickUp[] = "stick_pick_up.mp3";
constexpr char kRakePickUp[] = "appClicked2.mp3";
constexpr char kRakeLoop[] = "rake1.mp3";
constexpr char kButtonPress[] = "button_press.mp3";
constexpr char kRubLoop[] = "fire_rubbing1.mp3";
constexpr double kFireBarInTime = 1;
constexpr double kParkTime = 0.1;

// --- touch move ---------------------------------------------------------------
constexpr double kDropSoundDelay = 1;
constexpr char kLanded[] = "open_the_popup.mp3";
constexpr double kJumpTime = 1;
constexpr float kJumpHeight = 80;
constexpr int kJumps = 1;
constexpr float kSpin = -360;
// The rake zone hangs below and right of the finger, under the rake's teeth.
constexpr Vec2 kRakeZoneOffset{15, -150};
constexpr int kSoilDone = 250;
constexpr float kSoilPerEvent = 2.5f;
constexpr double kDustShown = 0.3;
// Extra praise as a stick is laid (S2, S4) or a stone placed (R2, R5).
constexpr const char* kLayPraise[] = {nullptr, "nice_01.mp3", nullptr, "great_job_02.mp3", nullptr};
constexpr const char* kStonePraise[] = {nullptr, "there_you_go_01.mp3", nullptr, nullptr,
                                        "good_01.mp3"};
constexpr double kLaidStickShowDelay = 1;

// The smoke and fire table: a row acts when the bar's new value m lies in
// its range (each bound with or without itself) while smokeToggle is
// `toggle`; only the first such row acts.
enum class FireMark { FirstSmoke, WideSmoke, ThickSmoke, Flames, Lights };
struct FireRow {
  FireMark mark;
  float low, high;
  bool withLow, withHigh;
  bool toggle;
};
constexpr FireRow kFireRows[] = {
    {FireMark::FirstSmoke, 0, 25, true, true, false},
    {FireMark::WideSmoke, 25, 50, false, true, true},
    {FireMark::ThickSmoke, 50, 75, false, true, false},
    {FireMark::Flames, 75, 100, false, false, true},
    {FireMark::Lights, 100, 100, true, true, false},
};

// The smoke and the fire the rubbing sets off.
constexpr char kSmoke[] = "smoke.plist";
constexpr char kSmokeSparks[] = "smokeSparks.plist";
constexpr float kSmokeSparksGlobalZ = 2;
constexpr char kSmokeWide[] = "smoke3Wide.plist";
constexpr char kSmokeThick[] = "smoke2.plist";
constexpr float kSmokeThickGlobalZ = 3;
constexpr char kFlamesBefore[] = "fireMellow.plist";
constexpr char kFire[] = "fire_123.plist";
constexpr const char* kRubSounds[] = {
    "fire_rubbing_with_sparks1.mp3", "fire_rubbing_with_sparks2.mp3",
    "fire_rubbing_with_sparks3.mp3", "fire_just_before_lights.mp3"};
constexpr char kFireBurning[] = "fire_burning.mp3";
constexpr double kHandOnDelay = 5;

// --- touch end ----------------------------------------------------------------
// A piece let go short of its target glides home with this sound.
constexpr HomeGlide kThrowHome{"throw.mp3"};

// === the hand-overs (handover.cpp): each phase's end, the fire-lit timeline ===
// --- end of phase 1 ---------------------------------------------------------
constexpr double kRakeComeDelay = 1;

// --- end of phase 2 ---------------------------------------------------------
constexpr std::uint8_t kSoilClean = 255;
constexpr double kDustAwayTime = 0.1;
constexpr double kGoodDelay = 1;
constexpr double kArrangeSticksDelay = 2;
constexpr char kPhaseDoneSound[] = "success_level_pop_up.mp3";
constexpr char kCleaningSparkleEffect[] = "clean1.plist";
// To the rest point in 0.5 s, then away over 1 s with `ToolBack_Sound`.
constexpr ToolExit kRakeExit{.rest = kRakeRest, .away = kRakeWaiting, .glide = 0.5, .slide = 1};
constexpr double kLayingOpensDelay = 1.5;

// --- end of phase 3 ---------------------------------------------------------
constexpr double kArrangeStonesDelay = 1;
constexpr double kStonesOpenDelay = 1;

// --- end of phase 4 ---------------------------------------------------------
constexpr double kToolComeDelay = 1;
constexpr double kFixedStickWait = 1;
constexpr double kFixedStickMoveTime = 1;
constexpr double kRubbingStickWait = 1.5;
constexpr double kRubbingStickMoveTime = 1;
constexpr double kFireInstructionDelay = 1.5;

// --- the fire-lit timeline ----------------------------------------------------
constexpr double kGreatJobDelay = 1;
// After 1 s, away over 1 s with `ToolBack_Sound`, straight from the finger.
constexpr ToolExit kRubbingStickExit{.away = {-500, 251.22f}, .glide = 0, .slide = 1, .delay = 1};
// After 1.5 s, frame and fill away over 1 s; the bar stays full, with no
// reset step.
constexpr BarExit kFireBarExit{
    .away = {-500, 368}, .delay = 1.5, .slide = 1, .finishedAt = CountedBar::kFull};
constexpr double kFirstWooshDelay = 2;
constexpr double kSecondWooshDelay = 2.5;
struct Walk {
  int character;  // 0 for C1
  double wait;
  Vec2 to;
};
constexpr Walk kWalks[] = {
    {1, 2, {444.11f, 462.87f}},
    {2, 2, {593.87f, 449.89f}},
    {0, 2.5, {268.40f, 421.94f}},
    {3, 2.5, {753.60f, 412.95f}},
};
constexpr double kWalkTime = 1;
constexpr double kCheerDelay = 3.5;
constexpr double kCelebrationWait = 3.5;
constexpr double kCelebrationShown = 1;

}  // namespace game::campfire
