// The four washing tools of the caravan wash, in the order of their phases:
// where each waits and rests, its zone, its loop sound and how far one move
// event over its target fills its bar. The scene builds and hands over from
// this table; the play drags from it.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace game::wash {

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

}  // namespace game::wash
