package org.pinecamp.hosttest;

/** An ad service that goes wrong in every way a host can: for the bridge's fault tests. */
public final class OddAdService {
  private OddAdService() {}

  /** Throws instead of showing the banner. */
  public static void bannerAdTop() {
    throw new IllegalStateException("no banner today");
  }

  /** Throws instead of answering. */
  public static String isIconLoaded() {
    throw new IllegalStateException("no icon today");
  }

  /** The wrong signature: a text where the game passes an int. */
  public static void showRectangleBanner(String position) {}

  /** Not static. */
  public void interstitialAd() {}

  /** Answers a value that is not a string under the string signature's name. */
  public static int bannerHeight() {
    return 50;
  }

  // moreApps is missing altogether.
}
