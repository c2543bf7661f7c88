// The slot points of the item panel at the right edge of the dressing and
// decorating scenes, in design points: ten to a column, items 1-5 on the
// first page and 6-10 on the second, top to bottom. There are four columns,
// each a little apart from the others; a scene gives each category one.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace game {

using PanelColumn = std::array<eng::Vec2, 10>;

inline constexpr std::array<PanelColumn, 4> kPanelSlots{{
    // Staggered, first and second page apart.
    {{{938.30f, 560.71f},
      {939.30f, 465.87f},
      {941.30f, 354.05f},
      {938.30f, 256.21f},
      {941.30f, 171.35f},
      {938.30f, 570.69f},
      {936.30f, 464.87f},
      {938.30f, 355.05f},
      {937.30f, 262.20f},
      {938.30f, 169.35f}}},
    {{{939.30f, 560.71f},
      {939.30f, 462.87f},
      {938.30f, 361.04f},
      {940.30f, 257.21f},
      {937.30f, 167.36f},
      {941.30f, 579.68f},
      {939.30f, 483.84f},
      {938.30f, 376.01f},
      {940.30f, 274.18f},
      {939.30f, 169.35f}}},
    // Both pages alike: a straight column, and one a point to the left at
    // the third and fifth slots.
    {{{938.30f, 541.74f},
      {938.30f, 442.90f},
      {938.30f, 350.06f},
      {938.30f, 251.22f},
      {938.30f, 157.37f},
      {938.30f, 541.74f},
      {938.30f, 442.90f},
      {938.30f, 350.06f},
      {938.30f, 251.22f},
      {938.30f, 157.37f}}},
    {{{938.30f, 541.74f},
      {938.30f, 442.90f},
      {937.30f, 350.06f},
      {938.30f, 251.22f},
      {937.30f, 157.37f},
      {938.30f, 541.74f},
      {938.30f, 442.90f},
      {937.30f, 350.06f},
      {938.30f, 251.22f},
      {937.30f, 157.37f}}},
}};

}  // namespace game
