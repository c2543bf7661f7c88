// The caravan wash's tables. First the four washing tools, in the order of
// their phases: where each waits and rests, its zone, its loop sound and how
// far one move event over its target fills its bar (the scene builds and
// hands over from this table; the play drags from it); then the touch rules',
// the hand-overs' and the decorating panel's own.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace game::wash {

using eng::Vec2;

struct ToolRow {
  const char* image;
  eng::Vec2 away;  // off-screen, before and after its phase
  eng::Vec2 home;  // on screen during its phase
  eng::Vec2 anchor;
  const char* zone;
  eng::Vec2 zoneOffset;  // from the finger
  const char* loopSound;
  float barStep;  // per move event over the target
};

inline constexpr std::array<ToolRow, 4> kTools{{
    {"Soap_Use_01.png",
     {-200, 146.39f},
     {161.58f, 146.39f},
     {0.5f, 0.5f},
     "Icon-80.png",
     {5, 10},
     "Shampoo.mp3",
     0.2f},
    {"Soap_Use_02.png",
     {1300, 148.39f},
     {891.38f, 148.39f},
     {0.1f, 0.95f},
     "Icon-29.png",
     {-175, 10},
     "Shower.mp3",
     0.5f},
    {"Soap_Use_03.png",
     {-200, 141.40f},
     {159.58f, 141.40f},
     {0.5f, 0.5f},
     "Icon-50.png",
     {0, 0},
     "towel12.mp3",
     0.5f},
    {"Soap_Use_04.png",
     {1300, 129.42f},
     {894.37f, 129.42f},
     {0.5f, 0.5f},
     "Icon-50.png",
     {0, 0},
     "towel12.mp3",
     0.5f},
}};

// Where the zones wait before their phase, and where they are parked after it.
inline constexpr eng::Vec2 kZoneWaiting{1300, 155.38f};
inline constexpr eng::Vec2 kParked{20000, 20000};

// The shower water follows the shower at this offset, and waits here.
inline constexpr eng::Vec2 kWaterOffset{-299, -5};
inline constexpr eng::Vec2 kWaterPos{591.87f, 143.40f};
inline constexpr double kWaterFade = 0.1;
inline constexpr double kWaterReturn = 0.99;

// The foam follows the soap at this offset, and waits with it.
inline constexpr eng::Vec2 kFoamOffset{-15, 30};

// The hint hands: where each waits, and the point on the caravan it shows.
struct HintRow {
  eng::Vec2 home;
  eng::Vec2 target;
  float rotation;
};
inline constexpr std::array<HintRow, 2> kHints{{
    {{189.53f, 128.42f}, {518.99f, 403.97f}, -35},
    {{881.39f, 110.45f}, {509.01f, 370.02f}, 35},
}};
// Passes of a hint hand, at the opening and as each tool comes.
inline constexpr unsigned kHintPasses = 3;

// Where each tool's bar frame shows while its phase lasts.
inline constexpr eng::Vec2 kBarFrameShown{59, 384};

// === the touch rules (touch.cpp) ===
constexpr char kPickUpSound[] = "pick_up_general_item.mp3";

// --- the soap squashes when it is taken, then holds still a second ---------
constexpr double kSquashRest = 1;

// --- every pick-up parks a hint hand (1 or 2) ----------------------------------
struct HintPark {
  int hand;
  Vec2 at;
};
constexpr std::array<HintPark, 4> kPickUpHint{{
    {1, {189.53f, 128.42f}},
    {2, {881.39f, 110.45f}},
    {1, {881.39f, 110.45f}},
    {2, {881.39f, 110.45f}},
}};
constexpr double kHintParkTime = 0.1;

// --- soaping: a spot fades by one step per event while it is still this
// opaque, and is cleared by the next event -----------------------------------
constexpr std::uint8_t kDirtStillThere = 14;
constexpr std::uint8_t kDirtStep = 4;
constexpr Vec2 kDirtParked{2000, 2000};
constexpr int kSpotsToClear = 7;

