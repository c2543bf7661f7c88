/*
 * Runs a panel of style categories, each with two pages of items that slide in from a resting
 * place off the panel. The scene calls attach() first, then adds categories, items and badges, and
 * passes touches to touchBegan(). A touch there becomes a category press, a page turn or a style
 * choice, and each of these opens a busy window during which further touches are ignored. Moves
 * replace one another: a new one stops the node's earlier actions, so the order of calls decides
 * where a node ends up. A badge's visibility is itself the lock.
 */
#include "activities/common/item_panel.h"
#include "activities/common/hit_test.h"
#include "activities/common/sound_step.h"

#include "activities/common/numbered_image.h"
#include "activities/common/squash.h"
#include "app/game_state.h"
#include "app/scene_frame.h"
#include "bridge/quabbitone.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"

namespace game {
namespace {

using eng::Vec2;
namespace act = eng::act;

// --- the busy window and the page sound -----------------------------------
constexpr double kBusySeconds = 1;
constexpr unsigned kPageSoundPlays = 5;
constexpr double kPageSoundFirst = 0.01;
constexpr double kPageSoundEvery = 0.2;
constexpr char kPickUpSound[] = "pick_up_general_item.mp3";

// --- items and page buttons -----------------------------------------------
constexpr double kSlideIn = 1;
constexpr double kSlideStagger = 0.2;
constexpr double kSlideOut = 0.25;
constexpr double kPageButtonMove = 1;
constexpr double kPageButtonWait = 0.25;
constexpr double kPageButtonOut = 0.25;
constexpr double kPageButtonAway = 0.01;

// --- choosing a style -----------------------------------------------------
constexpr double kFlight = 1;
constexpr double kFlyHome = 0.1;
constexpr double kStyleDelay = 1;
constexpr double kSparkleShown = 1;
constexpr char kChooseSound[] = "button_touch.mp3";
constexpr char kChangeSound[] = "fix_success.mp3";

constexpr int kPageOne = 1;
// Items are numbered from 1, so page two starts right after the last item of page one.
constexpr int kPageTwo = kPageOne + ItemPanel::kPageSize;

void moveAfter(eng::Node* node, double wait, double seconds, Vec2 to) {
  if (!node) return;
  // The latest move wins. pressCategory() relies on this when it brings back a button that
  // slideItemsOut() has just sent away.
  node->stopAllActions();
  node->runAction(act::sequence({act::delay(wait), act::moveTo(seconds, to)}));
}

}  // namespace

void ItemPanel::attach(eng::Node& layer, Vec2 designScale, const PanelLayout& layout, Hooks hooks) {
  // The layer is kept as a pointer and must outlive its use here. The scale and layout are needed
  // by every later step that places an item.
  layer_ = &layer;
  designScale_ = designScale;
  layout_ = layout;
  hooks_ = std::move(hooks);
}

ItemPanel::Category& ItemPanel::addCategory(int number, const char* unlockKey) {
  Category& category = categories_.emplace_back();
  // The number identifies the category for unlocking; touches and hooks use its index, which is
  // the order of adding.
  category.number = number;
  category.unlockKey = unlockKey;
  return category;
}

void ItemPanel::addItems(Category& category, const char* pattern,
                         const std::array<Vec2, kItems>& slots, float fx, float fy) {
  // The slots must be stored before the loop, because restPoint() reads them to place each item
  // off the panel.
  category.slots = slots;
  for (int k = 1; k <= kItems; ++k) {
    auto item = eng::Sprite::create(numberedImage(pattern, k));
    item->setPosition(restPoint(category, k));
    item->setScale(designScale_.x * fx, designScale_.y * fy);
    category.items[k - 1] = layer_->addChild(std::move(item));
  }
}

void ItemPanel::addChildBadges(Category& category, const char* image, float factor,
                               const std::array<Vec2, kPageSize>* points) {
  for (int k = 1; k <= kItems; ++k) {
    eng::Node* item = category.items[k - 1];
    auto badge = eng::Sprite::create(image);
    const eng::Size size = item->getContentSize();
    // The badge is a child, so its position is in the item's own space and its scale multiplies
    // the item's. Given points are shared by both pages: the first item of each page uses point 0.
    badge->setPosition(points ? design((*points)[(k - 1) % kPageSize])
                              : Vec2{size.width / 2, size.height / 2});
    badge->setScale(designScale_.x * factor, designScale_.y * factor);
    category.badges[k - 1] = item->addChild(std::move(badge));
  }
}

void ItemPanel::setFlyParticles(const std::array<eng::Node*, kPageSize>& particles,
                                const std::array<Vec2, kPageSize>& restPoints) {
  fly_ = particles;
  flyRest_ = restPoints;
}

void ItemPanel::hideBadgesAtBuild() {
  const bool shown = layout_.badges && LockManage != 0;
  for (Category& category : categories_) {
    // All badges are hidden first, then the lockable ones get their state. The stored unlock flag
    // isn't read here but when the category is opened.
    setBadges(category, 1, false);
    setBadges(category, kFirstLockable, shown);
  }
}

Vec2 ItemPanel::restPoint(const Category& category, int k) const {
  return offPanel(design(category.slots[k - 1]));
}

Vec2 ItemPanel::offPanel(Vec2 shown) const {
  const float away = layout_.offPanel *
                     (layout_.slide == PanelSlide::Horizontal ? designScale_.x : designScale_.y);
  // Only the sliding axis is replaced; the other coordinate stays, so items leave in a straight
  // line. `shown` is already scaled, while the layout's distance is scaled here: a distance of
  // -200 at scale 0.5 gives -100.
  return layout_.slide == PanelSlide::Horizontal ? Vec2{away, shown.y} : Vec2{shown.x, away};
}

bool ItemPanel::locked(const Category& category, int k) const {
  const eng::Node* badge = category.badges[k - 1];
  // An item without a badge, or with a hidden one, is free, so hiding badges is what unlocks
  // items.
  return layout_.badges && k >= kFirstLockable && badge && badge->isVisible();
}

// --- touches --------------------------------------------------------------

void ItemPanel::touchBegan(Vec2 p) {
  if (busy()) return;
  // Category buttons are tested before any page content, and a press ends the touch.
  for (std::size_t i = 0; i < categories_.size(); ++i) {
    if (!contains(categories_[i].button, p)) continue;
    pressCategory(static_cast<int>(i));
    return;
  }
  // A category stays marked as opened after another is pressed, so several may be tested; the
  // first to use the touch ends the search.
  for (std::size_t i = 0; i < categories_.size(); ++i) {
    if (categories_[i].opened && touchCategory(categories_[i], static_cast<int>(i), p)) return;
  }
}

bool ItemPanel::touchCategory(Category& category, int index, Vec2 p) {
  if (contains(category.nextButton, p)) {
    nextPage(index);
    return true;
  }
  if (contains(category.backButton, p)) {
    previousPage(index);
    return true;
  }
  for (int k = 1; k <= kItems; ++k) {
    if (!contains(category.items[k - 1], p)) continue;
    if (locked(category, k)) {
      // A locked item still uses up the touch, but starts no busy window.
      if (hooks_.lockedItem) hooks_.lockedItem();
    } else {
      chooseStyle(index, k);
    }
    return true;
  }
  return false;
}

// --- the presses ----------------------------------------------------------

void ItemPanel::pressCategory(int index) {
  Category& category = this->category(index);
  // Remembered for onUserEarnedReward(), which unlocks the category pressed last.
  lastCategory = category.number;
  setBadgesOnOpening(category);
  audio().playEffect(kPickUpSound);
  // Everything is sent out before page one slides in. In the reverse order the outward moves would
  // replace the inward ones and leave the panel empty.
  slideItemsOut();
  pageSounds();
  startBusy();
  category.opened = true;
  squash(*category.button, designScale_);
  slidePageIn(category, kPageOne);
  moveAfter(category.nextButton, 0, kPageButtonMove, design(layout_.nextShown));
  if (!layout_.pressSendsOtherNextButtons) return;
  for (Category& other : categories_) {
    if (&other == &category) continue;
    // This replaces the delayed move from slideItemsOut(), and also covers the category whose next
    // button that step leaves alone.
    moveAfter(other.nextButton, 0, kPageButtonMove, offPanel(design(layout_.nextShown)));
  }
}

void ItemPanel::nextPage(int index) {
  Category& category = this->category(index);
  startBusy();
  pageSounds();
  audio().playEffect(kPickUpSound);
  slidePageIn(category, kPageTwo);
  sendPageOut(category, kPageOne, kSlideOut);
  moveAfter(category.backButton, kPageButtonWait, kPageButtonMove, design(layout_.backShown));
  // The next button is gone after 0.01 s, while the back button sets off only after 0.25 s, so the
  // two are not on the way together.
  moveAfter(category.nextButton, 0, kPageButtonAway, offPanel(design(layout_.nextShown)));
}

void ItemPanel::previousPage(int index) {
  Category& category = this->category(index);
  startBusy();
  pageSounds();
  audio().playEffect(kPickUpSound);
  slidePageIn(category, kPageOne);
  sendPageOut(category, kPageTwo, kSlideOut);
  moveAfter(category.nextButton, kPageButtonWait, kPageButtonMove, design(layout_.nextShown));
  moveAfter(category.backButton, 0, kPageButtonAway, offPanel(design(layout_.backShown)));
}

void ItemPanel::chooseStyle(int index, int k) {
  Category& category = this->category(index);
  startBusy();

  // Particles belong to places on a page, so items in the same place on either page share one. The
  // slot may be empty.
  if (eng::Node* particle = fly_[static_cast<std::size_t>((k - 1) % kPageSize)]) {
    const Vec2 home = design(flyRest_[static_cast<std::size_t>((k - 1) % kPageSize)]);
    particle->stopAllActions();
    // Starting from the rest point also repairs a flight that was cut short. After the flight the
    // particle hides before it returns.
    particle->setPosition(home);
    particle->runAction(act::sequence({
        act::show(),
        act::moveTo(kFlight, design(category.flyTarget)),
        act::hide(),
        act::moveTo(kFlyHome, home),
    }));
  }
  if (category.sparkle) {
    category.sparkle->stopAllActions();
    category.sparkle->runAction(act::sequence({
        act::delay(kStyleDelay),
        act::show(),
        act::delay(kSparkleShown),
        act::hide(),
    }));
  }
  // The flight lasts 1 s and the sound, sparkle and style change wait 1 s, so they come as the
  // particle arrives. The styleChosen hook runs at once, ahead of the visible change.
  soundStep(*layer_, "Change_Sound", kStyleDelay, kChangeSound);
  audio().playEffect(kChooseSound);
  if (hooks_.styleChosen) hooks_.styleChosen(index, k);

  for (int n = 1; n <= kItems; ++n) {
    eng::Node* style = category.styles[n - 1];
    if (!style) continue;
    // Stopping every style drops a change still pending from an earlier choice, so just the k-th
    // ends up shown.
    style->stopAllActions();
    style->runAction(act::sequence({act::delay(kStyleDelay), n == k ? act::show() : act::hide()}));
  }
}

// --- scene steps ----------------------------------------------------------

void ItemPanel::slideItemsOut() {
  for (Category& category : categories_) {
    for (int k = 1; k <= kItems; ++k) {
      const Vec2 rest = restPoint(category, k);
      moveWithBadge(category, k, [rest] { return act::easeBackOut(act::moveTo(kSlideOut, rest)); });
    }
  }
  for (std::size_t i = 0; i < categories_.size(); ++i) {
    Category& category = categories_[i];
    moveAfter(category.backButton, layout_.pageButtonsOutDelay, kPageButtonOut,
              offPanel(design(layout_.backShown)));
    // The exception is compared with the category's index, not its number.
    if (static_cast<int>(i) == layout_.outKeepsNextOf) continue;
    moveAfter(category.nextButton, layout_.pageButtonsOutDelay, kPageButtonOut,
              offPanel(design(layout_.nextShown)));
  }
}

void ItemPanel::unlockPanel() {
  // Ends the busy window only; item locks are handled by unlock().
  busy_ = false;
}

void ItemPanel::unlock(int number) {
  for (Category& category : categories_) {
    if (category.number != number || !category.unlockKey) continue;
    // The badges vanish now, and the stored flag keeps them hidden when setBadgesOnOpening() reads
    // it at later openings. A category without a key is passed over.
    setBadges(category, 1, false);
    eng::Director::instance().store().setBool(category.unlockKey, true);
  }
}

void ItemPanel::onUserEarnedReward() {
  unlock(lastCategory);
  bridge::Quabbitone::removeQuabbitoneRewardListener();
}

// --- helpers --------------------------------------------------------------

void ItemPanel::startBusy() {
  busy_ = true;
  // The step captures this panel, so the panel must still exist when the layer runs it.
  layer_->scheduleOnce("Touch_Method", kBusySeconds, [this] { unlockPanel(); });
}

void ItemPanel::pageSounds() {
  if (!hooks_.pageSound) return;
  layer_->schedule(hooks_.pageSoundStep, hooks_.pageSound, kPageSoundEvery, kPageSoundPlays,
                   kPageSoundFirst);
}

void ItemPanel::slidePageIn(Category& category, int first) {
  for (int j = 0; j < kPageSize; ++j) {
    const int k = first + j;
    const Vec2 slot = design(category.slots[k - 1]);
    // Items start 0.2 s apart: the first lands after 1 s, the second after 1.2 s, when the busy
    // window has already closed.
    const double wait = kSlideStagger * j;
    moveWithBadge(category, k, [slot, wait] {
      return act::sequence({act::delay(wait), act::easeBackOut(act::moveTo(kSlideIn, slot))});
    });
  }
}

void ItemPanel::sendPageOut(Category& category, int first, double seconds) {
  for (int k = first; k < first + kPageSize; ++k) {
    const Vec2 rest = restPoint(category, k);
    moveWithBadge(category, k,
                  [rest, seconds] { return act::easeBackOut(act::moveTo(seconds, rest)); });
  }
}

void ItemPanel::moveWithBadge(Category& category, int k,
                              const std::function<std::shared_ptr<eng::IntervalAction>()>& motion) {
  eng::Node* item = category.items[k - 1];
  if (item) {
    item->stopAllActions();
    // motion() is called anew for each node, because an action drives one target.
    item->runAction(motion());
  }
  eng::Node* badge = category.badges[k - 1];
  // A child badge is carried by its item, and moving it too would shift it twice. A badge with
  // another parent gets the same move as the item.
  if (badge && badge->getParent() != item) {
    badge->stopAllActions();
    badge->runAction(motion());
  }
}

void ItemPanel::setBadges(Category& category, int from, bool visible) {
  for (int k = from; k <= kItems; ++k)
    if (eng::Node* badge = category.badges[k - 1]) badge->setVisible(visible);
}

void ItemPanel::setBadgesOnOpening(Category& category) {
  if (!layout_.badges) return;
  const bool freed =
      category.unlockKey && eng::Director::instance().store().getBool(category.unlockKey);
  // A stored unlock overrides LockManage. Without it, the lockable badges show unless LockManage
  // is 0.
  if (freed) {
    setBadges(category, 1, false);
    return;
  }
  setBadges(category, kFirstLockable, LockManage != 0);
}

}  // namespace game
