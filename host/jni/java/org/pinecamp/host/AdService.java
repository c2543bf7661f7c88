package org.pinecamp.host;

/**
 * The example ad service: records each call and answers its queries from the values a
 * driver set, else as a service with every ad ready and no banner height. The three
 * rewarded-video notifications are the game's native methods; {@link #notifyFromThread}
 * sends one from a thread of the host's own, as a real ad service does.
 */
public final class AdService {
  private static boolean topBannerShown = false;
  private static int bannerPixels = 0;

  private AdService() {}

  public static native void QuabbitoneOnRewardADLoaded();

  public static native void QuabbitoneOnRewardAdFailedToLoad();

  public static native void QuabbitoneOnUserEarnedReward();

  /** Sends "loaded", "failed" or "earned" from a new thread and waits for it. */
  public static void notifyFromThread(String kind) throws InterruptedException {
    Thread sender =
        new Thread(
            () -> {
              switch (kind) {
                case "loaded" -> QuabbitoneOnRewardADLoaded();
                case "failed" -> QuabbitoneOnRewardAdFailedToLoad();
                case "earned" -> QuabbitoneOnUserEarnedReward();
                default -> throw new IllegalArgumentException(kind);
              }
            },
            "ad-service");
    sender.start();
    sender.join();
  }

  /** How tall the top banner is, in pixels, while it is shown. */
  public static synchronized void setBannerHeight(int pixels) {
    bannerPixels = pixels;
  }

  /** Back to a service with no banner shown (between runs in one process). */
  public static synchronized void reset() {
    topBannerShown = false;
    bannerPixels = 0;
  }

  public static synchronized void bannerAdTop() {
    HostRecord.add("bannerAdTop");
    topBannerShown = true;
  }

  public static void bannerAdBottom() {
    HostRecord.add("bannerAdBottom");
  }

  public static synchronized void hideBanner() {
    HostRecord.add("hideBanner");
    topBannerShown = false;
  }

  /** The banner's height while the top banner is shown, else "0". */
  public static synchronized String bannerHeight() {
    HostRecord.add("bannerHeight");
    return HostRecord.answer("bannerHeight", Integer.toString(topBannerShown ? bannerPixels : 0));
  }

  public static void interstitialAd() {
    HostRecord.add("interstitialAd");
  }

  public static String isLoadinterstitialAd() {
    HostRecord.add("isLoadinterstitialAd");
    return HostRecord.answer("isLoadinterstitialAd", "YES");
  }

  public static void showIconAd(int left, int top, int width, int height) {
    HostRecord.add("showIconAd", left, top, width, height);
  }

  public static String isIconLoaded() {
    HostRecord.add("isIconLoaded");
    return HostRecord.answer("isIconLoaded", "YES");
  }

  public static void showRectangleBanner(int position) {
    HostRecord.add("showRectangleBanner", position);
  }

  public static void rectangleBannerHide() {
    HostRecord.add("rectangleBannerHide");
  }

  public static void ShowAlertAD() {
    HostRecord.add("ShowAlertAD");
  }

  public static String isAlertLoaded() {
    HostRecord.add("isAlertLoaded");
    return HostRecord.answer("isAlertLoaded", "YES");
  }

  public static void AppOpenAD() {
    HostRecord.add("AppOpenAD");
  }

  public static void moreApps() {
    HostRecord.add("moreApps");
  }

  public static void RewardVideoAD() {
    HostRecord.add("RewardVideoAD");
  }
}
