/*
 * Simulates the ads and pages that a phone would show around the game. Calls and queries from the
 * game are logged; calls change the banner flags, the icon rectangle or a queue of full-screen
 * cards. Only the front card is live: time runs its countdown or its gate, input goes to it, and
 * it is painted over everything else, until its removal lets the next one start. Loaded and
 * finished rewarded videos go back to the game through the bridge's notifications. Drawing and hit
 * tests share one layout, so what is seen is what can be pressed.
 */
#include "host/desktop_host.h"

#include <algorithm>
#include <cmath>

#include "bridge/notifications.h"
#include "engine/core/log.h"
#include "engine/runtime/director.h"

namespace desktop {
namespace {

// Colours of what the host draws.
constexpr eng::Color4 kBannerColour{44, 48, 60, 255};
constexpr eng::Color4 kRectangleBannerColour{58, 62, 78, 240};
constexpr eng::Color4 kIconColour{245, 175, 40, 255};
constexpr eng::Color4 kInterstitialColour{22, 28, 46, 255};
constexpr eng::Color4 kRewardedColour{40, 22, 60, 255};
constexpr eng::Color4 kDimColour{0, 0, 0, 170};
constexpr eng::Color4 kPanelColour{246, 244, 236, 255};
constexpr eng::Color4 kHoldColour{90, 140, 210, 255};
constexpr eng::Color4 kHoldFillColour{35, 85, 165, 255};
constexpr eng::Color4 kCloseColour{210, 70, 60, 255};
constexpr eng::Color4 kLightText{255, 255, 255, 255};
constexpr eng::Color4 kDarkText{40, 40, 48, 255};

// Text heights at a window 768 pixels tall.
constexpr float kTitleText = 44, kBodyText = 26;
constexpr float kRadius = 14;

// The bridge's isYes accepts exactly "YES", so the capitals matter.
std::string yesNo(bool ready) {
  return ready ? "YES" : "NO";
}

float heightScale(const HostLayout& l) {
  return l.window.height / 768.0f;
}

eng::Vec2 centreOf(const eng::Rect& r) {
  return {r.midX(), r.midY()};
}

// Rounds up, so 4.2 s left reads 5 and the count reaches 0 only at the end. The tiny subtraction
// absorbs rounding errors from summed time steps: 3.0000000005 reads 3, not 4. Negative time reads
// 0.
int secondsLeft(double left) {
  return std::max(0, static_cast<int>(std::ceil(left - 1e-9)));
}

// These names match the calls that act answers with a gate, and they are what openedPages lists.
const char* pageMethod(Card page) {
  return page == Card::MoreApps ? "moreApps" : "Review_Popup";
}

// The cards that count down: an interstitial or a rewarded video.
bool isAd(Card card) {
  return card == Card::Interstitial || card == Card::RewardedVideo;
}

// What the grown-up is about to open, as the gate names it.
const char* pageTitle(Card page) {
  return page == Card::MoreApps ? "More apps" : "Rate this app";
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
  if (listener_) listener_(event);
}

// Tells the listener nothing: cardPointer reports CardClosed itself before it comes here. An
// interstitial closed this way loses the rest of its countdown.
void DesktopHost::pressClose() {
  if (!cards_.empty() && cards_.front().card != Card::RewardedVideo) closeCard();
}

// Like pressClose this tells no event; advance reports GatePassed when a real hold completes. The
// front card is checked because openGatedPage relies on a gate being there.
void DesktopHost::passGate() {
  if (!cards_.empty() && cards_.front().card == Card::ParentalGate) openGatedPage();
}

// --- calls ------------------------------------------------------------------

void DesktopHost::call(const std::string& method) {
  record(method, {});
  act(method);
}

void DesktopHost::call(const std::string& method, int value) {
  record(method, {value});
  if (method == "showRectangleBanner") rectangleBanner_ = true;
}

void DesktopHost::call(const std::string& method, const std::string& text) {
  // "firebaseEvent" is the only text call; the desktop has no analytics.
  record(method, {text});
}

void DesktopHost::call(const std::string& method, int a, int b, int c, int d) {
  record(method, {a, b, c, d});
  // A width or height of zero or less hides the icon, as iconAd then returns nothing.
  if (method == "showIconAd") icon_ = eng::Rect(a, b, c, d);
}

std::optional<std::string> DesktopHost::query(const std::string& method) {
  record(method, {});
  // A set answer wins over the settings and is returned as raw text, even one that is no valid
  // number or yes/no.
  if (auto it = answers_.find(method); it != answers_.end()) return it->second;
  if (method == "isLoadinterstitialAd" || method == "isAlertLoaded")
    return yesNo(settings_.interstitial);
  if (method == "isIconLoaded") return yesNo(settings_.icon);
  // A hidden banner has height 0 whatever the settings say, so the answer changes with bannerAdTop
  // and hideBanner.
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

// A method without a branch here has no effect beyond its log entry. Whether an ad is ready is
// decided at the moment of asking, and its length is copied into the card, so later changes to
// adSeconds leave queued ads alone.
void DesktopHost::act(const std::string& method) {
  if (method == "bannerAdTop") {
    topBanner_ = true;
  } else if (method == "hideBanner") {
    topBanner_ = false;
  } else if (method == "rectangleBannerHide") {
    rectangleBanner_ = false;
  } else if (method == "interstitialAd" || method == "ShowAlertAD") {
    if (settings_.interstitial) askFor({Card::Interstitial, settings_.adSeconds});
  } else if (method == "RewardVideoAD") {
    if (settings_.rewarded) askFor({Card::RewardedVideo, settings_.adSeconds});
  } else if (method == "moreApps") {
    askFor({Card::ParentalGate, 0, Card::MoreApps});
  } else if (method == "Review_Popup") {
    askFor({Card::ParentalGate, 0, Card::RatingPrompt});
  }
}

std::vector<HostCall> DesktopHost::takeLog() {
  std::vector<HostCall> taken;
  // The swap leaves the member log empty, so each call is handed over once.
  taken.swap(log_);
  return taken;
}

// --- cards ------------------------------------------------------------------

void DesktopHost::askFor(Shown shown) {
  // Asking again for a card that is already waiting (More pressed twice) shows it once.
  const bool waiting = std::any_of(cards_.begin(), cards_.end(), [&](const Shown& s) {
    // The page is compared too, because both gates are the same kind of card: moreApps twice
    // queues one gate, but moreApps and then Review_Popup queue two.
    return s.card == shown.card && s.page == shown.page;
  });
  if (waiting) return;
  cards_.push_back(shown);
  if (shown.card == Card::ParentalGate)
    eng::log::debug("host",
                    std::string("a grown-up is asked for before ") + pageMethod(shown.page));
  if (shown.card == Card::Interstitial) eng::log::debug("host", "an interstitial is shown");
}

void DesktopHost::closeCard() {
  if (cards_.empty()) return;
  cards_.pop_front();
  // A fresh gate drops any hold in progress, so the next gate cannot inherit part of the time.
  gate_ = ParentalGate{};
}

// Needs a parental gate in front. The page is read before closeCard removes the entry that holds
// it. It then goes to the front of the queue, not the back: a gate with an interstitial waiting
// behind it becomes the page, then the interstitial.
void DesktopHost::openGatedPage() {
  const Card page = cards_.front().page;
  openedPages_.push_back(pageMethod(page));
  eng::log::debug("host", std::string("a grown-up opened ") + pageMethod(page));
  closeCard();
  cards_.push_front({page});
}

void DesktopHost::finishRewardedVideo() {
  // The card is removed and the loading state reset before the game is notified, so the game's
  // reaction meets a queue without this video. The next video then has to load for the full
  // kRewardedLoadSeconds before it is announced.
  closeCard();
  rewardedAnnounced_ = false;
  rewardedLoading_ = 0;
  if (settings_.rewarded) bridge::QuabbitoneOnUserEarnedReward();
}

std::optional<Card> DesktopHost::card() const {
  if (cards_.empty()) return std::nullopt;
  return cards_.front().card;
}

bool DesktopHost::coversApp() const {
  if (cards_.empty()) return false;
  const Shown& front = cards_.front();
  // An ad of no length is gone before the game could go behind it.
  return isAd(front.card) && front.left > 0;
}

std::optional<eng::Rect> DesktopHost::iconAd() const {
  if (icon_.size.width <= 0 || icon_.size.height <= 0) return std::nullopt;
  return icon_;
}

HostLayout DesktopHost::layout() const {
  return HostLayout::forWindow(painted_ ? *painted_ : eng::Director::instance().windowSize());
}

// Loading time adds up even while a card is shown; with steps of 0.25 s the fourth reaches 1 s and
// announces the video. Only the front card uses dt, so waiting ads keep their full length, and
// time left over from a finished card is not passed on to the next.
void DesktopHost::advance(double dt) {
  if (settings_.announceRewarded && settings_.rewarded && !rewardedAnnounced_) {
    rewardedLoading_ += dt;
    if (rewardedLoading_ >= kRewardedLoadSeconds) {
      // Set before the notification, so the announcement is made once until a finished video
      // clears the flag.
      rewardedAnnounced_ = true;
      tell(HostEvent::RewardedAnnounced);
      bridge::QuabbitoneOnRewardADLoaded();
    }
  }
  if (cards_.empty()) return;
  // This reference dies when the front card is removed, so front must not be used after closeCard,
  // finishRewardedVideo or openGatedPage.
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
      if (gate_.advance(dt)) {
        // The event goes out while the gate is still in front; opening the page replaces it.
        tell(HostEvent::GatePassed);
        openGatedPage();
      }
      break;
    case Card::MoreApps:
    case Card::RatingPrompt:
      break;
  }
}

// --- pointer ----------------------------------------------------------------

bool DesktopHost::onPointer(eng::TouchEvent event, eng::Vec2 pixel) {
  const HostLayout l = layout();
  if (event == eng::TouchEvent::Began) {
    const auto icon = iconAd();
    // Ownership is settled only when the pointer goes down. A drag that began in the game stays
    // with the game even if a card opens during it.
    pointerCaptured_ = !cards_.empty() ||
                       (topBanner_ && l.topBanner(settings_.bannerHeight).containsPoint(pixel)) ||
                       (rectangleBanner_ && l.rectangleBanner.containsPoint(pixel)) ||
                       (icon && icon->containsPoint(pixel));
  }
  if (!pointerCaptured_) return false;
  // Released before the card handles the event, yet the lift itself still counts as the overlay's
  // and returns true.
  if (event == eng::TouchEvent::Ended || event == eng::TouchEvent::Cancelled)
    pointerCaptured_ = false;
  if (!cards_.empty()) cardPointer(event, pixel, l);
  return true;
}

void DesktopHost::cardPointer(eng::TouchEvent event, eng::Vec2 pixel, const HostLayout& l) {
  // Copied, not referenced, since pressClose below removes the front card.
  const Card shown = cards_.front().card;
  // The gate gets the events of every phase, as it has to follow the whole hold and not just the
  // lift.
  if (shown == Card::ParentalGate) gate_.onPointer(event, pixel, l.holdButton);
  // A rewarded video plays to its end; every other card can be closed.
  const bool closes = shown != Card::RewardedVideo && event == eng::TouchEvent::Ended &&
                      l.closeButton.containsPoint(pixel);
  if (!closes) return;
  tell(HostEvent::CardClosed);
  pressClose();
}

bool DesktopHost::onKey(eng::Key key) {
  if (cards_.empty()) return false;
  // Other keys are swallowed without effect, so the game gets none while a card is up.
  if (key != eng::Key::Back) return true;
  if (isAd(cards_.front().card)) {
    eng::log::debug("host", "the back key waits for the ad to end");
  } else {
    eng::log::debug("host", "the back key closed a card");
    // Closes without a CardClosed event, which stands for the button alone. Closing a gate here
    // does not open its page.
    closeCard();
  }
  return true;
}

// --- drawing ----------------------------------------------------------------

void DesktopHost::draw(eng::Painter& painter) {
  // Must come before layout(), which reads this size; otherwise the first draw after a resize
  // would use the old window.
  painted_ = painter.size();
  const HostLayout l = layout();
  const float k = heightScale(l);
  if (topBanner_ && settings_.bannerHeight > 0) {
    const eng::Rect strip = l.topBanner(settings_.bannerHeight);
    painter.fillRect(strip, kBannerColour);
    painter.drawText("Ad banner", centreOf(strip), strip.size.height * 0.5f, kLightText);
  }
  if (rectangleBanner_) {
    painter.fillRoundedRect(l.rectangleBanner, kRadius * k, kRectangleBannerColour);
    painter.drawText("Ad", centreOf(l.rectangleBanner), kTitleText * k, kLightText);
  }
  if (const auto icon = iconAd()) {
    painter.fillRoundedRect(*icon, icon->size.height * 0.2f, kIconColour);
    painter.drawText("App", centreOf(*icon), icon->size.height * 0.3f, kDarkText);
  }
  // Drawn last, so that the card lies over the banners and the icon.
  if (!cards_.empty()) drawCard(painter, l, cards_.front());
}

void DesktopHost::drawCard(eng::Painter& painter, const HostLayout& l, const Shown& shown) {
  const float k = heightScale(l);
  const eng::Vec2 centre = centreOf(l.screen);
  // y grows downwards, so adding moves the text lower. The offsets are for a window 768 pixels
  // tall: at 384, k is 0.5 and 60 becomes 30.
  const eng::Vec2 below{centre.x, centre.y + 60 * k};
  const eng::Vec2 panelTop{l.panel.midX(), l.panel.minY() + 60 * k};
  const eng::Vec2 panelMiddle{l.panel.midX(), l.panel.minY() + 130 * k};
  switch (shown.card) {
    case Card::Interstitial:
      painter.fillRect(l.screen, kInterstitialColour);
      painter.drawText("Advertisement", centre, kTitleText * k, kLightText);
      painter.drawText("closes in " + std::to_string(secondsLeft(shown.left)) + " s", below,
                       kBodyText * k, kLightText);
      break;
    case Card::RewardedVideo:
      painter.fillRect(l.screen, kRewardedColour);
      painter.drawText("Video ad", centre, kTitleText * k, kLightText);
      painter.drawText("reward in " + std::to_string(secondsLeft(shown.left)) + " s", below,
                       kBodyText * k, kLightText);
      // Returns instead of breaking, which skips the close button at the end; cardPointer ignores
      // that button for this card as well.
      return;
    case Card::ParentalGate: {
      painter.fillRect(l.screen, kDimColour);
      painter.fillRoundedRect(l.panel, kRadius * k, kPanelColour);
      const GateWords words = ParentalGate::words(pageTitle(shown.page));
      painter.drawText(words.page, panelTop, kTitleText * k, kDarkText);
      // The two lines sit 0.7 of a text height above and below the middle: at k = 1 that is 18.2
      // pixels each way, so 36.4 apart for text 26 high.
      painter.drawText(words.who, {panelMiddle.x, panelMiddle.y - kBodyText * k * 0.7f},
                       kBodyText * k, kDarkText);
      painter.drawText(words.how, {panelMiddle.x, panelMiddle.y + kBodyText * k * 0.7f},
                       kBodyText * k, kDarkText);
      painter.fillRoundedRect(l.holdButton, kRadius * k, kHoldColour);
      eng::Rect fill = l.holdButton;
      // The fill grows from the left edge with the hold: at a progress of 0.5 a button 260 wide is
      // filled for 130.
      fill.size.width *= static_cast<float>(gate_.progress());
      if (fill.size.width > 0) painter.fillRoundedRect(fill, kRadius * k, kHoldFillColour);
      painter.drawText("Hold", centreOf(l.holdButton), kBodyText * k, kLightText);
      break;
    }
    case Card::MoreApps:
    case Card::RatingPrompt:
      painter.fillRect(l.screen, kDimColour);
      painter.fillRoundedRect(l.panel, kRadius * k, kPanelColour);
      painter.drawText(shown.card == Card::MoreApps ? "More apps" : "Rate Pinecamp", panelTop,
                       kTitleText * k, kDarkText);
      painter.drawText(shown.card == Card::MoreApps ? "The page of more apps opens here"
                                                    : "The rating prompt opens here",
                       panelMiddle, kBodyText * k, kDarkText);
      break;
  }
  // Half the height as the radius turns the square button into a circle.
  painter.fillRoundedRect(l.closeButton, l.closeButton.size.height / 2, kCloseColour);
  painter.drawText("X", centreOf(l.closeButton), l.closeButton.size.height * 0.5f, kLightText);
}

}  // namespace desktop
