// A hair styling scene running headless from the moment it is built, its
// sprites found by image, and helpers that play a phase through with real
// touches so a test can start where it needs to.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "activities/hair/scene.h"
#include "app/game_state.h"
#include "engine/core/progress_bar.h"
#include "tests/common/game_fixture.h"

namespace test {

using eng::Vec2;

// Leaves L1 to L6 in the order they are taken, with their places.
inline constexpr std::array<int, 6> kLeafOrder{6, 1, 2, 3, 5, 4};
inline constexpr Vec2 kBin{890, 282};
inline constexpr Vec2 kToolRest{898.37f, 197.31f};
inline constexpr Vec2 kDryerRest{910.37f, 197.31f};
inline constexpr Vec2 kCombRest{963.26f, 358.04f};
inline constexpr Vec2 kFace{513, 361};
// A finger point that keeps each tool's zone over its target.
inline constexpr Vec2 kSprayOverHair{700, 300};
inline constexpr Vec2 kDryerOverHair{700, 300};
inline constexpr Vec2 kAwayFromEverything{1000, 700};
// Nineteen bubbles whose shampoo spot lies on the screen (B1 and B19 lie
// too low), by index.
inline constexpr std::array<int, 19> kReachableBubbles{1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                                       11, 12, 13, 14, 15, 16, 17, 19, 20};
// The tools arrive 3 s after the leaves and the dryer, 2 s after the others,
// and slide for 1 s.
inline constexpr double kLongArrival = 4.1;
inline constexpr double kShortArrival = 3.1;

class HairStyling : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run(game::HairStyling::createScene());
  }

  game::HairStyling& view() { return *runningLayer<game::HairStyling>(); }
  // The leaf phase as the tests count it: leaf k of the taking order waits
  // at 5k, is held at 5k + 1 and binned at 5k + 2; 27 once all are binned.
  int leafStep() {
    using Leaf = game::HairStyling::Leaf;
    if (view().leafState == Leaf::Done) return 27;
    return 5 * view().leafOrder + static_cast<int>(view().leafState);
  }
  // The tool phases as the tests count them: tool k waits at 5k and is held
  // at 5k + 1; the comb waits for stroke s at 25 + 2s and makes it at 26 + 2s;
  // 39 is the finale.
  int toolStep() {
    using Phase = game::HairStyling::ToolPhase;
    const game::HairStyling& v = view();
    const int held = v.toolHeld ? 1 : 0;
    if (v.toolPhase == Phase::Finale) return 39;
    if (v.toolPhase == Phase::Comb) return 25 + 2 * v.combStroke + held;
    return 5 * static_cast<int>(v.toolPhase) + held;
  }

  eng::Node* leaf(int n) { return findByImage("Dirt_011" + std::to_string(n) + ".png"); }
  eng::Node* bubble(int i) { return findByImage("Bubble_01.png", i); }
  std::vector<eng::Node*> bubbles() { return allByImage("Bubble_01.png"); }
  eng::Node* tool(int n) { return findByImage("01_Towel_Use_0" + std::to_string(n) + ".png"); }
  eng::Node* towel() { return tool(1); }
  eng::Node* sprayA() { return tool(2); }
  eng::Node* sprayB() { return tool(3); }
  eng::Node* shampoo() { return tool(4); }
  eng::Node* shower() { return tool(5); }
  eng::Node* dryer() { return tool(6); }
  eng::Node* comb() { return tool(7); }
  eng::Node* hintHand() { return findByImage("Pointer_01.png"); }
  eng::Node* faceDirt() { return findByImage("Dirt_On_Face.png"); }
  eng::Node* wetHair() { return findByImage("Shampoo_Water.png"); }
  eng::Node* hairLayer(int n) { return findByImage("Hair_0" + std::to_string(n) + ".png"); }
  eng::Node* style(int n) { return findByImage("Hair_Set_" + std::to_string(n) + ".png"); }
  eng::Node* zone(int i) { return findByImage("Icon-50.png", i); }
  eng::Node* binZone() { return zone(0); }
  eng::Node* combStart() { return zone(5); }
  eng::Node* combEnd() { return zone(6); }
  eng::Node* barFrame(int n) { return findByImage("Progress_Bar_02514.png", n - 1); }
  eng::ProgressBar* bar(int n) {
    return dynamic_cast<eng::ProgressBar*>(findByImage("Progress_Bar_0151.png", n - 1));
  }
  eng::Node* nextButton() { return findByImage("next.png"); }

  bool onScreen(eng::Node* node) {
    const eng::Rect box = node->getBoundingBox();
    return box.maxX() > 0 && box.minX() < 1024 && box.maxY() > 0 && box.minY() < 768;
  }

  // Drags the leaf taken `k`-th (0 to 5) into the bin and waits until the
  // next one can be taken.
  void binLeaf(int k) {
    const Vec2 at = game::HairStyling::kLeafPlaces[kLeafOrder[k] - 1];
    drag(at.x, at.y, kBin.x, kBin.y, 12);
    advance(1.1);
  }
  // Every leaf in the bin and the towel in place.
  void clearLeaves() {
    advance(1.1);
    for (int k = 0; k < 6; ++k) binLeaf(k);
    advance(kLongArrival - 1.1);
  }
  // Picks up the tool resting at `rest` and sends `events` moves at `p`.
  void hold(Vec2 rest, Vec2 p, int events) {
    down(rest.x, rest.y);
    for (int i = 0; i < events; ++i) {
      frames(1);
      move(p.x + (i % 2 ? 1.0f : -1.0f), p.y);
    }
  }
  void release(Vec2 p) {
    frames(1);
    up(p.x, p.y);
  }
  // The finger at the spot where the shampoo zone covers bubble i.
  Vec2 shampooSpot(int i) {
    const Vec2 b = bubble(i)->getPosition();
    return {b.x + 20, b.y - 100};
  }
  Vec2 showerSpot(int i) {
    const Vec2 b = bubble(i)->getPosition();
    return {b.x + 95, b.y + 10};
  }
  // Each tool phase played from its tool at rest to the event that ends
  // it; the finger stays down.
  void fillTowel() { hold(kToolRest, kFace, 244); }
  void fillSpray() { hold(kToolRest, kSprayOverHair, 244); }
  void fillShampoo() {
    down(kToolRest.x, kToolRest.y);
    for (int i : kReachableBubbles) {
      frames(1);
      const Vec2 p = shampooSpot(i);
      move(p.x, p.y);
    }
    frames(1);
    move(kAwayFromEverything.x, kAwayFromEverything.y);
  }
  void fillShower() {
    down(kToolRest.x, kToolRest.y);
    for (int i = 0; i < 24 && toolStep() == 16; ++i) {
      for (int k = 0; k < 9 && toolStep() == 16; ++k) {
        frames(1);
        const Vec2 p = showerSpot(i);
        move(p.x, p.y);
      }
    }
  }
  void fillDryer() { hold(kDryerRest, kDryerOverHair, 244); }
  // Phase by phase up to the next tool in place.
  void towelDone() {
    clearLeaves();
    fillTowel();
    release(kFace);
    advance(kShortArrival);
  }
  void sprayDone() {
    towelDone();
    fillSpray();
    release(kSprayOverHair);
    advance(kShortArrival);
  }
  void shampooDone() {
    sprayDone();
    fillShampoo();
    release(kAwayFromEverything);
    advance(kShortArrival);
  }
  void showerDone() {
    shampooDone();
    fillShower();
    release(kAwayFromEverything);
    advance(kShortArrival);
  }
  void dryerDone() {
    showerDone();
    fillDryer();
    release(kDryerOverHair);
    advance(kLongArrival);
  }
  // One comb stroke from the start zone to the end zone, in small steps.
  void stroke() {
    const Vec2 from = combStart()->getPosition() + Vec2{120, 10};
    const Vec2 to = combEnd()->getPosition() + Vec2{120, 10};
    down(kCombRest.x, kCombRest.y);
    for (int i = 0; i <= 8; ++i) {
      frames(1);
      const float f = i / 8.0f;
      move(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
    }
    release(to);
  }
};

}  // namespace test
