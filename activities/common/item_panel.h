// The item panel of the dressing and decorating scenes: category buttons
// that each open their category's ten items five at a time, next and back
// buttons between the two pages, a one-second busy window after every
// accepted press, a fly particle from the chosen item's slot to the
// category's target, the chosen style shown a second later, and video
// badges that lock items 3 to 10 until the category is unlocked for good.
//
// How a scene uses it:
//  1. Hold an ItemPanel member and, in the build step, call attach() with
//     the scene layer, its designScale, its PanelLayout (which way items
//     slide, where they wait, where the page buttons stand) and its Hooks.
//  2. Build the sprites in the scene's own drawing order and hand them over:
//     addCategory() once per category, in the order the scene tests them;
//     fill its button, styles, sparkle, fly target, page buttons; make its
//     items with addItems() and their badges with addChildBadges() (or put
//     sibling badges into `badges` yourself: the panel moves them with their
//     items); give the five fly particles with setFlyParticles().
//  3. Call hideBadgesAtBuild() once the items and badges exist.
//  4. In the touch-began handler, after the buttons the panel does not own
//     (Home, finish or next), call touchBegan(p).
//  5. Scenes that offer a video for locked items (video_offer.h) set
//     Hooks::lockedItem to open it and forward their onUserEarnedReward()
//     to this panel's; the others set PanelLayout::badges to false.
// The panel's own scene steps are `out_object`, `Touch_Method` (scheduled on
// the layer under that name) and `Change_Sound`; the page sound is the
// scene's, under the name it gives in Hooks.
// For example, a panel along the bottom whose pages rise from below:
//   panel.attach(*this, designScale,
//                {.slide = PanelSlide::Vertical, .offPanel = -500,
//                 .nextShown = {819.50f, 67.52f}, .backShown = {203.51f, 67.52f},
//                 .pageButtonsOutDelay = 0.25},
//                {.pageSoundStep = "Woosh_Sound", .pageSound = [this] { wooshSound(); },
//                 .styleChosen = [this](int, int) { scheduleOnce("rendomsound", 1, ...); },
//                 .lockedItem = [this] { videoOffer.open(); }});
// Badges stay hidden and no item is ever locked when PanelLayout::badges is
// false. Every move stops what its node was doing first, so an item that is
// still sliding in when its page or category is cleared still leaves.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/actions/action.h"
#include "engine/core/node.h"
#include "engine/core/sprite.h"

namespace game {

// The axis along which items and page buttons come onto the panel.
enum class PanelSlide {
  Horizontal,  // they wait at x = PanelLayout::offPanel, at their own height
  Vertical,    // they wait at y = PanelLayout::offPanel, in their own column
};

struct PanelLayout {
  PanelSlide slide = PanelSlide::Horizontal;
  // The coordinate along the slide where items and page buttons wait.
  float offPanel = 1500;
  // Where a category's next and back buttons stand while in use.
  eng::Vec2 nextShown;
  eng::Vec2 backShown;
  // `out_object`: how long the page buttons wait before they leave.
  double pageButtonsOutDelay = 0;
  // `out_object` leaves the next button of this category (an index in
  // test order) where it is, -1 for none; the category buttons move it.
  int outKeepsNextOf = -1;
  // False: badges are never shown, so no item is ever locked.
  bool badges = true;
  // A category button sends the other categories' next buttons away over
  // the page-button move; false leaves them to `out_object`.
  bool pressSendsOtherNextButtons = true;
};

class ItemPanel {
 public:
  static constexpr int kItems = 10;
  static constexpr int kPageSize = 5;
  // Items from this number on can carry a visible badge.
  static constexpr int kFirstLockable = 3;

  struct Category {
    int number = 0;                   // what `lastCategory` becomes when it opens
    const char* unlockKey = nullptr;  // persisted key that frees it for good
    eng::Node* button = nullptr;
    std::array<eng::Node*, kItems> items{};
    std::array<eng::Vec2, kItems> slots{};    // in-panel design points of items 1..10
    std::array<eng::Node*, kItems> badges{};  // null where an item carries none
    eng::Node* nextButton = nullptr;
    eng::Node* backButton = nullptr;
    std::array<eng::Node*, kItems> styles{};
    eng::Node* sparkle = nullptr;
    eng::Vec2 flyTarget;  // design point
    bool opened = false;
  };

