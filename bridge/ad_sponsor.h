// Calls into the host activity: rating prompt, app-open notice, analytics
// event, sponsor ads and the level text.
#pragma once

#include <string>

namespace bridge {

class AdSponsor {
 public:
  static void RateGame();
  static void AppOpenMethod();
  static void setFirebaseEvent(const std::string& eventName);
  static void showSponsorAds();
  static void showVideoSponsorAds();
  // The host's text for level `level`; empty when the host has none.
  static std::string Show_Level_No(int level);
};

}  // namespace bridge
