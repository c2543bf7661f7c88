// The studio splash: logo flip, the bar's pace with and without an
// interstitial, the rating handshake across runs, and the back key.
#include <string>
#include <vector>

#include "app/game_state.h"
#include "screens/splash.h"
#include "tests/common/game_fixture.h"

namespace {

// The splash starts in SetUp, so in the first run now() also tells how long the splash has been
// up. Tests that need a second run start another splash themselves.
class Splash : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run(game::createScene<game::Splash>());
  }
  // Looked up afresh on each call, because the layer goes away when the title opens; a loop that
  // may cross that moment has to check for null.
  game::Splash* splash() { return runningLayer<game::Splash>(); }
  // Runs frames until the title runs (or `limit` seconds pass); the time it opened.
  double runUntilTitle(double limit = 70) {
    // `limit` is compared with the test's clock, not with the time since the call, so a later run
    // needs a larger value.
    while (now() < limit) {
      frames(1);
      if (runningClassName() == "HelloWorld") return now();
    }
    return -1;
  }
  // The log is in call order, so the last match is the latest query; -1 means there was none.
  double lastQueryTime(const std::string& method) {
    double t = -1;
    for (const auto& call : hostCalls())
      if (call.method == method) t = call.t;
    return t;
  }
};

TEST_F(Splash, WithoutAnInterstitialTheTitleOpensAt62AndAHalfSeconds) {
  std::vector<std::string> shown;
  while (now() < 70 && runningClassName() != "HelloWorld") {
    frames(1);
    auto* s = splash();
    if (!s) break;
    const auto* label = s->getPercentLabel();
    // Before the fill the label is hidden by a scale of zero, so the visible flag alone would let
    // its text in too early.
    const bool visible = label->isVisible() && label->getScaleX() > 0;
    if (visible && (shown.empty() || shown.back() != label->getString()))
      shown.push_back(label->getString());
  }
  ASSERT_EQ(runningClassName(), "HelloWorld");
  // The fill starts at 2.5 s and takes 0.6 s for each percent: 2.5 + 100 * 0.6 = 62.5.
  EXPECT_NEAR(now(), 62.5, kFrame + 1e-9);
  ASSERT_EQ(shown.size(), 99u);
  EXPECT_EQ(shown.front(), "1 %");
  EXPECT_EQ(shown[49], "50 %");
  EXPECT_EQ(shown.back(), "99 %");
  ASSERT_EQ(callsTo("AppOpenMethod").size(), 1u);
  EXPECT_NEAR(callsTo("AppOpenMethod")[0].t, 62.5, kFrame + 1e-9);
}

TEST_F(Splash, TheLogoFlipsAndTheFillStartsTwoAndAHalfSecondsIn) {
  auto* logo = splash()->getLogo();
  advance(0.5);
  EXPECT_NEAR(splash()->getBarFrame()->getPositionX(), 512, 1e-3);
  EXPECT_NEAR(splash()->getBarFrame()->getPositionY(), 200, 1e-3);
  EXPECT_FLOAT_EQ(logo->getPositionY(), 540);
  advance(1.5);
  EXPECT_NEAR(logo->getScaleX(), 0, 1e-3) << "edge-on at 2.0 s";
  EXPECT_NEAR(logo->getScaleY(), 1, 1e-3);
  advance(0.5);
  EXPECT_NEAR(logo->getScaleX(), 1, 1e-3);
  EXPECT_EQ(splash()->getSplashCount(), 0);
  EXPECT_FLOAT_EQ(splash()->getPercentLabel()->getScaleX(), 0) << "invisible before the fill";
  // The first step is due at 3.1 s; the extra frame makes sure it has run.
  advance(0.6 + kFrame);
  EXPECT_EQ(splash()->getSplashCount(), 1);
  EXPECT_FLOAT_EQ(splash()->getBarFill()->getPercentage(), 1);
  EXPECT_FLOAT_EQ(splash()->getPercentLabel()->getScaleX(), 1);
  EXPECT_EQ(firstHostCallTime("isLoadinterstitialAd"), -1);
  advance(0.4);
  EXPECT_NEAR(firstHostCallTime("isLoadinterstitialAd"), 3.5, kFrame + 1e-9);
}

TEST_F(Splash, AnInterstitialReadyAtThirtyPercentFinishesInThreeAndAHalfSeconds) {
  // Reported while the bar stands at 29 %; the check at 20.5 s finds the bar at 30 %.
  playUntil([&] { return splash()->getSplashCount() >= 29; }, [&] { frames(1); }, "bar at 29 %");
  host().setAnswer("isLoadinterstitialAd", "YES");
  const double reported = now();
  // The comparison is strict so that a query logged before the answer changed cannot end the wait.
  playUntil([&] { return lastQueryTime("isLoadinterstitialAd") > reported; }, [&] { frames(1); },
            "the next interstitial check");
  const double check = lastQueryTime("isLoadinterstitialAd");
  // Read right after the frame that made the check, before the faster fill can move the bar on.
  const int countAtCheck = splash()->getSplashCount();
  const double opened = runUntilTitle();
  EXPECT_EQ(countAtCheck, 30);
  EXPECT_NEAR(check, 20.5, kFrame + 1e-9);
  // The remaining 70 percent take 3.5 s, or 0.05 s for each percent instead of 0.6.
  EXPECT_NEAR(opened - check, 3.5, kFrame + 1e-9);
  // The check stops once it has said yes.
  EXPECT_DOUBLE_EQ(lastQueryTime("isLoadinterstitialAd"), check);
}

TEST_F(Splash, TheFirstRunStoresTheRatingFlagAndTheSecondTurnsRatingOn) {
  runUntilTitle();
  EXPECT_TRUE(director().store().getBool("FirstTimeRateUs"));
  EXPECT_FALSE(game::RateUsManage);

  run(game::createScene<game::Splash>());
  // The title from the first run must be gone before waiting for the next one, or runUntilTitle
  // would return at once.
  frames(1);
  ASSERT_EQ(runningClassName(), "Zentrovask_LoadingScreen");
  // The second run ends near 125 s on the same clock, beyond the default limit of 70.
  runUntilTitle(200);
  EXPECT_TRUE(game::RateUsManage);
  EXPECT_TRUE(director().store().getBool("FirstTimeRateUs"));
}

TEST_F(Splash, AnyKeyEndsTheMainLoopAtAnyMoment) {
  // The waits add up, so the key comes 10.1 s in, while the bar is still filling.
  for (double at : {0.1, 10.0}) {
    advance(at);
    EXPECT_FALSE(director().hasEnded());
  }
  keyRelease(eng::Key::Other);
  EXPECT_TRUE(director().hasEnded());
}

}  // namespace