  // What differs from scene to scene in the panel's sounds and its lock.
  struct Hooks {
    // The scene step played five times on every category and page press,
    // first after 0.01 s, then every 0.2 s ("Woosh_Sound", ...).
    std::string pageSoundStep;
    std::function<void()> pageSound;
    // Called when item k (1..10) of category `index` is chosen, right after
    // the click: the scene's own praise.
    std::function<void(int index, int k)> styleChosen;
    // A locked item was touched: the scene opens its video offer.
    std::function<void()> lockedItem;
  };

  void attach(eng::Node& layer, eng::Vec2 designScale, const PanelLayout& layout, Hooks hooks);
  Category& addCategory(int number, const char* unlockKey = nullptr);
  // Items 1..10 of `pattern` (one `%d`), waiting off the panel at the height
  // or in the column of their slot, scaled by designScale · (fx, fy).
  void addItems(Category& category, const char* pattern, const std::array<eng::Vec2, kItems>& slots,
                float fx = 1, float fy = 1);
  // A badge image as a child of every item, scaled by designScale · factor:
  // at the item's centre, or at points[(k - 1) mod 5] · designScale of the
  // item's own space when points are given.
  void addChildBadges(Category& category, const char* image, float factor = 1,
                      const std::array<eng::Vec2, kPageSize>* points = nullptr);
  // The fly particles of the five slots, with their rest points (design).
  void setFlyParticles(const std::array<eng::Node*, kPageSize>& particles,
                       const std::array<eng::Vec2, kPageSize>& restPoints);
  // Items 1 and 2 never show a badge; while LockManage is 0 none does.
  void hideBadgesAtBuild();

  // The panel's touch rules for a touch beginning at design point p: nothing
  // while busy; else the category buttons, then the page buttons and items of
  // every opened category. One control acts per touch.
  void touchBegan(eng::Vec2 p);

  void pressCategory(int index);
  void nextPage(int index);
  void previousPage(int index);
  void chooseStyle(int index, int k);

  // Every item, and the page buttons, leave the panel.
  void slideItemsOut();
  // Ends the busy window.
  void unlockPanel();
  // Frees the category whose number is given for good: its badges hide and
  // its key is stored; any other number frees nothing.
  void unlock(int number);
  // The reward: unlocks `lastCategory`, then leaves the listener slot.
  void onUserEarnedReward();

  bool busy() const { return busy_; }
  bool locked(const Category& category, int k) const;
  Category& category(int index) { return categories_[static_cast<std::size_t>(index)]; }
  const std::deque<Category>& categories() const { return categories_; }
  // Where item k of a category waits, and where a page button waits.
  eng::Vec2 restPoint(const Category& category, int k) const;
  eng::Vec2 offPanel(eng::Vec2 shown) const;

  int lastCategory = 0;

 private:
  // Set by every accepted press for the busy window.
  bool busy_ = false;
  eng::Vec2 design(eng::Vec2 p) const { return {p.x * designScale_.x, p.y * designScale_.y}; }
  void startBusy();
  void pageSounds();
  // Items first..first+4 slide onto their slots one after the other; the
  // other page's items leave.
  void slidePageIn(Category& category, int first);
  void sendPageOut(Category& category, int first, double seconds);
  // Runs a fresh `motion` on item k, and on its badge when that is no
  // child of the item, after stopping what they were doing.
  void moveWithBadge(Category& category, int k,
                     const std::function<std::shared_ptr<eng::IntervalAction>()>& motion);
  void setBadges(Category& category, int from, bool visible);
  void setBadgesOnOpening(Category& category);
  bool touchCategory(Category& category, int index, eng::Vec2 p);

  eng::Node* layer_ = nullptr;
  eng::Vec2 designScale_{1, 1};
  PanelLayout layout_;
  Hooks hooks_;
  std::deque<Category> categories_;  // stable references as categories are added
  std::array<eng::Node*, kPageSize> fly_{};
  std::array<eng::Vec2, kPageSize> flyRest_{};
};

}  // namespace game
