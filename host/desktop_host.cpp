/*
 * Turns the game's named calls into flags, an icon rectangle and a queue of cards, and feeds time,
 * touches and keys to the card at the front of that queue. Calls and queries are logged before
 * they are acted on or answered. A page request queues a gate first, and the right answer swaps
 * that gate for its page. Timed ads end through advance, other cards through the pointer or the
 * back key. Drawing and hit tests share one layout, based on the window size last painted.
 */
#include "host/desktop_host.h"

#include <algorithm>

#include "bridge/notifications.h"
#include "engine/core/log.h"
#include "engine/runtime/director.h"

namespace desktop {
namespace {

std::string yesNo(bool ready) {
  return ready ? "YES" : "NO";
}

// These names go into openedPages_ and the debug log. The default stands for the store page, named
// after the icon ad that leads to it.
const char* pageMethod(Card page) {
  switch (page) {
    case Card::MoreApps:
      return "moreApps";
    case Card::RatingPrompt:
      return "Review_Popup";
    default:
      return "iconAd";
  }
}

// The cards that count down: an interstitial or a rewarded video.
bool isAd(Card card) {
  return card == Card::Interstitial || card == Card::RewardedVideo;
}

}  // namespace

DesktopHost::DesktopHost(HostSettings settings) : settings_(settings) {}

void DesktopHost::setAnswer(const std::string& method, const std::string& text) {
  answers_[method] = text;
}

void DesktopHost::setEventListener(std::function<void(HostEvent)> listener) {
  listener_ = std::move(listener);
}

void DesktopHost::tell(HostEvent event) {
  // Calling an empty std::function throws, and a host without a listener is normal.
  if (listener_) listener_(event);
}

void DesktopHost::pressClose() {
  if (!cards_.empty() && cards_.front().card != Card::RewardedVideo) closeCard();
}

// Opens the page without telling the listener, unlike a right answer that arrives through
// gateOutcome.
void DesktopHost::passGate() {
  if (gate()) openGatedPage();
}

void DesktopHost::pressKeypad(int digit) {
  if (!gate()) return;
  gateOutcome(cards_.front().gate.press(digit));
}

void DesktopHost::tapIconAd() {
  if (!iconAd() || !cards_.empty()) return;
  // A phone would open the store at the advertised app: behind the gate.
  askFor({Card::ParentalGate, 0, Card::AppStore});
}

void DesktopHost::gateOutcome(ParentalGate::Outcome outcome) {
  switch (outcome) {
    case ParentalGate::Outcome::Waiting:
      break;
    case ParentalGate::Outcome::Passed:
      // The listener hears of the event while the gate is still in front; the page replaces it
      // afterwards.
      tell(HostEvent::GatePassed);
      openGatedPage();
      break;
    case ParentalGate::Outcome::Failed:
      eng::log::debug("host", "a wrong key closed the grown-ups' gate");
      tell(HostEvent::CardClosed);
      closeCard();
      break;
  }
}

// --- calls ------------------------------------------------------------------

void DesktopHost::call(const std::string& method) {
  record(method, {});
  act(method);
}

void DesktopHost::call(const std::string& method, int value) {
  record(method, {value});
  // The value is logged but does not affect where the rectangle banner appears.
  if (method == "showRectangleBanner") rectangleBanner_ = true;
}

void DesktopHost::call(const std::string& method, const std::string& text) {
  // "firebaseEvent" is the only text call; the desktop has no analytics.
  record(method, {text});
}

void DesktopHost::call(const std::string& method, int a, int b, int c, int d) {
  record(method, {a, b, c, d});
  if (method != "showIconAd") return;
  icon_ = eng::Rect(a, b, c, d);
  // The game works out the icon's pixels from the window it was told of.
  iconWindow_ = eng::Director::instance().windowSize();
}

std::optional<std::string> DesktopHost::query(const std::string& method) {
  record(method, {});
  // An answer that was set wins over the settings, and the query has been logged by then either
  // way.
  if (auto it = answers_.find(method); it != answers_.end()) return it->second;
  if (method == "isLoadinterstitialAd" || method == "isAlertLoaded")
    return yesNo(settings_.interstitial);
  if (method == "isIconLoaded") return yesNo(settings_.icon);
  // A hidden banner reports height 0, so the answer changes with bannerAdTop and hideBanner.
  if (method == "bannerHeight") return std::to_string(topBanner_ ? settings_.bannerHeight : 0);
  return std::nullopt;
}

std::optional<std::string> DesktopHost::query(const std::string& method, int value) {
  record(method, {value});
  if (auto it = answers_.find(method); it != answers_.end()) return it->second;
  return std::nullopt;
}

void DesktopHost::record(const std::string& method,
                         std::vector<std::variant<int, std::string>> args) {
  log_.push_back({eng::Director::instance().time(), method, std::move(args)});
}

void DesktopHost::act(const std::string& method) {
  if (method == "bannerAdTop") {
    topBanner_ = true;
  } else if (method == "hideBanner") {
    topBanner_ = false;
  } else if (method == "rectangleBannerHide") {
    rectangleBanner_ = false;
  } else if (method == "interstitialAd" || method == "ShowAlertAD") {
    // When the ad is not ready the request is dropped, not kept for later; just its log entry
    // remains.
    if (settings_.interstitial) askFor({Card::Interstitial, settings_.adSeconds});
  } else if (method == "RewardVideoAD") {
    if (settings_.rewarded) askFor({Card::RewardedVideo, settings_.adSeconds});
  } else if (method == "moreApps") {
    // The 0 is the time left, which a gate does not use; the last value is the page behind it.
    askFor({Card::ParentalGate, 0, Card::MoreApps});
  } else if (method == "Review_Popup") {
    askFor({Card::ParentalGate, 0, Card::RatingPrompt});
  }
}

std::vector<HostCall> DesktopHost::takeLog() {
  std::vector<HostCall> taken;
  // The swap empties the log in the same step, so no call is handed over twice.
  taken.swap(log_);
  return taken;
}

// --- cards ------------------------------------------------------------------

void DesktopHost::askFor(Shown shown) {
  // Asking again for a card that is already waiting (More pressed twice) shows it once.
  const bool waiting = std::any_of(cards_.begin(), cards_.end(), [&](const Shown& s) {
    // Gates for different pages count as different cards, so asking for more apps and then for the
    // rating queues two gates.
    return s.card == shown.card && s.page == shown.page;
  });
  // Leaving before the gate is made means a repeated request takes no numbers from random_, and
  // later questions stay the same for a given seed.
  if (waiting) return;
  if (shown.card == Card::ParentalGate) {
    // The question is drawn when the card is asked for, not when it reaches the front, so
    // questions follow the order of the requests.
    shown.gate = ParentalGate(random_);
    eng::log::debug("host",
                    std::string("a grown-up is asked for before ") + pageMethod(shown.page));
    std::string keypad;
    for (int digit : shown.gate.keypad()) keypad += " " + std::to_string(digit);
    eng::log::debug("host",
                    "the gate asks for " + shown.gate.question() + " (keypad" + keypad + ")");
  }
  cards_.push_back(std::move(shown));
  // The card was moved from, but its kind is a plain enum that a move merely copies, so it can
  // still be read.
  if (shown.card == Card::Interstitial) eng::log::debug("host", "an interstitial is shown");
}

void DesktopHost::closeCard() {
  if (cards_.empty()) return;
  cards_.pop_front();
}

void DesktopHost::openGatedPage() {
  // Needs a gate in front. The page is copied out first because closeCard destroys the entry that
  // holds it.
  const Card page = cards_.front().page;
  openedPages_.push_back(pageMethod(page));
  eng::log::debug("host", std::string("a grown-up opened ") + pageMethod(page));
  closeCard();
  // Goes to the front, so the page follows its gate at once even when other cards are waiting.
  cards_.push_front({page});
}

// The card goes first, so a card the game asks for in answer to the reward does not queue behind
// the finished video. Clearing the flag and the clock lets advance announce the next video after
// another full loading time.
void DesktopHost::finishRewardedVideo() {
  closeCard();
  rewardedAnnounced_ = false;
  rewardedLoading_ = 0;
  if (settings_.rewarded) bridge::QuabbitoneOnUserEarnedReward();
}

std::optional<Card> DesktopHost::card() const {
  if (cards_.empty()) return std::nullopt;
  return cards_.front().card;
}

// The pointer leads into the queue and is valid only until the front card is removed.
const ParentalGate* DesktopHost::gate() const {
  if (cards_.empty() || cards_.front().card != Card::ParentalGate) return nullptr;
  return &cards_.front().gate;
}

bool DesktopHost::coversApp() const {
  if (cards_.empty()) return false;
  const Shown& front = cards_.front();
  // An ad of no length is gone before the game could go behind it.
  return isAd(front.card) && front.left > 0;
}

std::optional<eng::Rect> DesktopHost::iconAd() const {
  if (icon_.size.width <= 0 || icon_.size.height <= 0) return std::nullopt;
  const eng::Size now = layout().window;
  // A window without a size would mean dividing by zero, so the icon then stays as it was placed.
  // Otherwise each axis scales on its own: from 1024 by 768 to 2048 by 768, an icon at (100, 50)
  // moves to (200, 50) and doubles in width.
  if (iconWindow_.width <= 0 || iconWindow_.height <= 0 || now == iconWindow_) return icon_;
  const float sx = now.width / iconWindow_.width, sy = now.height / iconWindow_.height;
  return eng::Rect(icon_.origin.x * sx, icon_.origin.y * sy, icon_.size.width * sx,
                   icon_.size.height * sy);
}

HostLayout DesktopHost::layout() const {
  return HostLayout::forWindow(painted_ ? *painted_ : eng::Director::instance().windowSize());
}

void DesktopHost::advance(double dt) {
  if (settings_.announceRewarded && settings_.rewarded && !rewardedAnnounced_) {
    rewardedLoading_ += dt;
    if (rewardedLoading_ >= kRewardedLoadSeconds) {
      // Set before the game is told, so that one load is announced once.
      rewardedAnnounced_ = true;
      tell(HostEvent::RewardedAnnounced);
      bridge::QuabbitoneOnRewardADLoaded();
    }
  }
  if (cards_.empty()) return;
  // Time runs for the front card alone; a waiting ad keeps its full length. Time left over when an
  // ad ends is not passed on to the next card.
  Shown& front = cards_.front();
  switch (front.card) {
    case Card::Interstitial:
      front.left -= dt;
      if (front.left <= 0) closeCard();
      break;
    case Card::RewardedVideo:
      front.left -= dt;
      if (front.left <= 0) finishRewardedVideo();
      break;
    case Card::ParentalGate:
    case Card::MoreApps:
    case Card::RatingPrompt:
    case Card::AppStore:
      break;
  }
}

// --- pointer ----------------------------------------------------------------

bool DesktopHost::onPointer(eng::TouchEvent event, eng::Vec2 pixel) {
  const HostLayout l = layout();
  const auto icon = iconAd();
  const bool onIcon = icon && icon->containsPoint(pixel);
  if (event == eng::TouchEvent::Began) {
    // Decided when the pointer goes down and kept until it lifts, so a touch that starts in the
    // game and slides onto a banner still belongs to the game.
    iconPressed_ = cards_.empty() && onIcon;
    pointerCaptured_ = !cards_.empty() || iconPressed_ ||
                       (topBanner_ && l.topBanner(settings_.bannerHeight).containsPoint(pixel)) ||
                       (rectangleBanner_ && l.rectangleBanner.containsPoint(pixel));
  }
  if (!pointerCaptured_) return false;
  const bool lifted = event == eng::TouchEvent::Ended || event == eng::TouchEvent::Cancelled;
  // Released before the event is handled, but the lift itself still counts as taken by the
  // overlay.
  if (lifted) pointerCaptured_ = false;
  if (!cards_.empty()) {
    cardPointer(event, pixel, l);
  } else if (iconPressed_ && lifted) {
    iconPressed_ = false;
    // A cancelled touch, or one that slid off the icon before lifting, opens nothing.
    if (event == eng::TouchEvent::Ended && onIcon) {
      tell(HostEvent::IconAdTapped);
      tapIconAd();
    }
  }
  return true;
}

void DesktopHost::cardPointer(eng::TouchEvent event, eng::Vec2 pixel, const HostLayout& l) {
  const Card shown = cards_.front().card;
  // A rewarded video plays to its end; every other card can be closed.
  const bool closes = shown != Card::RewardedVideo && event == eng::TouchEvent::Ended &&
                      l.closeButton.containsPoint(pixel);
  if (shown == Card::ParentalGate) {
    const ParentalGate::Outcome outcome = cards_.front().gate.onPointer(event, pixel, l.keypad);
    // gateOutcome has already removed or replaced the gate. Going on to the close test could close
    // the card that is now in front.
    if (outcome != ParentalGate::Outcome::Waiting) return gateOutcome(outcome);
  }
  if (!closes) return;
  tell(HostEvent::CardClosed);
  pressClose();
}

bool DesktopHost::onKey(eng::Key key) {
  if (cards_.empty()) return false;
  // Other keys are swallowed, so the game does not react behind a card.
  if (key != eng::Key::Back) return true;
  if (isAd(cards_.front().card)) {
    eng::log::debug("host", "the back key waits for the ad to end");
  } else {
    eng::log::debug("host", "the back key closed a card");
    closeCard();
  }
  return true;
}

}  // namespace desktop
