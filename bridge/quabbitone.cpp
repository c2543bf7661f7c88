/*
 * Translates ad requests into named host calls and turns the host's text answers into integers and
 * booleans. Nothing is cached, so each question asks the host again. The icon ad alone needs
 * geometry: its design-unit rectangle is scaled to the current screen before it is sent. The
 * listener slot defined here is read by the reward notifications.
 */
#include "bridge/quabbitone.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string>

#include "bridge/host.h"
#include "engine/runtime/director.h"

namespace bridge {
namespace {

// A host that gives no answer counts as a no.
bool queryYes(const std::string& method) {
  auto answer = host().query(method);
  return answer && Quabbitone::isYes(*answer);
}

// The window in pixels: the view's frame size, else the window the engine was told of.
eng::Size screenPixels() {
  auto& director = eng::Director::instance();
  if (auto* view = director.getView()) return view->frameSize();
  return director.windowSize();
}

}  // namespace

// Notifications call through this pointer, so a listener has to be removed before it is destroyed.
QuabbitoneRewardListener* quabbitoneRewardListener = nullptr;

void Quabbitone::showBannerAdsTop() {
  host().call("bannerAdTop");
}

void Quabbitone::showBannerAdsBottom() {
  host().call("bannerAdBottom");
}

void Quabbitone::hideBannerAds() {
  host().call("hideBanner");
}

int Quabbitone::getBannerHeight() {
  auto answer = host().query("bannerHeight");
  return answer ? parseHostInt(*answer) : 0;
}

void Quabbitone::showInterstitialAds() {
  host().call("interstitialAd");
}

bool Quabbitone::isInterstitalADLoaded() {
  return queryYes("isLoadinterstitialAd");
}

void Quabbitone::showIconAd(float x, float y, float w, float h) {
  const eng::Size screen = screenPixels();
  const IconAdPixels px = iconAdPixels(x, y, w, h, screen.width, screen.height);
  host().call("showIconAd", px.left, px.top, px.width, px.height);
}

void Quabbitone::hideIconAd() {
  showIconAd(0, 0, 0, 0);
}

bool Quabbitone::isIconADLoaded() {
  return queryYes("isIconLoaded");
}

void Quabbitone::showRectangleBanner(int position) {
  host().call("showRectangleBanner", position);
}

void Quabbitone::hideRectangleBanner() {
  host().call("rectangleBannerHide");
}

void Quabbitone::ShowOverlayAD() {
  host().call("ShowAlertAD");
}

bool Quabbitone::isOverlayADLoaded() {
  return queryYes("isAlertLoaded");
}

void Quabbitone::showAppOpenAD() {
  host().call("AppOpenAD");
}

void Quabbitone::showMoreApps() {
  host().call("moreApps");
}

void Quabbitone::showRewardAds() {
  host().call("RewardVideoAD");
}

void Quabbitone::setQuabbitoneRewardListener(QuabbitoneRewardListener* listener) {
  quabbitoneRewardListener = listener;
}

// Clears the slot whoever filled it, so a late call also drops a listener that has since replaced
// the caller's own.
void Quabbitone::removeQuabbitoneRewardListener() {
  quabbitoneRewardListener = nullptr;
}

int Quabbitone::parseHostInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  // Only a minus is carried into `digits`, because std::from_chars rejects a leading plus.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Parse the digits with their sign so that INT_MIN itself still fits.
  std::string digits = negative ? "-" : "";
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) digits += text[i++];
  int value = 0;
  // "-12px" leaves "-12" in `digits` and gives -12; "99999999999" is out of range and gives the
  // largest int.
  const std::errc error = std::from_chars(digits.data(), digits.data() + digits.size(), value).ec;
  if (error == std::errc::result_out_of_range)
    return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  // Blank text or a lone sign leaves no digits to parse, which is an error here and gives 0.
  return error == std::errc() ? value : 0;
}

bool Quabbitone::isYes(std::string_view text) {
  // The match is exact: "yes" or "YES" with a trailing blank is a no.
  return text == "YES";
}

IconAdPixels Quabbitone::iconAdPixels(float x, float y, float w, float h, float screenW,
                                      float screenH) {
  // Design space is 1024 x 768 with y pointing up, while host pixels count down from the top, so y
  // is flipped before scaling. On a 2048 x 1536 screen both scales are 2: centre (512, 384) with
  // size 100 x 50 gives left 924, top 718, width 200, height 100. The casts drop fractions.
  const float sx = screenW / 1024.0f;
  const float sy = screenH / 768.0f;
  return {static_cast<int>((x - w / 2) * sx), static_cast<int>((768 - (y + h / 2)) * sy),
          static_cast<int>(w * sx), static_cast<int>(h * sy)};
}

}  // namespace bridge
