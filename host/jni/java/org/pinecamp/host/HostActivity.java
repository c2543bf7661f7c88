package org.pinecamp.host;

/** The example host activity: records each call; the level text answers what was set. */
public final class HostActivity {
  private HostActivity() {}

  public static void Review_Popup() {
    HostRecord.add("Review_Popup");
  }

  public static void AppOpenMethod() {
    HostRecord.add("AppOpenMethod");
  }

  public static void firebaseEvent(String eventName) {
    HostRecord.add("firebaseEvent", eventName);
  }

  public static void showSponsorAdsMethod() {
    HostRecord.add("showSponsorAdsMethod");
  }

  public static void showVideoSponsorAdsMethod() {
    HostRecord.add("showVideoSponsorAdsMethod");
  }

  public static String Show_Level_call(int level) {
    HostRecord.add("Show_Level_call", level);
    return HostRecord.answer("Show_Level_call", "");
  }
}
