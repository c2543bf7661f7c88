/*
 * Shows a leave-or-stay popup and swaps the ads around it: the icon ad and banners go, and a
 * rectangle banner is shown while it is open. `open_check` is 1 from init until Yes or No sets it
 * back to 0. Both answers resume the director and the sound, which init does not pause itself; Yes
 * then replaces the scene, while No leaves the layer in place and moves its buttons away. More
 * changes none of this.
 */
#include "screens/exit_popup.h"

#include "app/game_state.h"
#include "bridge/quabbitone.h"
#include "engine/runtime/director.h"
#include "screens/activity_select.h"

namespace game {

// A button's image (normal and pressed), its design point and the offset
// added after the point has been scaled.
struct ExitPopup::PopupButton {
  const char* image;
  eng::Vec2 design;
  eng::Vec2 offset;
};

namespace {

using PopupButton = ExitPopup::PopupButton;
// Shared by all five buttons, so their stacking rests on the order in which init adds them,
// background first.
constexpr int kButtonZ = 1002;
constexpr PopupButton kBackground{"exit_popup_bg.png", {512, 384}, {0, 0}};
constexpr PopupButton kPanel{"exit_popup_panel.png", {512, 223.000122f}, {0, -150}};
constexpr PopupButton kYes{"YES.png", {755.999023f, 600}, {150, 0}};
constexpr PopupButton kNo{"NO.png", {905.999023f, 450}, {0, 0}};
constexpr PopupButton kMore{"MORE.png", {905.999023f, 300}, {0, 0}};
// Where No parks the popup: out of sight and out of reach.
constexpr eng::Vec2 kParked{10000, 10000};

// Buttons report each phase of a touch; acting on Began alone makes a press count once, as the
// finger comes down.
bool isBegan(eng::TouchEvent type) {
  return type == eng::TouchEvent::Began;
}

}  // namespace

std::shared_ptr<ExitPopup> ExitPopup::create() {
  return createNamedLayer<ExitPopup>();
}

bool ExitPopup::init() {
  if (!SceneLayer::init()) return false;
  bridge::Quabbitone::hideIconAd();
  bridge::Quabbitone::hideBannerAds();
  bridge::Quabbitone::showRectangleBanner(bridge::Quabbitone::rectangleBannerPostion);
  setKeypadEnabled(true);
  readWinSize();
  open_check = 1;

  background = addButton(kBackground);
  background->addTouchEventListener(
      [this](eng::Button* b, eng::TouchEvent t) { touchEvent(b, t); });
  panel = addButton(kPanel);
  yesButton = addButton(kYes);
  yesButton->addTouchEventListener([this](eng::Button* b, eng::TouchEvent t) { onYes(b, t); });
  noButton = addButton(kNo);
  noButton->addTouchEventListener([this](eng::Button* b, eng::TouchEvent t) { onNo(b, t); });
  moreButton = addButton(kMore);
  moreButton->addTouchEventListener([this](eng::Button* b, eng::TouchEvent t) { onMore(b, t); });

  registerTouchListener();
  return true;
}

eng::Button* ExitPopup::addButton(const PopupButton& entry) {
  auto button = eng::Button::create(entry.image, entry.image);
  // The offset is not scaled: the panel sits 150 below its scaled point in y whatever the window
  // size. The position is set before the move, after which `button` is empty.
  button->setPosition(designPosition(entry.design) + entry.offset);
  // The layer owns the button from here on; the pointer returned is for use only, not for
  // deleting.
  return addChild(std::move(button), kButtonZ);
}

void ExitPopup::touchEvent(eng::Button*, eng::TouchEvent) {}

void ExitPopup::onYes(eng::Button*, eng::TouchEvent type) {
  if (!isBegan(type)) return;
  auto& director = eng::Director::instance();
  open_check = 0;
  bridge::Quabbitone::hideRectangleBanner();
  bridge::Quabbitone::showInterstitialAds();
  bridge::Quabbitone::hideBannerAds();
  // Effects are stopped before the click is played, or the click would be cut off too. The old
  // ones are dropped because their scene is being left.
  director.audio().stopAllEffects();
  director.audio().playEffect(kClickSound);
  // Resumed before the scene is replaced, so the activity select does not start under a paused
  // director.
  director.resume();
  director.audio().resumeAllEffects();
  director.audio().resumeMusic();
  replaceScene(createScene<ActivitySelect>());
}

void ExitPopup::onNo(eng::Button*, eng::TouchEvent type) {
  if (!isBegan(type)) return;
  auto& director = eng::Director::instance();
  open_check = 0;
  bridge::Quabbitone::hideRectangleBanner();
  bridge::Quabbitone::showBannerAdsTop();
  // Here the effects carry on where they were, unlike in onYes, since the same scene continues.
  director.audio().resumeAllEffects();
  director.audio().resumeMusic();
  director.audio().playEffect(kClickSound);
  director.resume();
  // The buttons stay children of the layer, so the pointers remain valid. kParked is used as it
  // is, without design scaling, and each new button must join this list or it would stay on screen
  // after No.
  for (eng::Button* button : {background, yesButton, noButton, moreButton, panel})
    button->setPosition(kParked);
}

void ExitPopup::onMore(eng::Button*, eng::TouchEvent type) {
  if (!isBegan(type)) return;
  // The popup stays open behind the host's page: `open_check` remains 1 and nothing is resumed, so
  // Yes or No is still to be answered.
  bridge::Quabbitone::showMoreApps();
  audio().playEffect(kClickSound);
}

bool ExitPopup::onTouchBegan(eng::Vec2 p, const eng::Touch&) {
  // Only remembers where the touch is; the buttons act through their own listeners, not through
  // this point.
  touchPoint = p;
  return true;
}

void ExitPopup::onTouchMoved(eng::Vec2 p, const eng::Touch&) {
  touchPoint = p;
}

void ExitPopup::onTouchEnded(eng::Vec2 p, const eng::Touch&) {
  touchPoint = p;
}

}  // namespace game
