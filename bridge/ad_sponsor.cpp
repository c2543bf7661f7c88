/*
 * Turns each static call into a named message to whichever host is installed at that moment,
 * keeping no state of its own; only the level text brings an answer back.
 */
#include "bridge/ad_sponsor.h"

#include "bridge/host.h"

namespace bridge {

void AdSponsor::RateGame() {
  host().call("Review_Popup");
}

void AdSponsor::AppOpenMethod() {
  host().call("AppOpenMethod");
}

void AdSponsor::setFirebaseEvent(const std::string& eventName) {
  host().call("firebaseEvent", eventName);
}

void AdSponsor::showSponsorAds() {
  host().call("showSponsorAdsMethod");
}

void AdSponsor::showVideoSponsorAds() {
  host().call("showVideoSponsorAdsMethod");
}

std::string AdSponsor::Show_Level_No(int level) {
  return host().query("Show_Level_call", level).value_or("");
}

}  // namespace bridge
