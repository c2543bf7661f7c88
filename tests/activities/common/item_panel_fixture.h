// A small scene with an item panel of two categories and a video offer, laid
// out by each test, for the panel's and the offer's own tests.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "activities/common/item_panel.h"
#include "activities/common/scene_reward_listener.h"
#include "activities/common/video_offer.h"
#include "app/scene_frame.h"
#include "bridge/quabbitone.h"
#include "tests/common/game_fixture.h"

namespace test {

// The scene wires an ItemPanel and a VideoOffer together and records what the panel reports, so
// tests can drive it with taps and read the outcome. A touch on the layer goes to the panel, whose
// hooks count page sounds, note chosen styles or open the offer for a locked item; an earned
// reward goes back to the panel. The fixture first runs the scene and then builds it with the
// test's layout, so start() must come before any other helper.
inline constexpr std::array<eng::Vec2, 2> kCategoryButtons{{{100, 600}, {100, 450}}};
inline constexpr std::array<const char*, 2> kItemPatterns{"Test_A_Item_0%d.png",
                                                          "Test_B_Item_0%d.png"};
inline constexpr std::array<const char*, 2> kKeys{"TestAKey", "TestBKey"};
inline constexpr eng::Vec2 kStylePoint{400, 400};
inline constexpr std::array<eng::Vec2, 2> kFlyTargets{{{400, 500}, {400, 300}}};
// One rest point for each of the five rows, at the heights of columnSlots() and 50 to the left of
// a column at x = 900.
inline constexpr std::array<eng::Vec2, 5> kFlyRest{
    {{850, 600}, {850, 490}, {850, 380}, {850, 270}, {850, 160}}};

// Items k and k + 5 share a row; both pages stand in one column.
inline std::array<eng::Vec2, 10> columnSlots(float x) {
  std::array<eng::Vec2, 10> slots{};
  // Index 7 gives 7 % 5 = 2 and so y = 600 - 220 = 380, the same slot as index 2.
  for (int k = 0; k < 10; ++k) slots[k] = {x, 600.0f - 110.0f * static_cast<float>(k % 5)};
  return slots;
}
// Items k and k + 5 share a column; both pages stand in one row.
inline std::array<eng::Vec2, 10> rowSlots(float y) {
  std::array<eng::Vec2, 10> slots{};
  // Index 7 gives x = 300 + 220 = 520, again shared with index 2.
  for (int k = 0; k < 10; ++k) slots[k] = {300.0f + 110.0f * static_cast<float>(k % 5), y};
  return slots;
}

inline game::PanelLayout sideLayout() {
  game::PanelLayout layout;
  layout.slide = game::PanelSlide::Horizontal;
  // For a horizontal slide this is the x of everything off the panel while y is kept: the next
  // button waits at (1500, 60).
  layout.offPanel = 1500;
  layout.nextShown = {900, 60};
  layout.backShown = {900, 700};
  return layout;
}

inline game::PanelLayout bottomLayout() {
  game::PanelLayout layout;
  layout.slide = game::PanelSlide::Vertical;
  // For a vertical slide it is the y instead, so the next button waits below the screen at (850,
  // -500).
  layout.offPanel = -500;
  layout.nextShown = {850, 70};
  layout.backShown = {200, 70};
  return layout;
}

inline constexpr game::VideoOfferLayout kOfferLayout{
    {512, 380.273f}, {0, -140}, {563.028f, 656.512f}, {170, -140}};

class Panel_Scene : public game::SceneLayer, public game::SceneRewardListener {
 public:
  static constexpr const char* kClassName = "Panel_Scene";

  bool init() override {
    if (!SceneLayer::init()) return false;
    readWinSize();
    // The background has to exist before build() runs, which hands it to the offer.
    background = addSprite("Test_Bg.png", {512, 384});
    registerTouchListener();
    return true;
  }

