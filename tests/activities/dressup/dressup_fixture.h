// The dress-up scene running headless, built by each test once it has set
// the globals and keys it needs, with its panel reached by category.
#pragma once

#include <string>
#include <vector>

#include "activities/dressup/scene.h"
#include "app/game_state.h"
#include "tests/common/game_fixture.h"

namespace test {

// The panel's categories in the order the scene tests them.
enum DressCategory { kHair, kDress, kGoggles, kShoes };

inline constexpr eng::Vec2 kFinish{286.73f, 677.62f};
inline constexpr eng::Vec2 kHomeButton{66.73f, 677.62f};
inline constexpr eng::Vec2 kNextPage{940.30f, 55.51f};
inline constexpr eng::Vec2 kBackPage{939.30f, 669.56f};
inline constexpr eng::Vec2 kWatch{512, 240.273f};
inline constexpr eng::Vec2 kClose{733.028f, 516.512f};
// The category buttons, by DressCategory.
inline constexpr eng::Vec2 kCategoryAt[] = {
    {84.70f, 548.73f}, {84.70f, 425.93f}, {84.70f, 183.33f}, {84.70f, 304.13f}};

// Where items 1..10 stand on the panel, by DressCategory.
inline constexpr eng::Vec2 kInPanelAt[4][10] = {
    {{938.30f, 560.71f},
     {939.30f, 465.87f},
     {941.30f, 354.05f},
     {938.30f, 256.21f},
     {941.30f, 171.35f},
     {938.30f, 570.69f},
     {936.30f, 464.87f},
     {938.30f, 355.05f},
     {937.30f, 262.20f},
     {938.30f, 169.35f}},
    {{939.30f, 560.71f},
     {939.30f, 462.87f},
     {938.30f, 361.04f},
     {940.30f, 257.21f},
     {937.30f, 167.36f},
     {941.30f, 579.68f},
     {939.30f, 483.84f},
     {938.30f, 376.01f},
     {940.30f, 274.18f},
     {939.30f, 169.35f}},
    {{938.30f, 541.74f},
     {938.30f, 442.90f},
     {938.30f, 350.06f},
     {938.30f, 251.22f},
     {938.30f, 157.37f},
     {938.30f, 541.74f},
     {938.30f, 442.90f},
     {938.30f, 350.06f},
     {938.30f, 251.22f},
     {938.30f, 157.37f}},
    {{938.30f, 541.74f},
     {938.30f, 442.90f},
     {937.30f, 350.06f},
     {938.30f, 251.22f},
     {937.30f, 157.37f},
     {938.30f, 541.74f},
     {938.30f, 442.90f},
     {937.30f, 350.06f},
     {938.30f, 251.22f},
     {937.30f, 157.37f}},
};
class DressupFixture : public GameFixture {
 protected:
  void start() { run(game::DressUp::createScene()); }
  game::DressUp& view() { return *runningLayer<game::DressUp>(); }
  game::ItemPanel& panel() { return view().panel; }
  game::ItemPanel::Category& category(DressCategory c) { return panel().category(c); }
  eng::Node* item(DressCategory c, int k) { return category(c).items[k - 1]; }
  eng::Node* badge(DressCategory c, int k) { return category(c).badges[k - 1]; }
  eng::Node* style(DressCategory c, int k) { return category(c).styles[k - 1]; }

  void tapAt(eng::Vec2 p) { tap(p.x, p.y); }
  // Opens category c and waits until its page 1 is in and the panel free.
  void open(DressCategory c) {
    tapAt(kCategoryAt[c]);
    advance(2);
  }
  void tapItem(DressCategory c, int k) { tapAt(item(c, k)->getPosition()); }
  // The style of category c worn now (1..10), or 0 if none.
  int worn(DressCategory c) {
    int shown = 0;
    for (int k = 1; k <= 10; ++k)
      if (style(c, k)->isVisible()) shown = shown ? -1 : k;
    return shown;
  }
};

}  // namespace test
