// The places the caravan cleaning's scene and its play share: the items'
// homes, the containers' waiting and shown places, the spots, the tools and
// the guide arrows. Design points.
#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

namespace game::caravan_clean {

using eng::Vec2;

// --- items to tidy: an item dropped anywhere but in its container flies
// back to its home ------------------------------------------------------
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

// --- the containers: waiting off-screen and in place ----------------------
constexpr Vec2 kBagBackWaiting{-300, 177.34f};
constexpr Vec2 kBagFrontWaiting{-300, 100.47f};
constexpr Vec2 kToyBoxBackWaiting{-300, 171.35f};
constexpr Vec2 kToyBoxFrontWaiting{-300, 114.44f};
constexpr Vec2 kToyBoxBackShown{125.64f, 171.35f};
constexpr Vec2 kToyBoxFrontShown{120.65f, 114.44f};
constexpr Vec2 kDustbinBackWaiting{-200, 198.31f};
constexpr Vec2 kDustbinFrontWaiting{-200, 100.47f};
constexpr Vec2 kDustbinBackShown{109.66f, 198.31f};
constexpr Vec2 kDustbinFrontShown{109.66f, 100.47f};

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

// --- the hint hand's start ---------------------------------------------------
constexpr Vec2 kHintStart{445.11f, 343.07f};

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

}  // namespace game::caravan_clean
