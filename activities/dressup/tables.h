// The dress-up's tables, in the order the scene is built: the character and its styles, the
// category buttons, the item panel, the badges, the sparkles, the fly particles and the video
// offer. Design points.
#pragma once

#include <array>

#include "activities/dressup/scene.h"

namespace game::dressup {

using eng::Vec2;

// --- the four categories, in the order of their buttons -------------------
enum Category { kHair, kDress, kShoes, kGoggles };

struct CategoryRow {
  int buttonImage;  // n of the button pattern
  int lastCategory;
  const char* items;
  const char* styles;
  const char* sparkle;
  Vec2 flyTarget;
  const char* key;
};
constexpr char kButtonPattern[] = "Hair_Button_0%d.png";
constexpr std::array<CategoryRow, DressUp::kCategories> kCategoryRows{{
    {1,
     1,
     "Panel_Hair_Button_0%d.png",
     "Hair_Use_0%d.png",
     "Hair_Particle.plist",
     {620.82f, 546.73f},
     "HairVKey"},
    {2,
     2,
     "Panel_Dress_Button_0%d.png",
     "Dress_Use_0%d.png",
     "Dress_Particle.plist",
     {609.84f, 311.12f},
     "DressVKey"},
    {3,
     3,
     "Panel_Shoes_Button_0%d.png",
     "Shoes_Use_0%d.png",
     "Shoes_Particle.plist",
     {580.89f, 49.55f},
     "ShoesVKey"},
    {4,
     4,
     "Panel_Goggle_Button_0%d.png",
     "Goggle_Use_0%d.png",
     "Goggles_Particle.plist",
     {618.83f, 498.81f},
     "GogglesVKey"},
}};
// The panel's categories, in the order it tests them and builds their items.
constexpr std::array<Category, DressUp::kCategories> kPanelOrder{kHair, kDress, kGoggles, kShoes};

// --- the character --------------------------------------------------------
constexpr char kBackground[] = "Dress_Up_Bg.png";
constexpr Vec2 kBackgroundAt{512, 384};
constexpr char kBodyPattern[] = "Character_Body_0%d.png";
constexpr std::array<Vec2, 2> kBodyAt{{{519.99f, 225.26f}, {530.97f, 514.79f}}};
constexpr Vec2 kShoesAt{507.01f, 62.53f};
constexpr std::array<Vec2, DressUp::kStyles> kDressAt{{
    {530.97f, 285.16f},
    {533.97f, 276.18f},
    {518.99f, 235.25f},
    {530.97f, 286.16f},
    {522.98f, 310.12f},
    {533.97f, 270.19f},
    {519.99f, 239.24f},
    {518.99f, 232.25f},
    {530.97f, 270.19f},
    {528.97f, 311.12f},
}};
constexpr Vec2 kHairAt{534.96f, 477.85f};
constexpr Vec2 kGogglesAt{531.97f, 499.81f};
// The styles worn at entry: S1, D2, H9, G3.
constexpr int kFirstShoes = 1;
constexpr int kFirstDress = 2;
constexpr int kFirstHair = 9;
constexpr int kFirstGoggles = 3;

// --- buttons and the item panel -------------------------------------------
constexpr std::array<Vec2, DressUp::kCategories> kCategoryButtonAt{{
    {84.70f, 548.73f},
    {84.70f, 425.93f},
    {84.70f, 304.13f},
    {84.70f, 183.33f},
}};
constexpr char kItemPanel[] = "Panel514.png";
constexpr Vec2 kItemPanelAt{939.30f, 365.03f};
constexpr Vec2 kItemPanelFactor{1, 1.2f};
constexpr char kBackButton[] = "Back_Button.png";
constexpr char kNextButton[] = "Next_Button.png";
constexpr float kPageButtonTurn = 90;
constexpr PanelLayout kPanelLayout{
    .slide = PanelSlide::Horizontal,
    .offPanel = 1500,
    .nextShown = {940.30f, 55.51f},
    .backShown = {939.30f, 669.56f},
    .pageButtonsOutDelay = 0,
    .outKeepsNextOf = 3,  // shoes: the category buttons move its next button
    .badges = true,
};

// --- items: hair, dress, goggles and shoes take the panel's columns in order ---
constexpr Vec2 kDressItemFactor{1, 0.8f};

// --- video badges ---------------------------------------------------------
constexpr char kBadge[] = "Video_Button.png";
constexpr float kShoesBadgeFactor = 1.2f;
// In the item's own space, for items k and k + 5; hair badges sit centred.
constexpr std::array<Vec2, ItemPanel::kPageSize> kBadgeAt{{
    {56.76f, 31.29f},
    {56.29f, 29.87f},
    {56.76f, 27.73f},
    {56.76f, 32.00f},
    {58.15f, 31.29f},
}};

// --- Home, finish, sparkles, fly particles, the video offer ---------------
constexpr char kFinishButton[] = "next.png";
constexpr Vec2 kFinishAt{286.73f, 677.62f};
constexpr float kFinishPulse = 1.1f;
constexpr float kFinishRest = 1.0f;
constexpr double kFinishPulseStep = 0.5;
struct Sparkle {
  Category category;
  Vec2 at;
};
constexpr std::array<Sparkle, DressUp::kCategories> kSparkles{{
    {kHair, {532.97f, 529.76f}},
    {kGoggles, {533.97f, 502.80f}},
    {kDress, {520.99f, 238.24f}},
    {kShoes, {512.00f, 35.57f}},
}};
constexpr float kEffectGlobalZ = 1;
constexpr char kFlyParticle[] = "Move_Particle.plist";
constexpr std::array<Vec2, ItemPanel::kPageSize> kFlyAt{{
    {892.38f, 552.72f},
    {892.38f, 457.88f},
    {892.38f, 343.07f},
    {892.38f, 243.23f},
    {892.38f, 162.36f},
}};
constexpr VideoOfferLayout kVideoOffer{
    .watch = {512, 380.273f},
    .watchOffset = {0, -140},
    .close = {563.028f, 656.512f},
    .closeOffset = {30 + 140, -10 - 130},
};

// --- steps ----------------------------------------------------------------
constexpr char kWooshStep[] = "Woosh_Sound";
constexpr char kPraiseStep[] = "rendomsound";
constexpr double kPraiseDelay = 1;

// --- the finish button ----------------------------------------------------
constexpr int kNextLevel = 4;
constexpr char kFinishSound[] = "button_touch123.mp3";

}  // namespace game::dressup
