// The desktop host: a simulated ad service and host activity behind the
// bridge, so every path of the game can be seen on a desktop. Settings say
// which ads are ready and how tall the top banner is; queries answer from
// them unless a raw answer was set. Every call is logged with the game time.
// As an overlay it draws the banners, the icon ad and the full-screen cards
// (interstitial, rewarded video, the grown-ups' gate and the pages behind it)
// above the game. It never opens a browser or runs anything: the page of more
// apps, the rating prompt and the store the icon ad leads to are cards with a
// close button.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bridge/host.h"
#include "engine/runtime/overlay.h"
#include "engine/runtime/random.h"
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
// AppStore is where a tap on the icon ad leads.
enum class Card { Interstitial, RewardedVideo, ParentalGate, MoreApps, RatingPrompt, AppStore };

// What happened on the host that a scenario says with a host command: the
// player closed a card with its button (or closed the gate by a wrong key), a
// grown-up answered the gate, the player tapped the icon ad, or the service
// announced a rewarded video by itself.
enum class HostEvent { CardClosed, GatePassed, IconAdTapped, RewardedAnnounced };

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
  // What a grown-up's right answer does: the page behind the gate in front
  // opens; nothing without a gate in front.
  void passGate();
  // The gate's key showing `digit` pressed; nothing without a gate in front.
  void pressKeypad(int digit);
  // What a tap on the icon ad does: the gate before the store it leads to;
  // nothing while the icon is hidden or a card is in front.
  void tapIconAd();
  // The gates' questions and keypads come from the host's own generator, so
  // that they never draw from the game's; the same seed asks the same.
  void reseed(std::uint32_t seed) { random_.seed(seed); }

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
  // grown-ups' gate and the pages behind it, and does nothing during an ad's
  // countdown, as on a phone.
  bool onKey(eng::Key key) override;
  // While an interstitial or a rewarded video shows, as a phone's ad activity.
  bool coversApp() const override;
  void advance(double dt) override;

  // --- what the host shows and did ----------------------------------------
  // Hands over the calls logged since the last take (for dumps).
  std::vector<HostCall> takeLog();
  bool isTopBannerShown() const { return topBanner_; }
  // The icon ad in window pixels (left, top, width, height); empty = hidden.
  // The game places it in the window of the moment; a window resized since
  // (the game's picture stretched with it) carries it along.
  std::optional<eng::Rect> iconAd() const;
  std::optional<Card> card() const;
  // The gate in front; nothing when the card in front is no gate.
  const ParentalGate* gate() const;
  // The pages the grown-up let through, in order ("moreApps", "Review_Popup", "iconAd").
  const std::vector<std::string>& openedPages() const { return openedPages_; }
  // Where things are drawn in the window last painted (or the director's window).
  HostLayout layout() const;

 private:
  struct Shown {
    Card card;
    double left = 0;             // seconds until a timed card ends by itself
    Card page = Card::MoreApps;  // what a gate stands in front of
    ParentalGate gate{};         // a gate's question and keypad
  };
  void record(const std::string& method, std::vector<std::variant<int, std::string>> args);
  void act(const std::string& method);
  void askFor(Shown shown);
  void cardPointer(eng::TouchEvent event, eng::Vec2 pixel, const HostLayout& l);
  void gateOutcome(ParentalGate::Outcome outcome);
  void closeCard();
  void openGatedPage();
  void finishRewardedVideo();
  void tell(HostEvent event);
  void drawCard(eng::Painter& painter, const HostLayout& l, const Shown& shown);
  static void drawRectangleBanner(eng::Painter& painter, const HostLayout& l);
  static void drawPagePicture(eng::Painter& painter, const HostLayout& l, Card page);

  HostSettings settings_;
  std::map<std::string, std::string> answers_;
  std::vector<HostCall> log_;
  std::function<void(HostEvent)> listener_;

  bool topBanner_ = false;
  bool rectangleBanner_ = false;
  eng::Rect icon_;
  eng::Size iconWindow_;  // the window the game placed the icon ad in
  std::deque<Shown> cards_;
  eng::Random random_;
  std::vector<std::string> openedPages_;

  bool rewardedAnnounced_ = false;
  double rewardedLoading_ = 0;
  // A pointer that went down on the overlay stays with it until it lifts.
  bool pointerCaptured_ = false;
  // A touch that began on the icon ad, which opens its gate if it lifts there.
  bool iconPressed_ = false;
  std::optional<eng::Size> painted_;
};

}  // namespace desktop
