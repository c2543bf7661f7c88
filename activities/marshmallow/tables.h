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

}  // namespace game::treat
