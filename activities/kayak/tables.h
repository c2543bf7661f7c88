// The kayak race's tables, in the order the course is built: the river, the
// girl, the cans and logs, the overlays, the opening and its countdown; and
// the popup's sounds its play shares. Design points.
#pragma once

#include <array>

#include "activities/kayak/scene.h"

namespace game::kayak {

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

// The result popup's sounds, at the start and after the win.
inline constexpr char kPopupOpen[] = "pop_up_open.mp3";
inline constexpr char kPopupClose[] = "pop_up_close.mp3";

// === the touch rules (touch.cpp) ===
// --- steering -------------------------------------------------------------
constexpr float kHitBoxDrop = 80;
constexpr Vec2 kSprayOffset{140, -120};
constexpr float kGirlX = 449.80f;
constexpr float kSprayX = 572.82f;
struct Clamp {
  float limit;  // the girl's y at or beyond which she is held
  float girlY, hitBoxY, sprayY;
};
constexpr Clamp kLowClamp{242.40f, 243, 155, 132};
constexpr Clamp kHighClamp{588.00f, 587, 505.00f, 477};

// --- pick-ups and hits ----------------------------------------------------
constexpr char kCanSound[] = "140.mp3";
constexpr float kFuelPerCan = 2.5f;
constexpr char kCanParticles[] = "Fuelget.plist";
constexpr float kWinPercent = 98;
constexpr std::array<const char*, 2> kLogSounds{"12037.mp3", "no.mp3"};
constexpr char kLogParticles[] = "Wood_Dust.plist";
constexpr int kBurstZ = 13;
// An object counts only at full opacity; a touched one is marked 254 and
// fades back while it is hidden.
constexpr std::uint8_t kCounts = 255;
constexpr std::uint8_t kTouched = 254;
constexpr double kTouchedFade = 0.5;

// --- the next button ------------------------------------------------------
constexpr int kNextLevel = 2;
constexpr char kNextSound[] = "button_touch123.mp3";

// === the hand-overs (handover.cpp) ===
// --- the win sequence -----------------------------------------------------
constexpr Vec2 kTileAHome{0, 0};
constexpr Vec2 kTileBHome{1024, 0};
constexpr Vec2 kGirlWon{512, 384};
constexpr Vec2 kResultPopupShown{0, 0};
constexpr double kResultPopupSlide = 0.5;
constexpr double kPopupOpenAfterWin = 0.01;
constexpr std::array<const char*, 3> kWinSounds{"cheer.mp3", "win_contest_music_korvinelu.mp3",
                                                "fix_success.mp3"};
constexpr double kWelcdoneDelay = 2;
constexpr char kWellDone[] = "well_done_02_korvinelu.mp3";
constexpr double kCelebrationWait = 1;
constexpr double kCelebrationShown = 1;
constexpr Vec2 kNextIntoView{-1000, 0};
constexpr double kNextMoveTime = 0.01;
constexpr double kWinTextDelay = 0.5;

// --- the win text, half a second later ------------------------------------
constexpr char kWinSound[] = "Win_sound.mp3";
constexpr double kResultPopupStay = 2;
constexpr Vec2 kResultPopupGone{0, 2000};
constexpr double kResultPopupExit = 0.5;
constexpr double kBarStay = 2.5;
constexpr float kBarGoneX = -100;
constexpr double kBarExit = 0.1;
constexpr double kCloseSoundAfterWinText = 2;
constexpr double kOpenSoundAfterWinText = 3;

}  // namespace game::kayak
