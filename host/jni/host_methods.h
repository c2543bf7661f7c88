// The host's methods as the game calls them: which class each belongs to and
// its JNI signature. The signature follows from how the bridge calls it: no
// argument, one int, one string or four ints, returning nothing or a string.
#pragma once

#include <string_view>

namespace jni {

enum class HostClass { Activity, AdService };

struct HostMethod {
  std::string_view name;
  HostClass owner;
  std::string_view signature;
};

inline constexpr const char* kNoArgs = "()V";
inline constexpr const char* kOneInt = "(I)V";
inline constexpr const char* kOneText = "(Ljava/lang/String;)V";
inline constexpr const char* kFourInts = "(IIII)V";
inline constexpr const char* kTextResult = "()Ljava/lang/String;";
inline constexpr const char* kIntToText = "(I)Ljava/lang/String;";

inline constexpr HostMethod kHostMethods[] = {
    // The host activity.
    {"Review_Popup", HostClass::Activity, kNoArgs},
    {"AppOpenMethod", HostClass::Activity, kNoArgs},
    {"firebaseEvent", HostClass::Activity, kOneText},
    {"showSponsorAdsMethod", HostClass::Activity, kNoArgs},
    {"showVideoSponsorAdsMethod", HostClass::Activity, kNoArgs},
    {"Show_Level_call", HostClass::Activity, kIntToText},
    // The ad service.
    {"bannerAdTop", HostClass::AdService, kNoArgs},
    {"bannerAdBottom", HostClass::AdService, kNoArgs},
    {"hideBanner", HostClass::AdService, kNoArgs},
    {"bannerHeight", HostClass::AdService, kTextResult},
    {"interstitialAd", HostClass::AdService, kNoArgs},
    {"isLoadinterstitialAd", HostClass::AdService, kTextResult},
    {"showIconAd", HostClass::AdService, kFourInts},
    {"isIconLoaded", HostClass::AdService, kTextResult},
    {"showRectangleBanner", HostClass::AdService, kOneInt},
    {"rectangleBannerHide", HostClass::AdService, kNoArgs},
    {"ShowAlertAD", HostClass::AdService, kNoArgs},
    {"isAlertLoaded", HostClass::AdService, kTextResult},
    {"AppOpenAD", HostClass::AdService, kNoArgs},
    {"moreApps", HostClass::AdService, kNoArgs},
    {"RewardVideoAD", HostClass::AdService, kNoArgs},
};

// The row of `name`, or null for a method the host does not have.
constexpr const HostMethod* findHostMethod(std::string_view name) {
  for (const HostMethod& m : kHostMethods)
    if (m.name == name) return &m;
  return nullptr;
}

}  // namespace jni
