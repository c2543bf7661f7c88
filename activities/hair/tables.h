// The hair styling's tables, in the order the scene is built. Design points.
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
constexpr auto& kLeafAt = HairStyling::kLeafPlaces;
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

}  // namespace game::hair
