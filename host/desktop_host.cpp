#include "host/desktop_host.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "bridge/notifications.h"
#include "engine/core/log.h"
#include "engine/runtime/director.h"
#include "host/house_style.h"

namespace desktop {
namespace {

// Text heights at a window 768 pixels tall.
constexpr float kTitleText = 44, kBodyText = 26, kKeyText = 44;
constexpr float kKeyRadius = 22, kCardRadius = 28;

// What each page card says, and the gate's name for it.
struct PageWords {
  Card card;
  const char* gateTitle;
  const char* title;
  const char* line1;
  const char* line2;
};
constexpr PageWords kPages[] = {
    {Card::MoreApps, "More apps", "More apps", "The page of more apps opens here", ""},
    {Card::RatingPrompt, "Rate this app", "Rate Pinecamp", "The rating prompt opens here", ""},
    {Card::AppStore, "App store", "App store", "A phone would open the app store here,",
     "at the page of the app in the ad"},
};

const PageWords& wordsOf(Card page) {
  for (const PageWords& w : kPages)
    if (w.card == page) return w;
  return kPages[0];
}

// The accent of each key of the gate's keypad, in reading order.
constexpr eng::Color4 kKeyColours[] = {style::kBlue,   style::kTeal,  style::kGrass, style::kOrange,
                                       style::kViolet, style::kPink,  style::kBlue,  style::kTeal,
                                       style::kGrass,  style::kOrange};
static_assert(std::size(kKeyColours) == ParentalGate::kKeys);

std::string yesNo(bool ready) {
  return ready ? "YES" : "NO";
}

eng::Vec2 centreOf(const eng::Rect& r) {
  return {r.midX(), r.midY()};
}

int secondsLeft(double left) {
  return std::max(0, static_cast<int>(std::ceil(left - 1e-9)));
}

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
  if (listener_) listener_(event);
}

void DesktopHost::pressClose() {
  if (!cards_.empty() && cards_.front().card != Card::RewardedVideo) closeCard();
}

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
  if (method == "showRectangleBanner") rectangleBanner_ = true;
}

void DesktopHost::call(const std::string& method, const std::string& text) {
  // "firebaseEvent" is the only text call; the desktop has no analytics.
  record(method, {text});
}

void DesktopHost::call(const std::string& method, int a, int b, int c, int d) {
  record(method, {a, b, c, d});
  if (method == "showIconAd") icon_ = eng::Rect(a, b, c, d);
}

std::optional<std::string> DesktopHost::query(const std::string& method) {
  record(method, {});
  if (auto it = answers_.find(method); it != answers_.end()) return it->second;
  if (method == "isLoadinterstitialAd" || method == "isAlertLoaded")
    return yesNo(settings_.interstitial);
  if (method == "isIconLoaded") return yesNo(settings_.icon);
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
  taken.swap(log_);
  return taken;
}

// --- cards ------------------------------------------------------------------

void DesktopHost::askFor(Shown shown) {
  // Asking again for a card that is already waiting (More pressed twice) shows it once.
  const bool waiting = std::any_of(cards_.begin(), cards_.end(), [&](const Shown& s) {
    return s.card == shown.card && s.page == shown.page;
  });
  if (waiting) return;
  if (shown.card == Card::ParentalGate) {
    shown.gate = ParentalGate(random_);
    eng::log::debug("host",
                    std::string("a grown-up is asked for before ") + pageMethod(shown.page));
    std::string keypad;
    for (int digit : shown.gate.keypad()) keypad += " " + std::to_string(digit);
    eng::log::debug("host",
                    "the gate asks for " + shown.gate.question() + " (keypad" + keypad + ")");
  }
  cards_.push_back(std::move(shown));
  if (shown.card == Card::Interstitial) eng::log::debug("host", "an interstitial is shown");
}

void DesktopHost::closeCard() {
  if (cards_.empty()) return;
  cards_.pop_front();
}

void DesktopHost::openGatedPage() {
  const Card page = cards_.front().page;
  openedPages_.push_back(pageMethod(page));
  eng::log::debug("host", std::string("a grown-up opened ") + pageMethod(page));
  closeCard();
  cards_.push_front({page});
}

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
  return icon_;
}

HostLayout DesktopHost::layout() const {
  return HostLayout::forWindow(painted_ ? *painted_ : eng::Director::instance().windowSize());
}