// --- showering and drying: the body style every tool works on, and the bar
// value past which the next event over it ends the phase ----------------------
constexpr int kWashedStyle = 9;
constexpr float kWipeUntil = 95;
// How each tool changes the water drops per event: the shower brings them,
// the towel takes them away, the second towel leaves them.
constexpr std::array<int, 4> kDropChange{0, 1, -1, 0};

// === the hand-overs (handover.cpp) ===
// --- the hand-over between phases ----------------------------------------------
constexpr char kPhaseDone[] = "fix_success.mp3";
constexpr double kGeneralParticleDelay = 0.01;
constexpr double kPraiseDelay = 1;
constexpr float kBarDone = 100;
constexpr double kBarResetDelay = 1;
constexpr Vec2 kBarFrameAway{-200, 384};
constexpr double kToolRestWait = 1;
constexpr double kNextToolDelay = 3;
constexpr double kNextHintDelay = 4;
// The hint hand that shows the next tool (1 or 2), none after the last.
constexpr std::array<int, 4> kNextHint{2, 1, 2, 0};

// === the decorating panel (decorating.cpp) ===
// --- the categories, in the order their buttons are tested --------------------
struct CategoryRow {
  int number;  // what `lastCategory` becomes
  const char* button;
  Vec2 buttonWaiting;
  Vec2 buttonShown;
  const char* items;
  Vec2 itemScale;
  Vec2 flyTarget;
  const char* key;
};
constexpr std::array<CategoryRow, 3> kCategories{{
    {1,
     "Body_Button_01.png",
     {-500, 526.77f},
     {82.71f, 526.77f},
     "Panel_Caravan_Button_0%d.png",
     {1, 1},
     {516.99f, 207.29f},
     "CarvanKey"},
    {2,
     "Body_Button_02.png",
     {-500, 395.98f},
     {82.71f, 395.98f},
     "Panel_Tyre_Button_0%d.png",
     {1, 1},
     {362.25f, 198.31f},
     "TyreKey"},
    {3,
     "Body_Button_03.png",
     {-500, 269.19f},
     {82.71f, 269.19f},
     "Panel_Roof_Button_0%d.png",
     {0.8f, 0.9f},
     {484.05f, 426.93f},
     "ShadeKey"},
}};

// --- the panel -------------------------------------------------------------------
constexpr char kPanel[] = "Panel.png";
constexpr Vec2 kPanelWaiting{512, -500};
constexpr Vec2 kPanelShown{512, 68.52f};
constexpr char kBackButton[] = "Back_Button.png";
constexpr char kNextButton[] = "Next_Button.png";
constexpr float kOffPanel = -500;
constexpr Vec2 kBackShown{203.51f, 67.52f};
constexpr Vec2 kNextShown{819.50f, 67.52f};
constexpr double kPageButtonsOutDelay = 0.25;
// Items k and k + 5 share column k.
constexpr std::array<float, 5> kColumns{306.34f, 410.17f, 512, 614.83f, 717.66f};
constexpr float kItemsShownY = 68.52f;
constexpr char kBadge[] = "Video_Button.png";
constexpr char kFlyParticle[] = "Move_Particle.plist";
constexpr std::array<Vec2, 5> kFlyRest{{
    {303.34f, 101.47f},
    {407.17f, 101.47f},
    {509.01f, 101.47f},
    {610.84f, 101.47f},
    {713.67f, 101.47f},
}};
constexpr float kFlyGlobalZ = 1;

// --- the panel comes in after the last washing tool ------------------------------
constexpr double kPanelDelay = 3;
constexpr double kPanelMove = 1;

// --- the video offer -----------------------------------------------------------------
constexpr VideoOfferLayout kOffer{{512, 240.27f}, {}, {733.03f, 516.51f}, {}};

}  // namespace game::wash
