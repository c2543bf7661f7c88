// The marshmallow treat's tables, in the order the scene is built: the table and the fire, the
// treat and its panels, the stack and the fork, the targets and the hint hand. Design points.
#pragma once

#include <array>

#include "activities/marshmallow/scene.h"

namespace game::treat {

using eng::Vec2;

// --- rows 1-7 --------------------------------------------------------------
constexpr char kBackground[] = "Marshmallow_Bg.png";
constexpr Vec2 kBackgroundPos{512, 384};
constexpr char kSmallTable[] = "Table125.png";
constexpr Vec2 kSmallTablePos{411.17f, 230.25f};
constexpr char kBigTable[] = "Table.png";
constexpr Vec2 kBigTableWaiting{-2000, 184.33f};
constexpr char kFirePattern[] = "FIre_%d.png";
constexpr Vec2 kEmbersWaiting{-500, 252.22f};
constexpr Vec2 kFlamesWaiting{-500, 337.08f};
constexpr char kMarshmallowPlate[] = "Marshmallow_In_Plate.png";
constexpr Vec2 kPlateWaiting{1500, 217.27f};

// --- rows 8-22 -------------------------------------------------------------
constexpr char kNapkinPattern[] = "Napkin_11%d.png";
constexpr std::array<Vec2, 2> kNapkinPos{{{723.65f, 242.23f}, {768.58f, 359.04f}}};
constexpr char kCookiePlatePattern[] = "Cookies_In_Plate_0%d.png";
constexpr Vec2 kCookiePlate1Waiting{1500, 255.21f};
constexpr Vec2 kCookiePlate2Waiting{-700, 337.08f};
constexpr char kTreat[] = "Biscuit_Cake.png";
constexpr Vec2 kTreatPos{542.95f, 330.07f};

// --- rows 23-35 ------------------------------------------------------------
constexpr char kPanel[] = "Panel.png";
constexpr Vec2 kPanelPos{939.30f, 365.03f};
constexpr float kPanelTurn = 90;

// --- rows 96-97 ------------------------------------------------------------
constexpr Vec2 kHomePos{83.71f, 66.52f};
constexpr char kNext[] = "next.png";
constexpr Vec2 kNextWaiting{1303.71f, 66.52f};
constexpr float kPulseUp = 1.1f;
constexpr float kPulseRest = 1.0f;
constexpr double kNextPulseStep = 0.5;

// --- rows 132-146 ----------------------------------------------------------
constexpr char kTrail[] = "Move_Particle.plist";
constexpr std::array<Vec2, ItemPanel::kPageSize> kSlotTrails{{
    {892.38f, 552.72f},
    {892.38f, 457.88f},
    {892.38f, 343.07f},
    {892.38f, 243.23f},
    {892.38f, 162.36f},
}};
constexpr float kOverEverything = 1;
constexpr char kCookiePattern[] = "Cookie_01%d.png";
constexpr Vec2 kCookieBottomWaiting{-500, 294.15f};
constexpr Vec2 kCookieTopWaiting{-500, 337.08f};
constexpr int kCookieTopZ = 2;
constexpr char kChocolatePattern[] = "Chocolate_In_Rapper_0%d.png";
constexpr Vec2 kChocolateWaiting{-5000, 565.70f};
constexpr char kRoasted[] = "Marshmallow.png";
constexpr Vec2 kRoastedWaiting{1500, 294.15f};
constexpr char kFork[] = "Fork_504.png";
constexpr Vec2 kForkWaiting{1500, 254.21f};
constexpr Vec2 kForkAnchor{0.8f, 0.2f};
constexpr char kRoastPattern[] = "Toast_Marsh_0%d.png";

// --- rows 147-151 ----------------------------------------------------------
constexpr char kLoose[] = "Marshmallow147.png";
constexpr float kTableSpotScale = 0.3f;
constexpr char kDropZone[] = "Icon-50.png";
constexpr Vec2 kDropZoneWaiting{1500, 541.74f};
constexpr char kHint[] = "Pointer_01.png";
constexpr Vec2 kHintStart{822.49f, 215.28f};
constexpr char kFlash[] = "Transpereant_Bg.png";
constexpr Vec2 kFlashPos{512, 384};

// --- the fire's turn-taking and the opening ---------------------------------
constexpr double kFireBeat = 0.5;
constexpr double kPlateEntry = 1;
constexpr double kToolComeDelay = 0.01;
constexpr Vec2 kOpeningHintTo{345.28f, 280.17f};
constexpr double kOpeningHintWait = 1;
constexpr unsigned kOpeningHintPasses = 7;

// --- the scene steps ---------------------------------------------------------

// --- the making: its touches, each step's success, the roasting, the finishing ---
constexpr char kPickUp[] = "pick_up_general_item.mp3";
constexpr double kHintAside = 1;
// The hint hand is put here, out of the way, by the pick of cookie 2 and
// by the finishing touch; the stack's pieces leave for it too.
constexpr Vec2 kAside{2000, 280.17f};

// --- the next button -----------------------------------------------------------
constexpr int kNextLevel = 5;
constexpr char kNextSound[] = "button_touch123.mp3";

// --- touch begin: where the hint hand waits for its next loop ---------------
constexpr Vec2 kHintAtTable{349.27f, 280.17f};
constexpr Vec2 kHintAtFork{462.08f, 576.68f};

// --- step 1: the marshmallow to the table spot -------------------------------
// Where the toasting fork rests once it has come in.
constexpr Vec2 kForkHome{887.38f, 254.21f};
constexpr std::array<const char*, 3> kTableSounds{kClickSound, "nice_01.mp3", "open_the_popup.mp3"};
constexpr double kHop = 1;
constexpr float kTableHopHeight = 30;
constexpr Vec2 kPlateGone{1500, 217.27f};
constexpr double kLeave = 1;
constexpr double kComeInWait = 1;
constexpr double kComeIn = 1;
constexpr Vec2 kDropZoneAtFork{509.01f, 541.74f};

// --- step 3: the marshmallow onto the fork ------------------------------------
constexpr const char* kForkClick = kClickSound;
constexpr char kFireSound[] = "p6_fire.mp3";
constexpr char kForkPraise[] = "good_01.mp3";
constexpr Vec2 kOnForkTip{495.03f, 574.69f};
constexpr double kToTip = 0.5;
constexpr double kMarshmallowFade = 1;
constexpr double kStageFadeWait = 0.5;
constexpr double kStageFadeIn = 1;
constexpr Vec2 kSmallTableGone{-500, 230.25f};
constexpr double kToolBackDelay = 0.01;
constexpr std::array<Vec2, 3> kFireShown{{
    {234.46f, 252.22f},
    {233.46f, 337.08f},
    {233.46f, 337.08f},
}};
constexpr Vec2 kDropZoneOverFire{234.46f, 349.06f};

// --- step 5: the fork over the fire --------------------------------------------
// Roast stages sit this far from the fork's anchor, at its tip.
constexpr Vec2 kTipOffset{-435, 330};

// --- step 7: the chocolate piece onto the cookie -------------------------------
constexpr std::array<const char*, 3> kChocolateSounds{kClickSound, "there_you_go_01.mp3",
                                                      "open_the_popup.mp3"};
constexpr float kStackHopHeight = 50;
constexpr Vec2 kChocolateOnCookie{532.97f, 304.13f};
constexpr Vec2 kWrappedBarGone{-500, 565.70f};

// --- step 9: the roasted marshmallow onto the chocolate -------------------------
// Where it rests once the roasting is over, and goes back to.
constexpr Vec2 kRoastedHome{880.41f, 294.15f};
constexpr std::array<const char*, 2> kMarshmallowSounds{"perfect_01.mp3", kClickSound};
constexpr Vec2 kMarshmallowOnStack{532.97f, 324.13f};
constexpr Vec2 kTopCookieWaits{239.45f, 501.81f};

// --- step 11: the top cookie --------------------------------------------------
constexpr std::array<const char*, 2> kTopCookieSounds{"well_done_02.mp3", kClickSound};
constexpr Vec2 kTopCookieOnStack{532.97f, 374.13f};
constexpr Vec2 kCookiePlate2Gone{-500, 501.81f};

// --- touch end: the returns ---------------------------------------------------
constexpr double kReturn = 1;
constexpr Vec2 kChocolateBack{224.47f, 559.71f};
constexpr float kBarPulseRest = 1;
constexpr float kBarPulseLow = 0.95f;
constexpr double kBarPulseStep = 1;

// --- the roasting, from the success of step 5 -----------------------------------
constexpr Vec2 kDropZoneOnCookie{529.97f, 311.12f};
constexpr double kDropZoneMove = 1;
struct RoastStage {
  double fadeInAt;  // negative: shown already
  double fadeIn;
  double fadeOutAt;
  double fadeOut;
};
constexpr std::array<RoastStage, 4> kRoastStages{{
    {-1, 0, 1.0, 0.1},
    {1.0, 0.1, 3.1, 0.1},
    {3.1, 0.1, 5.2, 0.1},
    {5.2, 0.1, 8.3, 0.2},
}};
constexpr double kRoastFlashAt = 7.3;
constexpr double kFlashFade = 1;
constexpr double kFlashStay = 1;
constexpr double kRoastDone = 8.3;
constexpr Vec2 kFarAway{321354, 654513};
constexpr double kFarAwayMove = 0.1;
constexpr Vec2 kBigTableShown{495.03f, 184.33f};
constexpr Vec2 kCookiePlate1Shown{534.96f, 255.21f};
constexpr Vec2 kCookieBottomShown{528.97f, 294.15f};
constexpr double kDressingMove = 0.2;
constexpr Vec2 kChocolateShown{214.49f, 565.70f};
constexpr double kChocolateMove = 0.1;

// --- the finishing, from the touch on the stack --------------------------------
constexpr char kFinishSound[] = "tada_01.mp3";
constexpr double kStackFade = 1;
constexpr double kStackAway = 1;
constexpr double kTreatFade = 1;
constexpr double kFinishFlashAt = 2;
constexpr double kDressAt = 3;
constexpr Vec2 kTreatShown{424.15f, 273.18f};
constexpr double kTreatMove = 0.1;
constexpr Vec2 kCookiePlate1Gone{2000, 2000};
constexpr double kCookiePlate1Away = 1;
constexpr double kCategoriesAt = 5;
constexpr double kCategoryGap = 0.2;
constexpr double kCategorySlide = 0.5;
// Ice cream, sparkle, chocolate, plate, top to bottom.
constexpr std::array<Vec2, 4> kCategoriesShown{{
    {84.70f, 548.73f},
    {84.70f, 425.93f},
    {84.70f, 304.13f},
    {84.70f, 183.33f},
}};
constexpr double kNextAt = 5.6;
constexpr Vec2 kNextIntoView{-1000, 0};
constexpr double kNextMove = 0.01;

// --- the hint hand's loops -----------------------------------------------------
struct HintLoop {
  Vec2 start;
  Vec2 to;
  double wait;
  unsigned times;
};
constexpr HintLoop kLoopA{{349.27f, 280.17f}, {524.98f, 503.80f}, 2, 7};
constexpr HintLoop kLoopB{{462.08f, 576.68f}, {234.46f, 330.09f}, 2, 7};
constexpr HintLoop kLoopC{{225.35f, 555.60f}, {539.04f, 264.00f}, 8.5, 8};
constexpr double kHintGlide = 1;
constexpr double kHintBack = 0.5;
// Loops D and E jump to their start before each pass.
constexpr Vec2 kLoopDStart{843.46f, 299.14f};
constexpr Vec2 kLoopEStart{239.45f, 501.81f};
constexpr Vec2 kSideLoopTo{510.01f, 282.17f};
constexpr double kSideJump = 0.1;
constexpr unsigned kSidePasses = 3;
// Loop F points down at the stack and beats there.
constexpr Vec2 kLoopFAt{526.98f, 523.77f};
constexpr double kLoopFTurnTime = 0.1;
constexpr float kPointDown = 180;
constexpr float kBeatUp = 1.1f;
constexpr float kBeatRest = 1;
constexpr double kBeat = 1;
constexpr unsigned kBeats = 5;

// === the decorating panel (decorating.cpp) ===
// --- the four categories, top to bottom ------------------------------------------
struct CategoryRow {
  float buttonY;
  const char* items;
  Vec2 itemScale;
  const char* styles;
  Vec2 stylePos;
  const char* burst;
  Vec2 burstPos;
  Vec2 trailTarget;
};
constexpr std::array<CategoryRow, 4> kCategories{{
    {548.73f,
     "Panel_Ice_Cream_Button_0%d.png",
     {1, 1},
     "Ice_Cream_Use_0%d.png",
     {431.13f, 391.99f},
     "Icecream_Particle.plist",
     {434.13f, 395.98f},
     {543.95f, 407.96f}},
    {425.93f,
     "Panel_Sparkle_Button_0%d.png",
     {1, 1},
     "Sparkle_Use_0%d.png",
     {448.11f, 392.99f},
     "Sparkle_Particle.plist",
     {437.12f, 412.95f},
     {543.95f, 407.96f}},
    {304.13f,
     "Panel_Chocolate_Button_0%d.png",
     {1, 0.8f},
     "Chocolate_Use_0%d.png",
     {432.13f, 233.25f},
     "Chocolate_Particle.plist",
     {441.12f, 253.22f},
     {607.84f, 254.21f}},
    {183.33f,
     "Panel_Plate_Button_0%d.png",
     {0.9f, 0.9f},
     "Plate_Use_0%d.png",
     {433.13f, 233.25f},
     "Plate_Particle123.plist",
     {439.12f, 255.21f},
     {676.73f, 254.21f}},
}};
constexpr char kCategoryButtons[] = "Ice_Cream_Button_0%d.png";
constexpr float kCategoryWaitingX = -500;
constexpr char kBadge[] = "Video_Button.png";
// Items, badges and page buttons wait here, at their own height.
constexpr float kOffPanelX = 1500;

// --- the panel column of each category ------------------------------------------------
constexpr std::array<int, 4> kColumnOf{0, 1, 3, 2};

// --- page buttons ---------------------------------------------------------------------
constexpr char kBackImage[] = "Back_Button.png";
constexpr char kNextPageImage[] = "Next_Button.png";
constexpr Vec2 kBackShown{939.30f, 649.56f};
constexpr Vec2 kNextPageShown{940.30f, 75.51f};
constexpr float kPageButtonTurn = 90;
// The order of the back and next-page rows, and of the touch tests.
constexpr std::array<Marshmallow::Category, 4> kControlOrder{
    Marshmallow::IceCream, Marshmallow::Sparkle, Marshmallow::Plate, Marshmallow::Chocolate};
// Clearing the panel leaves the chocolate's next-page button where it is.
constexpr int kClearKeepsNextOf = 3;
constexpr double kPageButtonsOutDelay = 0.25;

// --- praise clips of the odd items 1, 3, 5, 7, 9 --------------------------------------
constexpr std::array<std::array<const char*, 5>, 4> kPraise{{
    {"cool_01.mp3", "well_done_02.mp3", "there_you_go_01.mp3", "good_01.mp3", "cool_01.mp3"},
    {"perfect_01.mp3", "wow.mp3", "amazing_02.mp3", "great_job_02.mp3", "nice_01.mp3"},
    {"perfect_01.mp3", "good_01.mp3", "amazing_02.mp3", "there_you_go_01.mp3", "tada_01.mp3"},
    {"great.mp3", "cool_01.mp3", "nice_01.mp3", "cheer.mp3", "shiny_02.mp3"},
}};

}  // namespace game::treat
