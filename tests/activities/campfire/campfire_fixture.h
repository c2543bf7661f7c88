// A camp fire running headless from the moment it is built, its sprites
// found by image, and each phase played through by touch the way a child
// would, so a test starts at the phase it is about.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "activities/campfire/scene.h"
#include "app/game_state.h"
#include "engine/core/progress_bar.h"
#include "tests/common/game_fixture.h"

namespace test {

// Where things are, in design points.
inline constexpr eng::Vec2 kStickHomes[] = {
    {310.33f, 291.15f}, {464.08f, 165.36f}, {807.52f, 288.16f},
    {775.57f, 150.38f}, {580.89f, 368.03f},
};
inline constexpr eng::Vec2 kStoneHomes[] = {
    {224.47f, 240.24f}, {741.62f, 407.96f}, {457.09f, 386.00f},
    {931.31f, 219.27f}, {825.49f, 80.50f},
};
inline constexpr eng::Vec2 kPileSpots[] = {
    {136.62f, 159.37f}, {179.55f, 121.43f}, {156.59f, 138.40f},
    {161.58f, 130.42f}, {147.60f, 147.60f},
};
inline constexpr eng::Vec2 kRingSpots[] = {
    {421.15f, 167.36f}, {495.03f, 131.42f}, {584.88f, 123.43f},
    {668.74f, 216.28f}, {659.76f, 150.39f},
};
inline constexpr eng::Vec2 kPilePatch{158.58f, 121.43f};
inline constexpr eng::Vec2 kSoilCentre{555.93f, 184.33f};
inline constexpr eng::Vec2 kRakeRest{365.24f, 434.92f};
inline constexpr eng::Vec2 kRubbingStickRest{500.02f, 42.56f};
inline constexpr eng::Vec2 kHome{66.73f, 677.62f};
inline constexpr eng::Vec2 kYes{905.999023f, 600};
inline constexpr eng::Vec2 kNo{905.999023f, 450};
// A grip on the rake at rest whose teeth (the rake zone, 150 below) miss the
// soil, and one whose teeth are on it.
inline constexpr eng::Vec2 kRakeGrip{365.24f, 460};
inline constexpr eng::Vec2 kRakingPoint{500, 330};
inline constexpr eng::Vec2 kRakingPointOffSoil{800, 330};
// A grip on the rubbing stick at rest, and a point that lays it on the rub
// target and one that keeps it off.
inline constexpr eng::Vec2 kRubGrip{520, 50};
inline constexpr eng::Vec2 kRubbingPoint{520, 240};
inline constexpr eng::Vec2 kRubbingPointOff{520, 120};

inline constexpr double kOneFrame = 1.0 / 60 + 1e-6;

using Piece = game::CampFire::Piece;
using Tool = game::CampFire::Tool;

class CampFire : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run(game::CampFire::createScene());
  }

  game::CampFire& view() { return *runningLayer<game::CampFire>(); }
  eng::Node* pilePatch() { return findByImage("campfire_view_small_soil.png"); }
  eng::Node* character(int i) {
    return findByImage("campfire_view_carecter_" + std::to_string(i + 1) + ".png");
  }
  eng::Node* stick(int i) {
    return findByImage("campfire_view_brunches_1" + std::to_string(i + 1) + ".png");
  }
  eng::Node* stone(int i) { return findByImage("Stone_01" + std::to_string(i + 1) + ".png"); }
  eng::Node* soil() { return findByImage("campfire_view_soil_2.png"); }
  eng::Node* laidStick(int i) {
    return findByImage("campfire_view_brunches_" + std::to_string(i + 1) + ".png");
  }
  eng::Node* rake() { return findByImage("Rake_Use.png"); }
  eng::Node* fixedFireStick() { return findByImage("campfire_view_fire_animation_branch_1.png"); }
  eng::Node* rubbingStick() { return findByImage("campfire_view_fire_animation_branch_2.png"); }
  eng::Node* fireBarFrame() {
    return findByImage("campfire_view_fire_animation_fire_progress_bar_up.png");
  }
  eng::ProgressBar* fireBar() {
    return dynamic_cast<eng::ProgressBar*>(
        findByImage("campfire_view_fire_animation_fire_progress_bar.png"));
  }
  eng::Node* rakeZone() { return findByImage("Icon-29.png"); }
  eng::Node* soilDust() { return findByImage("dirtDust.plist"); }
  eng::Node* celebration() { return findByImage("Tozzle_Fullscreen.plist"); }
  eng::Node* hintHand(int i) { return findByImage("handTap.png", i); }

  // Whether `node` stands at `p`, give or take the rounding of a glide.
  static testing::AssertionResult at(const eng::Node* node, eng::Vec2 p) {
    const eng::Vec2 is = node->getPosition();
    if (std::abs(is.x - p.x) < 0.01f && std::abs(is.y - p.y) < 0.01f)
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << node->assetName() << " at (" << is.x << ", " << is.y
                                       << "), not (" << p.x << ", " << p.y << ")";
  }

  // The handle of the last loop of `file` that was started.
  unsigned loopHandle(const std::string& file) {
    unsigned handle = 0;
    for (const auto& call : audio().log())
      if (call.op == "playEffect" && call.file == file && call.loop) handle = call.handle;
    return handle;
  }

  // --- each phase played through; each returns when its phase has ended ---
  void gatherStick(int i) {
    drag(kStickHomes[i].x, kStickHomes[i].y, kPilePatch.x, kPilePatch.y, 10);
  }
  void gatherAll() {
    for (int i = 0; i < 5; ++i) gatherStick(i);
  }
  // The rake is in reach two seconds after the gathering (1 s wait, 1 s slide).
  void rakeMoves(int n, eng::Vec2 at = kRakingPoint) {
    for (int i = 0; i < n; ++i) {
      frames(1);
      move(at.x + (i % 2 ? 40.0f : 0.0f), at.y);
    }
  }
  void rakeAll() {
    advance(2.1);
    down(kRakeGrip.x, kRakeGrip.y);
    rakeMoves(125);
    frames(1);
    up(kRakingPoint.x, kRakingPoint.y);
  }
  void layStick(int i) { drag(kPileSpots[i].x, kPileSpots[i].y, kSoilCentre.x, kSoilCentre.y, 10); }
  void layAll() {
    advance(1.6);
    for (int i = 0; i < 5; ++i) layStick(i);
  }
  void placeStone(int i) {
    drag(kStoneHomes[i].x, kStoneHomes[i].y, kSoilCentre.x, kSoilCentre.y, 10);
  }
  void ringAll() {
    advance(1.1);
    for (int i = 0; i < 5; ++i) placeStone(i);
  }
  // The rubbing stick is in reach 2.5 s after the ring is done.
  void rubMoves(int n, eng::Vec2 at = kRubbingPoint) {
    for (int i = 0; i < n; ++i) {
      frames(1);
      move(at.x + (i % 2 ? 30.0f : 0.0f), at.y);
    }
  }
  void readyToRub() {
    gatherAll();
    rakeAll();
    layAll();
    ringAll();
    advance(2.6);
  }
  // Rubs until the fire lights, the finger still down; returns the time.
  double lightTheFire() {
    down(kRubGrip.x, kRubGrip.y);
    rubMoves(67);
    return now();
  }
};

}  // namespace test
