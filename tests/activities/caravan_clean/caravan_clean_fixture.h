// A caravan cleaning running headless from the moment it is built, its
// sprites found by image, and helpers that play its phases by touch.
#pragma once

#include <string>
#include <vector>

#include "activities/caravan_clean/scene.h"
#include "engine/core/progress_bar.h"
#include "tests/common/game_fixture.h"

namespace test {

// Where each container takes its items (the part an item must meet).
inline constexpr eng::Vec2 kDustbin{109.66f, 100.47f};
inline constexpr eng::Vec2 kToyBox{120.65f, 114.44f};
inline constexpr eng::Vec2 kBag{135.62f, 177.34f};
// The zone offsets from the finger, by tool.
inline constexpr eng::Vec2 kScrubberOffset{-40, -130};
inline constexpr eng::Vec2 kVacuumOffset{-125, -105};
inline constexpr eng::Vec2 kSprayOffset{73, 77};
inline constexpr eng::Vec2 kTowelOffset{0, 0};
// Time after a tidying phase's end until its next objects can be taken.
inline constexpr double kHandOverWait = 4.05;

using Slot = game::caravan_clean::Slot;
using game::caravan_clean::Clothes;
using game::caravan_clean::Food;
using game::caravan_clean::Toys;

class CaravanClean : public GameFixture {
 protected:
  using Tool = game::CaravanCleaning::Tool;

  void SetUp() override {
    GameFixture::SetUp();
    run(game::CaravanCleaning::createScene());
  }

  game::CaravanCleaning& view() { return *runningLayer<game::CaravanCleaning>(); }
  const std::array<Slot, 6>& slots() { return view().slotState; }

  eng::Node* food(int k) { return findByImage("Item_0" + std::to_string(k) + ".png"); }
  eng::Node* toy(int k) { return findByImage("Item_00" + std::to_string(k) + ".png"); }
  eng::Node* cloth(int k) { return findByImage("Item_1" + std::to_string(k) + ".png"); }
  eng::Node* spot(int n) { return findByImage("Camp_House_Dirt_0" + std::to_string(n) + ".png"); }
  // Pictures 1 scrubber, 2 vacuum, 3 and 4 the spray bottle's frames, 5 towel.
  eng::Node* toolPicture(int n) { return findByImage("Mop_Use_0" + std::to_string(n) + ".png"); }
  eng::Node* tool(Tool t) {
    constexpr int kPictures[] = {1, 2, 3, 5};
    return toolPicture(kPictures[t]);
  }
  eng::Node* zone(Tool t) {
    return t == Tool::Towel ? findByImage("Icon-80.png") : findByImage("Icon-40.png", t);
  }
  eng::ProgressBar* fill(Tool t) {
    return dynamic_cast<eng::ProgressBar*>(findByImage("Progress_Bar_0151.png", t));
  }
  eng::Node* hint() { return findByImage("Pointer_01.png"); }
  eng::Node* arrow(int i) { return findByImage("Arrow.png", i); }
  eng::Node* mist() { return findByImage("SPRAY.plist"); }

  void expectAt(eng::Node* node, eng::Vec2 at, float tolerance = 0.01f) {
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(node->getPositionX(), at.x, tolerance) << node->assetName();
    EXPECT_NEAR(node->getPositionY(), at.y, tolerance) << node->assetName();
  }

  // Takes `item` where it stands, moves it to `to` in one move event and lifts.
  void carry(eng::Node* item, eng::Vec2 to) {
    const eng::Vec2 from = item->getPosition();
    down(from.x, from.y);
    move(to.x, to.y);
    up(to.x, to.y);
  }
  void tidyFood() {
    advanceTo(1.05);  // the dustbin has slid in
    for (int k = 1; k <= 6; ++k) carry(food(k), kDustbin);
  }
  void tidyToys() {
    for (int k = 1; k <= 5; ++k) carry(toy(k), kToyBox);
  }
  void tidyClothes() {
    for (int k = 1; k <= 4; ++k) carry(cloth(k), kBag);
  }
  // Plays the three tidying phases; the scrubber is then in place and can be taken.
  void tidyAll() {
    tidyFood();
    advance(kHandOverWait);
    tidyToys();
    advance(kHandOverWait);
    tidyClothes();
    advance(kHandOverWait);
  }

  // Takes tool `t` where it stands.
  void takeTool(Tool t) {
    const eng::Vec2 at = tool(t)->getPosition();
    down(at.x, at.y);
  }
  // `events` move events with the finger where the zone of a tool with
  // offset `offset` covers spot `n`'s centre.
  void rub(int n, eng::Vec2 offset, int events) {
    const eng::Vec2 at = spot(n)->getPosition() - offset;
    for (int i = 0; i < events; ++i) move(at.x, at.y);
  }
  // With tool `t` held, cleans its spots one after another until its bar is full.
  void cleanUntilFull(Tool t) {
    static const std::vector<int> kSpots[] = {
        {10, 11, 12}, {2, 4, 5, 6}, {1, 3, 7, 8, 9}, {1, 3, 7, 8, 9}};
    static constexpr eng::Vec2 kOffsets[] = {kScrubberOffset, kVacuumOffset, kSprayOffset,
                                             kTowelOffset};
    for (int n : kSpots[t]) {
      if (t == Tool::Spray) {
        rub(n, kOffsets[t], 1);
        continue;
      }
      playUntil([&] { return slots()[t] != Slot::ToolInUse || spot(n)->getPositionX() >= 1500; },
                [&] { rub(n, kOffsets[t], 1); }, "spot cleaned");
    }
  }
  // Takes tool `t`, fills its bar, lifts, and waits until the next tool is in place.
  void finishTool(Tool t) {
    takeTool(t);
    cleanUntilFull(t);
    const eng::Vec2 at = tool(t)->getPosition();
    up(at.x, at.y);
    advance(kHandOverWait);
  }

  int calls(const std::string& op) {
    int n = 0;
    for (const auto& call : audio().log())
      if (call.op == op) ++n;
    return n;
  }
};

}  // namespace test
