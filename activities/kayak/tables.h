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

}  // namespace game::kayak