void DesktopHost::advance(double dt) {
  if (settings_.announceRewarded && settings_.rewarded && !rewardedAnnounced_) {
    rewardedLoading_ += dt;
    if (rewardedLoading_ >= kRewardedLoadSeconds) {
      rewardedAnnounced_ = true;
      tell(HostEvent::RewardedAnnounced);
      bridge::QuabbitoneOnRewardADLoaded();
    }
  }
  if (cards_.empty()) return;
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
    iconPressed_ = cards_.empty() && onIcon;
    pointerCaptured_ = !cards_.empty() || iconPressed_ ||
                       (topBanner_ && l.topBanner(settings_.bannerHeight).containsPoint(pixel)) ||
                       (rectangleBanner_ && l.rectangleBanner.containsPoint(pixel));
  }
  if (!pointerCaptured_) return false;
  const bool lifted = event == eng::TouchEvent::Ended || event == eng::TouchEvent::Cancelled;
  if (lifted) pointerCaptured_ = false;
  if (!cards_.empty()) {
    cardPointer(event, pixel, l);
  } else if (iconPressed_ && lifted) {
    iconPressed_ = false;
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
    if (outcome != ParentalGate::Outcome::Waiting) return gateOutcome(outcome);
  }
  if (!closes) return;
  tell(HostEvent::CardClosed);
  pressClose();
}

bool DesktopHost::onKey(eng::Key key) {
  if (cards_.empty()) return false;
  if (key != eng::Key::Back) return true;
  if (isAd(cards_.front().card)) {
    eng::log::debug("host", "the back key waits for the ad to end");
  } else {
    eng::log::debug("host", "the back key closed a card");
    closeCard();
  }
  return true;
}

// --- drawing ----------------------------------------------------------------

void DesktopHost::draw(eng::Painter& painter) {
  painted_ = painter.size();
  const HostLayout l = layout();
  const float k = l.scale;
  if (topBanner_ && settings_.bannerHeight > 0) {
    const eng::Rect strip = l.topBanner(settings_.bannerHeight);
    painter.fillRect(strip, style::kOutline);
    eng::Rect face = strip;
    face.size.height = std::max(0.0f, face.size.height - 3 * k);
    painter.fillRect(face, style::kCream);
    style::adTag(painter, strip, k);
    painter.drawText("Ad banner", centreOf(strip), strip.size.height * 0.45f, style::kOutline);
  }
  if (rectangleBanner_) drawRectangleBanner(painter, l);
  if (const auto icon = iconAd()) {
    const float side = std::min(icon->size.width, icon->size.height);
    style::button(painter, *icon, side * 0.24f, style::kViolet, k, iconPressed_);
    style::glyph(painter, style::Glyph::Star, *icon, style::kSunshine, k);
    style::adTag(painter, *icon, k);
  }
  if (!cards_.empty()) drawCard(painter, l, cards_.front());
}

void DesktopHost::drawCard(eng::Painter& painter, const HostLayout& l, const Shown& shown) {
  const float k = l.scale;
  const eng::Vec2 centre = centreOf(l.screen);
  const eng::Vec2 below{centre.x, centre.y + 60 * k};
  switch (shown.card) {
    case Card::Interstitial:
    case Card::RewardedVideo: {
      // An ad fills the screen: a muted sky, a panel, and its countdown.
      const bool video = shown.card == Card::RewardedVideo;
      painter.fillRect(l.screen, video ? style::muted(style::kViolet) : style::kSky);
      style::panel(painter, l.panel, k);
      painter.drawText(video ? "Video ad" : "Advertisement", l.title, kTitleText * k,
                       style::kOutline);
      const eng::Rect badge{centre.x - 60 * k, centre.y - 60 * k, 120 * k, 120 * k};
      style::button(painter, badge, 60 * k, video ? style::kTeal : style::kOrange, k);
      style::glyph(painter, video ? style::Glyph::Play : style::Glyph::Star, badge, style::kWhite,
                   k);
      painter.drawText(std::string(video ? "reward in " : "closes in ") +
                           std::to_string(secondsLeft(shown.left)) + " s",
                       {centre.x, below.y + 60 * k}, kBodyText * k, style::kOutline);
      if (video) return;
      break;
    }
    case Card::ParentalGate: {
      style::veil(painter, l.screen);
      style::panel(painter, l.panel, k);
      const GateWords words = shown.gate.words(wordsOf(shown.page).gateTitle);
      painter.drawText(words.page, l.title, kTitleText * k, style::kOutline);
      painter.drawText(words.who, l.line1, kBodyText * k, style::kOutline);
      painter.drawText(words.how, l.line2, kBodyText * k, style::kOutline);
      const std::optional<int> held = shown.gate.heldKey();
      for (int i = 0; i < ParentalGate::kKeys; ++i) {
        const eng::Rect& key = l.keypad[i];
        const bool down = held == i;
        style::button(painter, key, kKeyRadius * k, kKeyColours[i], k, down);
        const float sink = down ? 5 * k : 0;
        painter.drawText(std::to_string(shown.gate.keypad()[i]),
                         {key.midX(), key.midY() - 3 * k + sink}, kKeyText * k, style::kWhite);
      }
      break;
    }
    case Card::MoreApps:
    case Card::RatingPrompt:
    case Card::AppStore: {
      style::veil(painter, l.screen);
      style::panel(painter, l.panel, k);
      const PageWords& words = wordsOf(shown.card);
      painter.drawText(words.title, l.title, kTitleText * k, style::kOutline);
      painter.drawText(words.line1, l.line1, kBodyText * k, style::kOutline);
      if (*words.line2) painter.drawText(words.line2, l.line2, kBodyText * k, style::kOutline);
      drawPagePicture(painter, l, shown.card);
      break;
    }
  }
  style::button(painter, l.closeButton, l.closeButton.size.height / 2, style::kTomato, k);
  style::glyph(painter, style::Glyph::Cross, l.closeButton, style::kWhite, k);
}

