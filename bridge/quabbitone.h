// Calls into the host's ad service: banners, interstitials, the icon ad, the
// rectangle banner, the overlay and app-open ads, rewarded videos and the
// page of more apps; plus the rewarded-video listener slot.
#pragma once

#include <string_view>

#include "bridge/reward_listener.h"

namespace bridge {

// The host's screen rectangle in pixels, from the top-left corner.
struct IconAdPixels {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const IconAdPixels&) const = default;
};

class Quabbitone {
 public:
  // Where the host shows the rectangle banner; the exit popup passes 4.
  static constexpr int rectangleBannerPostion = 4;

  static void showBannerAdsTop();
  static void showBannerAdsBottom();
  static void hideBannerAds();
  // The top banner's height in pixels; 0 while none is shown.
  static int getBannerHeight();
  static void showInterstitialAds();
  static bool isInterstitalADLoaded();
  // The icon ad at a centre and size in design units.
  static void showIconAd(float x, float y, float w, float h);
  // Shows the icon ad with zero size at the bottom-left corner.
  static void hideIconAd();
  static bool isIconADLoaded();
  static void showRectangleBanner(int position);
  static void hideRectangleBanner();
  static void ShowOverlayAD();
  static bool isOverlayADLoaded();
  static void showAppOpenAD();
  static void showMoreApps();
  static void showRewardAds();
  // Replaces any listener registered before, without telling it.
  static void setQuabbitoneRewardListener(QuabbitoneRewardListener* listener);
  static void removeQuabbitoneRewardListener();

  // Host text read as a decimal integer like strtol: leading blanks and a
  // sign allowed, reading stops at the first non-digit, no number gives 0,
  // and a number beyond an int is clamped to the int range.
  static int parseHostInt(std::string_view text);
  // True exactly when the text is "YES".
  static bool isYes(std::string_view text);
  // A rectangle by centre and size in design units as the host's integer
  // pixels for a screen of `screenW` x `screenH` pixels.
  static IconAdPixels iconAdPixels(float x, float y, float w, float h, float screenW,
                                   float screenH);
};

}  // namespace bridge
