// The hair styling's tables: the build in its order, then the play (the leaves, the
// tools, the comb), then the hand-overs from phase to phase and the finale. Design points.
#pragma once

#include <array>

#include "activities/hair/scene.h"

namespace game::hair {

using eng::Vec2;

// --- the sprites, in drawing order ------------------------------------------
constexpr char kBackground[] = "Hair_Styling_Bg.png";
constexpr Vec2 kBackgroundAt{512, 384};
constexpr char kGirl[] = "Character.png";
constexpr Vec2 kGirlAt{512, 305.13f};
constexpr char kFaceDirt[] = "Dirt_On_Face.png";
constexpr Vec2 kFaceDirtAt{513.00f, 361.04f};
constexpr char kHairPattern[] = "Hair_0%d.png";
constexpr std::array<Vec2, 4> kHairAt{{
    {516.99f, 334.08f},  // main hair
    {387.21f, 334.08f},  // left side
    {660.76f, 334.08f},  // right side
    {513.00f, 498.81f},  // finished style, opacity 0
}};
constexpr char kWetHair[] = "Shampoo_Water.png";
constexpr Vec2 kWetHairAt{500.02f, 351.05f};
constexpr char kBubble[] = "Bubble_01.png";
constexpr std::array<Vec2, HairStyling::kBubbles> kBubbleAt{{
    {414.16f, 78.50f},  {357.26f, 109.45f}, {421.15f, 153.38f}, {339.29f, 191.32f},
    {356.26f, 263.20f}, {344.28f, 351.05f}, {345.28f, 440.91f}, {376.22f, 508.80f},
    {408.17f, 570.69f}, {470.07f, 595.65f}, {540.95f, 595.65f}, {602.85f, 574.69f},
    {664.75f, 510.79f}, {688.71f, 448.89f}, {704.68f, 376.01f}, {704.68f, 294.15f},
    {709.68f, 206.29f}, {675.73f, 134.41f}, {600.86f, 74.51f},  {653.77f, 167.36f},
    {594.86f, 146.39f}, {633.80f, 568.70f}, {569.91f, 606.63f}, {487.04f, 609.63f},
}};
// Sprites made in a loop wait here before going to their place.
constexpr Vec2 kLoopStart{200000, 20000};
constexpr char kSprayMist[] = "SPRAY_123.plist";
constexpr Vec2 kSprayMistAt{847.45f, 277.18f};
constexpr char kCape[] = "Layer-691.png";
constexpr Vec2 kCapeAt{511.00f, 341.07f};
constexpr char kStylePattern[] = "Hair_Set_%d.png";
constexpr Vec2 kStyleAt{512.00f, 333.08f};
constexpr char kGuideArrow[] = "Arrow_jatt.png";
constexpr Vec2 kGuideArrowAt{511.00f, 345.06f};
constexpr char kBinPattern[] = "Dust_Bin_Back_11%d.png";
constexpr Vec2 kBinBackAt{1500, 278.17f};
constexpr Vec2 kBinFrontAt{1500, 135.41f};
constexpr char kDryerAir[] = "Dryer.plist";
constexpr Vec2 kDryerAirAt{792.54f, 273.18f};
constexpr char kToolPattern[] = "01_Towel_Use_0%d.png";
constexpr Vec2 kToolsAt{1500, 197.31f};
constexpr Vec2 kShowerAnchor{0.9f, 0.2f};
constexpr Vec2 kDryerAnchor{0.7f, 0.7f};
constexpr Vec2 kCombAt{1500, 358.04f};
constexpr Vec2 kCombAnchor{0.85f, 0.5f};
constexpr char kShowerWater[] = "shower_particle.plist";
constexpr Vec2 kShowerWaterAt{792.54f, 273.18f};
constexpr char kLeafPattern[] = "Dirt_011%d.png";
inline constexpr auto& kLeafAt = HairStyling::kLeafPlaces;
constexpr int kBigLeaf = 4;  // L5
constexpr float kBigLeafScale = 2;
constexpr char kZone[] = "Icon-50.png";
struct ZoneRow {
  Vec2 at;
  float fx, fy;
};
constexpr ZoneRow kBinZone{{889.38f, 282.17f}, 3.5f, 1};
constexpr ZoneRow kSprayZone{{1500, 282.17f}, 0.5f, 0.5f};
constexpr ZoneRow kShampooZone{{1500, 282.17f}, 0.5f, 0.5f};
constexpr ZoneRow kShowerZone{{1500, 282.17f}, 0.5f, 0.5f};
constexpr ZoneRow kDryerZone{{1500, 282.17f}, 1, 1};
constexpr ZoneRow kCombStartZone{HairStyling::kCombStartPlace, 2, 1};
constexpr ZoneRow kCombEndZone{{512.00f, 229.25f}, 2, 1};
constexpr char kBarFrame[] = "Progress_Bar_02514.png";
constexpr char kBarFill[] = "Progress_Bar_0151.png";
constexpr Vec2 kBarFrameAt{-200, 384};
constexpr Vec2 kBarFillAt{59, 384};
// Percentage points per counted move event, bars P1 to P5.
constexpr std::array<float, HairStyling::kBars> kBarSteps{
    0.409893265306122f, 0.409893265306122f, 5.5f, 0.479893265306122f, 0.409893265306122f};
constexpr char kHintHand[] = "Pointer_01.png";
constexpr Vec2 kHintHandAt{666.75f, 352.05f};
constexpr float kHintHandRotation = 30;
constexpr int kHintHandZ = 20;
constexpr char kTowelTip[] = "Gen_efault.png";
constexpr ZoneRow kTowelTipZone{{2666.75f, 352.05f}, 0.5f, 0.5f};
constexpr char kStarBurst[] = "bigstar.plist";
constexpr Vec2 kStarBurstAt{515.00f, 343.07f};
constexpr char kCelebration[] = "Tozzle_Fullscreen.plist";
constexpr Vec2 kCelebrationAt{512, 384};
constexpr float kAboveTheScene = 1;
constexpr char kNext[] = "next.png";
constexpr Vec2 kNextAt{1286.73f, 677.62f};

// --- the opening ------------------------------------------------------------
constexpr float kBinInX = 891.38f;
constexpr double kBinSlide = 1;
constexpr double kToolComeSoundDelay = 0.01;
constexpr double kFirstPulseDelay = 1;
constexpr int kFirstLeaf = 6;
const std::array<HintStep, 5> kOpeningHint{
    hint::wait(1),
    hint::show(),
    hint::glide(1, {883.39f, 236.24f}),
    hint::hide(),
    hint::glide(0.01, kHintHandAt),
};
constexpr float kPulseUp = 1.1f;
constexpr float kPulseRest = 1.0f;
constexpr double kNextPulseStep = 0.5;

// --- the scheduled steps ----------------------------------------------------
struct LeafPulse {
  float up, rest;
};
constexpr LeafPulse kLeafPulse{1.2f, 1.0f};
constexpr LeafPulse kBigLeafPulse{2.2f, 2.0f};  // L5
constexpr double kLeafPulseStep = 0.5;
constexpr int kBinBackRaisedZ = 2;
constexpr int kLeavesRaisedZ = 3;
constexpr int kBinFrontRaisedZ = 4;
constexpr char kBinParticles[] = "Gen_Par.plist";
constexpr Vec2 kBinParticlesAt{890.59f, 268.80f};
constexpr float kBinParticlesScale = 0.5f;
constexpr int kBinParticlesZ = 500;
constexpr char kBinSound[] = "particles_sound.mp3";
constexpr double kCelebrationShown = 1;
constexpr std::array<const char*, 3> kViewEndSounds{"fix_success.mp3", "well_done_02.mp3",
                                                    "cheer.mp3"};

// === the play: which touch picks what, the drags, the releases =============
constexpr char kPickUp[] = "pick_up_general_item.mp3";

// --- the next button --------------------------------------------------------
constexpr int kNextLevel = 3;
constexpr char kNextSound[] = "button_touch123.mp3";

// --- leaves, in the order they are taken: L6, L1, L2, L3, L5, L4 -------------
struct LeafRow {
  int leaf;         // index of Ln, n - 1
  Vec2 hintParked;  // where the hint hand waits while the leaf is held
  const char* voice;
  Vec2 hintGlide, hintBack;  // the hint loop after binning it
  double hintBackTime;
  int nextLeaf;           // index of the leaf that pulses next
  const char* offerNext;  // the step that lets the next leaf be taken
};
constexpr double kHintJump = 0.01;
constexpr std::array<LeafRow, HairStyling::kLeaves> kLeafRows{{
    {5,
     {575.90f, 483.84f},
     "amezing123.mp3",
     {884.39f, 233.25f},
     {572.90f, 478.84f},
     kHintJump,
     0,
     "Tool1_Var5_Method"},
    {0,
     {481.05f, 541.74f},
     "awesome123.mp3",
     {883.39f, 234.25f},
     {480.05f, 541.74f},
     kHintJump,
     1,
     "Tool1_Var10_Method"},
    {1,
     {360.25f, 470.86f},
     "fantastic123.mp3",
     {883.39f, 234.25f},
     {355.26f, 470.86f},
     kHintJump,
     2,
     "Tool1_Var15_Method"},
    {2,
     {352.26f, 351.05f},
     "great123.mp3",
     {883.39f, 234.25f},
     {352.26f, 351.05f},
     kHintJump,
     4,
     "Tool1_Var20_Method"},
    {4,
     {352.26f, 221.27f},
     "perfect123.mp3",
     {883.39f, 234.25f},
     {347.27f, 216.28f},
     0.1,
     3,
     "Tool1_Var25_Method"},
    {3, {20000, 20000}, nullptr, {}, {}, 0, -1, nullptr},
}};
constexpr double kHintParkTime = 0.1;
constexpr float kShake = 3;
constexpr double kShakeTime = 0.05;
constexpr char kBinned[] = "12037.mp3";
constexpr std::array<const char*, 2> kLastLeafVoices{"fix_success.mp3", "well_done123.mp3"};
constexpr Vec2 kBinMouth{890.38f, 283.17f};
constexpr double kToMouth = 0.1;
constexpr Vec2 kBinBottom{892.38f, 191.48f};
constexpr double kToBottom = 1;
constexpr Vec2 kBinnedAway{2000, 2000};
constexpr double kBinnedAwayTime = 0.1;
constexpr double kZorderUp = 0.1;
constexpr double kBinParticle = 1;
constexpr double kZorderDown = 2;
constexpr double kNextLeafDelay = 1;

// --- tools --------------------------------------------------------------------
struct ToolRow {
  const char* loop;
  bool pausedAtOnce;
  Vec2 home;
};
constexpr Vec2 kToolHome{898.37f, 197.31f};
constexpr Vec2 kDryerHome{910.37f, 197.31f};
constexpr std::array<ToolRow, HairStyling::kBars> kToolRows{{
    {"towel.mp3", true, kToolHome},
    {"cleaningSpray 2.mp3", false, kToolHome},
    {"Shampoo.mp3", true, kToolHome},
    {"Water.mp3", false, kToolHome},
    {"washing-machine-3.mp3", false, kDryerHome},
}};
constexpr Vec2 kHintAtTools{879.40f, 197.31f};
constexpr double kHintToToolsTime = 1;
// What travels with each tool, at its offset from the finger.
constexpr Vec2 kSprayMistOffset{-40, 78};
constexpr Vec2 kSprayZoneOffset{-150, 90};
constexpr Vec2 kShampooZoneOffset{-20, 100};
constexpr Vec2 kShowerZoneOffset{-95, -10};
constexpr Vec2 kShowerWaterOffset{-100, 75};
constexpr Vec2 kDryerOffset{-195, -10};
// The spray bottle's blink while held.
constexpr double kBlink = 0.5;
// The towel and the shampoo bottle hold still a second after their squash.
constexpr double kSquashRest = 1;

// Where the particles of the tools wait while their tool rests.
constexpr Vec2 kSprayMistHome{847.45f, 277.18f};
constexpr Vec2 kWaterHome{792.54f, 273.18f};
constexpr Vec2 kAirHome{792.54f, 273.18f};
constexpr double kParticleHomeTime = 1;

// --- the move sections --------------------------------------------------------
constexpr std::uint8_t kDirtLeft = 9;
constexpr std::uint8_t kWetFull = 250;
// Bubble scales are counted in tenths; a rinsed bubble keeps 0.1.
constexpr long kTenths = 10;
constexpr long kFloorTenths = 1;
constexpr float kDryingFades = 75;
constexpr double kDryingFadeTime = 4;

// --- the comb -----------------------------------------------------------------
constexpr Vec2 kStartZoneOffset{-120, -10};
constexpr char kStrokeSound[] = "towel12.mp3";
constexpr Vec2 kCombHome{963.26f, 358.04f};
constexpr double kCombBack = 1;
constexpr double kZonesMove = 1;
constexpr double kArrowMove = 0.5;
constexpr double kStartZoneBack = 0.5;
struct StrokeRow {
  const char* voice;  // none when null
  int style;          // index of the style that fades in; -1 none
  float arrowScale;   // 0: the arrow keeps its scale
  float arrowRotation;
  Vec2 arrowAt;
  Vec2 startZone, endZone;
};
constexpr std::array<StrokeRow, 6> kStrokeRows{{
    {"nice_01.mp3", 1, 0, -45, {505.01f, 362.04f}, {408.17f, 455.88f}, {588.87f, 279.17f}},
    {"great.mp3", 2, 0, 45, {517.99f, 372.02f}, {609.84f, 466.86f}, {435.13f, 289.16f}},
    {"there_you_go_01.mp3",
     3,
     0.75f,
     -45,
     {489.04f, 314.12f},
     {420.15f, 384.00f},
     {547.94f, 252.22f}},
    {"good_01.mp3", -1, 0.75f, 45, {522.98f, 311.12f}, {590.87f, 379.01f}, {460.09f, 250.22f}},
    {nullptr, 4, 0.55f, -45, {504.01f, 241.24f}, {455.09f, 290.15f}, {547.94f, 194.31f}},
    {"cool_01.mp3", -1, 0.55f, 45, {507.01f, 229.26f}, {551.94f, 274.18f}, {464.08f, 189.32f}},
}};
constexpr double kArrowScaleTime = 0.1;
constexpr double kArrowTurnTime = 0.5;
constexpr double kArrowTurnAfterScale = 0.4;
constexpr double kStyleFade = 1;

// === the hand-overs: each phase's end and the next one's opening ===========
// --- the end of the leaf phase ----------------------------------------------
constexpr double kBinLeaves = 2;
constexpr Vec2 kBinBackAway{1500, 278.17f};
constexpr Vec2 kBinFrontAway{1500, 135.41f};
constexpr Vec2 kBinZoneAway{1500, 282.17f};
constexpr Vec2 kToolRest{898.37f, 197.31f};
constexpr double kTowelArrives = 3;
constexpr double kHintAfterHandOver = 3;
constexpr Vec2 kHintHead{514.00f, 339.07f};
constexpr Vec2 kHintToolReturn{879.40f, 197.31f};
constexpr int kLeafPhaseHintPasses = 7;
constexpr int kLeafPhaseOddReturn = 2;  // the third pass returns to the towel itself

// --- the end of a tool phase ------------------------------------------------
constexpr Vec2 kToolsAway{1500, 197.31f};
constexpr Vec2 kBarShown{59, 384};
constexpr Vec2 kBarAway{-200, 384};
constexpr Vec2 kParkedZone{2000, 2000};
constexpr char kPhaseDone[] = "fix_success.mp3";
constexpr double kNextToolArrives = 2;
struct ToolPhaseEnd {
  const char* resetStep;  // sets the bar back to 0 % after 2 s
  const char* voice;
  bool starBurst;
  double barLeaves;  // after the end, in seconds
  Vec2 rest;         // where the finished tool glides before it leaves
  Vec2 nextRest;     // where the next tool slides in
  int hintPasses;
  Vec2 hintTarget, hintTool;
};
constexpr std::array<ToolPhaseEnd, HairStyling::kBars> kToolPhaseEnds{{
    {"Tool1_Progress0",
     "great_job_02.mp3",
     true,
     0,
     kToolRest,
     kToolRest,
     7,
     {647.78f, 329.09f},
     kToolRest},
    {"Tool2_Progress0",
     "well_done_02.mp3",
     true,
     1,
     kToolRest,
     kToolRest,
     7,
     {647.78f, 329.09f},
     kToolRest},
    {"Tool3_Progress0",
     "wow.mp3",
     false,
     1,
     kToolRest,
     kToolRest,
     3,
     {647.78f, 329.09f},
     kToolRest},
    {"Tool4_Progress0",
     "shiny_02.mp3",
     true,
     1,
     kToolRest,
     {910.37f, 197.31f},
     3,
     {647.78f, 329.09f},
     kToolRest},
    {"Tool5_Progress0",
     "amazing_02.mp3",
     true,
     1,
     {910.37f, 197.31f},
     {963.26f, 358.04f},
     7,
     kHintHead,
     {841.01f, 328.80f}},
}};
// What else each end does at once.
constexpr double kDirtGone = 0.1;
constexpr double kSideHairFade = 1;
constexpr Vec2 kSprayMistRest{894.37f, 197.31f};
constexpr double kParticleAway = 1;
constexpr Vec2 kDryerAirHome{792.54f, 273.18f};
// The comb's arrival.
constexpr double kCombArrives = 3;
constexpr double kCapeGrows = 2;
constexpr double kCapeGrowTime = 1;
constexpr float kCapeScaleX = 0.7f;
constexpr float kCapeScaleY = 1.0f;
constexpr double kFirstStyleFades = 3;
constexpr double kStyleFadeTime = 1;
constexpr double kArrowShows = 4;

// --- the star burst ---------------------------------------------------------
constexpr double kStarBurstWait = 1;
constexpr double kStarBurstShown = 1;

// --- the finale -------------------------------------------------------------
constexpr double kFinaleFade = 1;
constexpr int kLastStyleIndex = 6;    // S7
constexpr int kFadingStyleIndex = 5;  // S6
constexpr Vec2 kCombRest{963.26f, 358.04f};
constexpr Vec2 kCombAway{1500, 358.04f};
constexpr double kCombGlide = 1;
constexpr double kCombSlide = 1;
constexpr Vec2 kFarAway{20000, 20000};
constexpr double kFinaleToolBack = 1;
constexpr double kCapeGoes = 3.5;
constexpr double kCapeShrinkTime = 1;
constexpr Vec2 kNextIntoView{-1000, 0};
constexpr double kNextComes = 3.5;
constexpr double kNextMoveTime = 0.01;
constexpr double kViewEnd = 4.5;

}  // namespace game::hair