  // The panel with `layout`; badges as children of the items, or as
  // siblings in the layer that the panel moves along.
  void build(const game::PanelLayout& layout, bool vertical, bool siblingBadges = false) {
    game::ItemPanel::Hooks hooks;
    hooks.pageSoundStep = "Woosh_Sound";
    hooks.pageSound = [this] { ++pageSounds; };
    hooks.styleChosen = [this](int index, int k) { chosen.emplace_back(index, k); };
    // The offer is built at the end of build(), so this hook counts on touches arriving only after
    // that.
    hooks.lockedItem = [this] { offer.open(); };
    // The layout must be attached first: offPanel() below takes just a point and works from the
    // layout the panel already has.
    panel.attach(*this, designScale, layout, hooks);
    for (int i = 0; i < 2; ++i) {
      // The number given here starts at 1 and is what lastCategory reports, while category(i) and
      // the hooks' index start at 0.
      auto& category = panel.addCategory(i + 1, kKeys[i]);
      for (int k = 0; k < 10; ++k) {
        category.styles[k] = addSprite("Test_Style.png", kStylePoint);
        category.styles[k]->setVisible(k == 0);
      }
      category.sparkle = addSprite("Test_Sparkle.png", kStylePoint);
      category.sparkle->setVisible(false);
      category.flyTarget = kFlyTargets[i];
      category.button = addSprite("Test_Category.png", kCategoryButtons[i]);
      category.backButton = addSprite("Back_Button.png", panel.offPanel(layout.backShown));
      category.nextButton = addSprite("Next_Button.png", panel.offPanel(layout.nextShown));
      panel.addItems(category, kItemPatterns[i], vertical ? rowSlots(70) : columnSlots(900));
      if (!siblingBadges) {
        panel.addChildBadges(category, "Video_Button.png");
        continue;
      }
      // These badges copy their items' positions, so they can be made only after addItems() has
      // placed the items.
      for (int k = 0; k < 10; ++k)
        category.badges[k] = addSprite("Video_Button.png", category.items[k]->getPosition());
    }
    std::array<eng::Node*, 5> fly{};
    for (int s = 0; s < 5; ++s) {
      fly[s] = addSprite("Test_Fly.png", kFlyRest[s]);
      fly[s]->setVisible(false);
    }
    panel.setFlyParticles(fly, kFlyRest);
    // This comes after the loop so that both categories already have their badges, whether
    // children or siblings.
    panel.hideBadgesAtBuild();
    offer.build(*this, designScale, kOfferLayout, *background, *this);
  }

  void onUserEarnedReward() override {
    // Noted before the reward is passed on, so it tells who was registered at the moment the
    // reward arrived.
    rewardHeardWhileListening = bridge::quabbitoneRewardListener == this;
    panel.onUserEarnedReward();
  }

  game::ItemPanel panel;
  game::VideoOffer offer;
  eng::Sprite* background = nullptr;
  int pageSounds = 0;
  int touches = 0;
  std::vector<std::pair<int, int>> chosen;
  bool rewardHeardWhileListening = false;

 protected:
  bool onTouchBegan(eng::Vec2 p, const eng::Touch&) override {
    // Counts the touches that reach the layer, also those the panel ignores while busy; returning
    // true claims the touch.
    ++touches;
    panel.touchBegan(p);
    return true;
  }
};

class ItemPanelFixture : public GameFixture {
 protected:
  void start(const game::PanelLayout& layout, bool vertical = false, bool siblingBadges = false) {
    run(game::createScene<Panel_Scene>());
    scene().build(layout, vertical, siblingBadges);
  }
  // The running layer is dereferenced unchecked, so a scene must have been started.
  Panel_Scene& scene() { return *runningLayer<Panel_Scene>(); }
  game::ItemPanel& panel() { return scene().panel; }
  game::ItemPanel::Category& category(int i) { return panel().category(i); }
  // Here i counts from 0 but k from 1, as the item numbers do: item(0, 3) reads items[2].
  eng::Node* item(int i, int k) { return category(i).items[k - 1]; }
  eng::Node* badge(int i, int k) { return category(i).badges[k - 1]; }
  void tapAt(eng::Vec2 p) { tap(p.x, p.y); }
  void pressCategory(int i) { tapAt(kCategoryButtons[i]); }
  // The tap goes to where the item is now, so let it reach its slot first; an item still waiting
  // is tapped off the panel.
  void tapItem(int i, int k) { tapAt(item(i, k)->getPosition()); }
};

}  // namespace test
