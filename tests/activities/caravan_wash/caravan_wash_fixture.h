// A caravan wash running headless from the moment it is built, its sprites
// found by image, and the moves that play each washing phase by hand.
#pragma once

#include <string>
#include <vector>

#include "activities/caravan_wash/scene.h"
#include "engine/core/progress_bar.h"
#include "tests/common/game_fixture.h"

namespace test {

using View = game::CaravanWash;

// Where each tool rests once its phase has come.
inline constexpr eng::Vec2 kToolHome[] = {
    {161.58f, 146.39f}, {891.38f, 148.39f}, {159.58f, 141.40f}, {894.37f, 129.42f}};
// Finger points that put each tool's zone on the caravan body (B9) for the
// shower and the towels; the soap's zone is put on a dirt spot by soapAt().
inline constexpr eng::Vec2 kOverBody[] = {{}, {680, 390}, {500, 390}, {500, 390}};
inline constexpr eng::Vec2 kOffBody{150, 680};
// The dirt spots, D1 to D7.
inline constexpr eng::Vec2 kDirt[] = {{473.07f, 618.61f}, {488.04f, 426.93f}, {466.08f, 416.95f},
                                      {612.84f, 438.91f}, {503.02f, 403.97f}, {474.06f, 415.95f},
                                      {454.10f, 378.01f}};
// Move events that clear one spot, and that end the shower and the towels.
inline constexpr int kEventsPerSpot = 62;
inline constexpr int kEventsPerWipe = 192;
// From a phase's end to the moment the next tool has slid in.
inline constexpr double kHandOverTime = 4.1;

// The decorating panel: category buttons body, tyre, roof; the columns of
// the items; where shown items stand and hidden ones wait.
inline constexpr eng::Vec2 kCategoryButton[] = {
    {82.71f, 526.77f}, {82.71f, 395.98f}, {82.71f, 269.19f}};
inline constexpr float kColumn[] = {306.34f, 410.17f, 512, 614.83f, 717.66f};
inline constexpr float kItemShownY = 68.52f;
inline constexpr float kItemWaitingY = -500;
inline constexpr eng::Vec2 kNextButton{819.50f, 67.52f};
inline constexpr eng::Vec2 kBackButton{203.51f, 67.52f};
inline constexpr eng::Vec2 kWatchButton{512, 240.27f};
inline constexpr eng::Vec2 kCloseButton{733.03f, 516.51f};
// Long enough for a category's five items to have slid in one after the other.
inline constexpr double kPageIn = 1.9;

class CaravanWash : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run(View::createScene());
  }

  View& view() { return *runningLayer<View>(); }
  eng::Node* tool(int i) { return findByImage("Soap_Use_0" + std::to_string(i + 1) + ".png"); }
  eng::Node* zone(int i) {
    static const char* const kZones[] = {"Icon-80.png", "Icon-29.png", "Icon-50.png",
                                         "Icon-50.png"};
    return findByImage(kZones[i], i == 3 ? 1 : 0);
  }
  eng::Node* dirt(int k) { return findByImage("Dirt_01" + std::to_string(k + 1) + ".png"); }
  std::vector<eng::Node*> drops() { return allByImage("drop.png"); }
  eng::Node* frame(int i) { return findByImage("Progress_Bar_02514.png", i); }
  eng::ProgressBar* fill(int i) {
    return dynamic_cast<eng::ProgressBar*>(findByImage("Progress_Bar_0151.png", i));
  }
  eng::Node* bodyStyle(int n) {
    return findByImage("Caravan_Body_Use_0" + std::to_string(n) + ".png");
  }
  eng::Node* tyreStyle(int n) { return findByImage("Tyre_Use_0" + std::to_string(n) + ".png"); }
  eng::Node* roofStyle(int n) { return findByImage("Roof_Use_0" + std::to_string(n) + ".png"); }
  eng::Node* hintHand(int i) { return findByImage("Pointer_01.png", i - 1); }
  eng::Node* foam() { return findByImage("foam-ld.plist"); }
  eng::Node* waterA() { return findByImage("Water-1.png"); }

  // Item k (1..10) of category c (0 body, 1 tyre, 2 roof), and its badge.
  eng::Node* item(int c, int k) {
    static const char* const kPatterns[] = {"Panel_Caravan_Button_0", "Panel_Tyre_Button_0",
                                            "Panel_Roof_Button_0"};
    return findByImage(kPatterns[c] + std::to_string(k) + ".png");
  }
  eng::Node* badge(int c, int k) { return item(c, k)->getChildren().front().get(); }
  eng::Node* popup() { return findByImage("FV_BG_Trans_vumex.png")->getParent(); }
  void tapItemSlot(int k) { tap(kColumn[(k - 1) % 5], kItemShownY); }
  void openCategory(int c) {
    tap(kCategoryButton[c].x, kCategoryButton[c].y);
    advance(kPageIn);
  }
  // Plays the whole washing and waits for the panel to come in.
  void washAll() {
    washUpTo(3);
    advance(0.1);
  }

  // The finger point that puts the soap's zone on dirt spot k.
  static eng::Vec2 soapAt(int k) { return {kDirt[k].x - 5, kDirt[k].y - 10}; }

  // Takes tool i at its home and moves it `events` times to `p`.
  void holdAndMove(int i, eng::Vec2 p, int events) {
    down(kToolHome[i].x, kToolHome[i].y);
    for (int n = 0; n < events; ++n) move(p.x, p.y);
  }
  // Scrubs dirt spot k from the soap's home with `events` moves, still held.
  void scrub(int k, int events) { holdAndMove(game::CaravanWash::Soap, soapAt(k), events); }

  // The soap taken for each dirt spot in turn and rubbed over it until the
  // spot is gone, lifted after each, until the soap's phase ends.
  void soapUntilDone() {
    for (int k = 0; k < 7 && view().soapCount < 7; ++k) {
      down(kToolHome[game::CaravanWash::Soap].x, kToolHome[game::CaravanWash::Soap].y);
      playUntil([&] { return dirt(k)->getPositionX() >= 1000 || view().soapCount >= 7; },
                [&] { move(soapAt(k).x, soapAt(k).y); }, "dirt spot cleared");
      up(soapAt(k).x, soapAt(k).y);
      if (view().soapCount < 7) advance(1.1);
    }
  }

  // Plays the washing up to the end of phase `last` (0 soap .. 3 second
  // towel), lifting the finger after each and waiting for the next tool.
  void washUpTo(int last) {
    for (int i = 0; i <= last; ++i) {
      if (i == 0) {
        advance(1.1);
        for (int k = 0; k < 7; ++k) {
          scrub(k, kEventsPerSpot);
          up(soapAt(k).x, soapAt(k).y);
          frames(70);
        }
      } else {
        holdAndMove(i, kOverBody[i], kEventsPerWipe);
        up(kOverBody[i].x, kOverBody[i].y);
      }
      advance(kHandOverTime);
    }
  }
};

}  // namespace test