// The rectangle banner: a panel holding a little landscape picture, and "Ad".
void DesktopHost::drawRectangleBanner(eng::Painter& painter, const HostLayout& l) {
  const float k = l.scale;
  const eng::Rect& r = l.rectangleBanner;
  style::panel(painter, r, k);
  const float in = 18 * k;
  const eng::Rect picture{r.minX() + in, r.minY() + in, r.size.width - 2 * in,
                          r.size.height * 0.62f - in};
  painter.fillRoundedRect(picture, 14 * k, style::kSky);
  const float sun = picture.size.height * 0.36f;
  painter.fillRoundedRect({picture.minX() + sun * 0.5f, picture.minY() + sun * 0.3f, sun, sun},
                          sun / 2, style::kSunshine);
  const float hill = picture.size.height * 0.45f;
  painter.fillRoundedRect({picture.minX(), picture.maxY() - hill, picture.size.width, hill}, 14 * k,
                          style::kForest);
  painter.drawText("Ad", {r.midX(), picture.maxY() + (r.maxY() - picture.maxY()) * 0.45f},
                   kTitleText * k, style::kOutline);
  style::adTag(painter, r, k);
}

// Below a page's words, what the page would hold: app tiles, the rating's
// stars, the way to the store.
void DesktopHost::drawPagePicture(eng::Painter& painter, const HostLayout& l, Card page) {
  const float k = l.scale;
  constexpr style::Glyph kTiles[] = {style::Glyph::Star, style::Glyph::Play, style::Glyph::Tick};
  constexpr eng::Color4 kTileColours[] = {style::kOrange, style::kTeal, style::kPink};
  const eng::Rect& first = l.keypad[1];
  const float side = first.size.width * 1.2f, gap = side * 0.4f;
  const float top = first.minY() + first.size.height * 0.3f;
  switch (page) {
    case Card::MoreApps:
      for (int i = 0; i < 3; ++i) {
        const eng::Rect tile{l.panel.midX() + (i - 1) * (side + gap) - side / 2, top, side, side};
        style::button(painter, tile, kCardRadius * k, kTileColours[i], k);
        style::glyph(painter, kTiles[i], tile, style::kWhite, k);
      }
      break;
    case Card::RatingPrompt:
      for (int i = 0; i < 5; ++i) {
        const float star = side * 0.9f;
        const eng::Rect box{l.panel.midX() + (i - 2) * star * 1.15f - star / 2, top, star, star};
        style::glyph(painter, style::Glyph::Star, box, style::kOutline, k);
        const float in = star * 0.09f;
        style::glyph(painter, style::Glyph::Star,
                     {box.minX() + in, box.minY() + in * 1.2f, star - 2 * in, star - 2 * in},
                     style::kSunshine, k);
      }
      break;
    default: {
      const eng::Rect tile{l.panel.midX() - side / 2, top, side, side};
      style::button(painter, tile, kCardRadius * k, style::kBlue, k);
      style::glyph(painter, style::Glyph::Arrow, tile, style::kWhite, k);
      break;
    }
  }
}

}  // namespace desktop
