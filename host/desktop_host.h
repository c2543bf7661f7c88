// The desktop host: a simulated ad service and host activity behind the
// bridge, so every path of the game can be seen on a desktop. Settings say
// which ads are ready and how tall the top banner is; queries answer from
// them unless a raw answer was set. Every call is logged with the game time.
// As an overlay it draws the banners, the icon ad and the full-screen cards
// (interstitial, rewarded video, the parental gate and the pages behind it)
// above the game. It never opens a browser or runs anything: the page of more
// apps and the rating prompt are cards with a close button.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bridge/host.h"
#include "engine/runtime/overlay.h"
#include "host/host_layout.h"
#include "host/parental_gate.h"

namespace desktop {

struct HostSettings {
  bool interstitial = true;
  bool icon = true;
  bool rewarded = true;
  // Top-banner height in pixels while the top banner is shown.
  int bannerHeight = 0;
  static constexpr int kMaxBannerHeight = 4096;
  // How long an interstitial or a rewarded video shows, in seconds; the game
  // is in the background while it does. A scenario's last 0 s unless it says.
  static constexpr double kAdSeconds = 5.0;
  double adSeconds = kAdSeconds;
  // The service tells the game by itself when a rewarded video has loaded
  // (a window run); a scenario delivers that notification itself.
  bool announceRewarded = false;
};

struct HostCall {
  double t = 0;
  std::string method;
  std::vector<std::variant<int, std::string>> args;
};

// The full-screen cards, one at a time, in the order they were asked for.
enum class Card { Interstitial, RewardedVideo, ParentalGate, MoreApps, RatingPrompt };

// What happened on the host that a scenario says with a host command: the
// player closed a card with its button, a grown-up held the gate's button
// long enough, or the service announced a rewarded video by itself.
enum class HostEvent { CardClosed, GatePassed, RewardedAnnounced };

class DesktopHost : public bridge::Host, public eng::Overlay {
 public:
  // A rewarded video takes this long to load before it is announced.
  static constexpr double kRewardedLoadSeconds = 1.0;

  explicit DesktopHost(HostSettings settings = {});

  HostSettings& settings() { return settings_; }
  const HostSettings& settings() const { return settings_; }
  // From now on `method` answers `text` (whatever the settings say).
  void setAnswer(const std::string& method, const std::string& text);
  // Told of each HostEvent as it happens (a recording of the session).
  void setEventListener(std::function<void(HostEvent)> listener);
  // What the close button of the card in front does (a rewarded video has
  // none); nothing without a card.
  void pressClose();
  // What a grown-up's three-second hold does: the page behind the gate in
  // front opens; nothing without a gate in front.
  void passGate();

  // --- bridge::Host --------------------------------------------------------
  void call(const std::string& method) override;
  void call(const std::string& method, int value) override;
  void call(const std::string& method, const std::string& text) override;
  void call(const std::string& method, int a, int b, int c, int d) override;
  std::optional<std::string> query(const std::string& method) override;
  std::optional<std::string> query(const std::string& method, int value) override;

  // --- eng::Overlay --------------------------------------------------------
  void draw(eng::Painter& painter) override;
  bool onPointer(eng::TouchEvent event, eng::Vec2 pixel) override;
  // While a card is shown every key is the card's: the back key closes the
  // parental gate, the page of more apps and the rating prompt, and does
  // nothing during an ad's countdown, as on a phone.
  bool onKey(eng::Key key) override;
  // While an interstitial or a rewarded video shows, as a phone's ad activity.
  bool coversApp() const override;
  void advance(double dt) override;

  // --- what the host shows and did ----------------------------------------
  // Hands over the calls logged since the last take (for dumps).
  std::vector<HostCall> takeLog();
  bool isTopBannerShown() const { return topBanner_; }
  // The icon ad in window pixels (left, top, width, height); empty = hidden.
  std::optional<eng::Rect> iconAd() const;
  std::optional<Card> card() const;
  // The pages the grown-up let through, in order ("moreApps", "Review_Popup").
  const std::vector<std::string>& openedPages() const { return openedPages_; }
  // Where things are drawn in the window last painted (or the director's window).
  HostLayout layout() const;

 private:
  struct Shown {
    Card card;
    double left = 0;             // seconds until a timed card ends by itself
    Card page = Card::MoreApps;  // what a parental gate stands in front of
  };
  void record(const std::string& method, std::vector<std::variant<int, std::string>> args);
  void act(const std::string& method);
  void askFor(Shown shown);
  void cardPointer(eng::TouchEvent event, eng::Vec2 pixel, const HostLayout& l);
  void closeCard();
  void openGatedPage();
  void finishRewardedVideo();
  void tell(HostEvent event);
  void drawCard(eng::Painter& painter, const HostLayout& l, const Shown& shown);

  HostSettings settings_;
  std::map<std::string, std::string> answers_;
  std::vector<HostCall> log_;
  std::function<void(HostEvent)> listener_;

  bool topBanner_ = false;
  bool rectangleBanner_ = false;
  eng::Rect icon_;
  std::deque<Shown> cards_;
  ParentalGate gate_;
  std::vector<std::string> openedPages_;

  bool rewardedAnnounced_ = false;
  double rewardedLoading_ = 0;
  // A pointer that went down on the overlay stays with it until it lifts.
  bool pointerCaptured_ = false;
  std::optional<eng::Size> painted_;
};

}  // namespace desktop
