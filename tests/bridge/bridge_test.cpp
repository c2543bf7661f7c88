// The host bridge: conversions of host answers, the icon-ad rectangle, the
// listener slot and the rewarded-video notifications.
#include <algorithm>
#include <climits>
#include <thread>

#include "app/game_state.h"
#include "bridge/ad_sponsor.h"
#include "bridge/notifications.h"
#include "bridge/quabbitone.h"
#include "tests/common/game_fixture.h"

namespace {

using bridge::Quabbitone;

// Drives the bridge in both directions against the fixture's host, which gives prepared answers
// and records the calls it receives. Outward, the tests call Quabbitone and AdSponsor and compare
// the recorded methods and arguments; inward, they call the notification functions and watch
// game::LockManage and the registered listener. The listener slot and LockManage are shared by all
// callers, and the slot holds a plain pointer to an object on the test's stack. This fixture
// serves the plain tests, while the table-driven ones derive their own because each has its own
// parameter type.
class Bridge : public test::GameFixture {};

// The text the host answers with and the height that must be read from it.
struct BannerAnswer {
  const char* text;
  int height;
};

class BannerHeightAnswers : public test::GameFixture,
                            public ::testing::WithParamInterface<BannerAnswer> {};

TEST_P(BannerHeightAnswers, ReadLikeADecimalInteger) {
  host().setAnswer("bannerHeight", GetParam().text);
  EXPECT_EQ(Quabbitone::getBannerHeight(), GetParam().height);
}

// Leading spaces and a sign are accepted and reading stops at the first character that is not a
// digit, so "50abc" gives 50. Text without digits gives 0, and a number out of range is held at
// the nearest limit of int instead of wrapping. The last value is the lowest int itself, which
// still fits.
INSTANTIATE_TEST_SUITE_P(Bridge, BannerHeightAnswers,
                         ::testing::Values(BannerAnswer{"50", 50}, BannerAnswer{"50abc", 50},
                                           BannerAnswer{"  -7", -7}, BannerAnswer{"+12", 12},
                                           BannerAnswer{"abc", 0}, BannerAnswer{"", 0},
                                           BannerAnswer{"-", 0},
                                           BannerAnswer{"99999999999999999999", INT_MAX},
                                           BannerAnswer{"-99999999999999999999", INT_MIN},
                                           BannerAnswer{"-2147483648", INT_MIN}));

// No answer is prepared here at all, unlike the empty answer in the table above, and both must
// read as 0.
TEST_F(Bridge, BannerHeightIsZeroWhenTheHostDoesNotAnswer) {
  EXPECT_EQ(Quabbitone::getBannerHeight(), 0);
}

struct YesAnswer {
  const char* text;
  bool loaded;
};

class YesAnswers : public test::GameFixture, public ::testing::WithParamInterface<YesAnswer> {};

// The three queries ask three different host methods, so all of them get the same answer before
// they are checked.
TEST_P(YesAnswers, OnlyYesInCapitalsCountsAsLoaded) {
  for (const char* method : {"isLoadinterstitialAd", "isIconLoaded", "isAlertLoaded"})
    host().setAnswer(method, GetParam().text);
  EXPECT_EQ(Quabbitone::isInterstitalADLoaded(), GetParam().loaded);
  EXPECT_EQ(Quabbitone::isIconADLoaded(), GetParam().loaded);
  EXPECT_EQ(Quabbitone::isOverlayADLoaded(), GetParam().loaded);
}

// The whole answer is compared with its case, so even a trailing space makes it count as not
// loaded.
INSTANTIATE_TEST_SUITE_P(Bridge, YesAnswers,
                         ::testing::Values(YesAnswer{"YES", true}, YesAnswer{"yes", false},
                                           YesAnswer{"YES ", false}, YesAnswer{"", false},
                                           YesAnswer{"NO", false}));

TEST_F(Bridge, QueriesAnswerFalseWhenTheHostHasNoSuchMethod) {
  EXPECT_FALSE(Quabbitone::isInterstitalADLoaded());
  EXPECT_FALSE(Quabbitone::isIconADLoaded());
  EXPECT_EQ(bridge::AdSponsor::Show_Level_No(3), "");
}

// Every operation reaches its host method with its arguments.
TEST_F(Bridge, OperationsCallTheirHostMethods) {
  // Show_Level_No returns the host's answer to its caller, so it needs one prepared; the other
  // operations here are checked by their calls alone.
  host().setAnswer("Show_Level_call", "Level 3");
  bridge::AdSponsor::RateGame();
  bridge::AdSponsor::AppOpenMethod();
  bridge::AdSponsor::setFirebaseEvent("camp");
  bridge::AdSponsor::showSponsorAds();
  bridge::AdSponsor::showVideoSponsorAds();
  EXPECT_EQ(bridge::AdSponsor::Show_Level_No(3), "Level 3");
  Quabbitone::showBannerAdsTop();
  Quabbitone::showBannerAdsBottom();
  Quabbitone::hideBannerAds();
  Quabbitone::showInterstitialAds();
  Quabbitone::showRectangleBanner(Quabbitone::rectangleBannerPostion);
  Quabbitone::hideRectangleBanner();
  Quabbitone::ShowOverlayAD();
  Quabbitone::showAppOpenAD();
  Quabbitone::showMoreApps();
  Quabbitone::showRewardAds();
  // The names must come in the order of the calls above. Show_Level_call is absent although
  // Show_Level_No was called in between, so methods() does not list that query, and it is looked
  // up in hostCalls() below.
  EXPECT_EQ(host().methods(),
            (std::vector<std::string>{
                "Review_Popup", "AppOpenMethod", "firebaseEvent", "showSponsorAdsMethod",
                "showVideoSponsorAdsMethod", "bannerAdTop", "bannerAdBottom", "hideBanner",
                "interstitialAd", "showRectangleBanner", "rectangleBannerHide", "ShowAlertAD",
                "AppOpenAD", "moreApps", "RewardVideoAD"}));
  EXPECT_EQ(callsTo("firebaseEvent").at(0).text, "camp");
  // The position constant must reach the host as the number 4.
  EXPECT_EQ(callsTo("showRectangleBanner").at(0).args, std::vector<int>{4});
  const auto query = std::find_if(hostCalls().begin(), hostCalls().end(),
                                  [](const auto& c) { return c.method == "Show_Level_call"; });
  // Stops the test before a missing call would make the next line dereference the end iterator.
  ASSERT_NE(query, hostCalls().end());
  EXPECT_EQ(query->args, std::vector<int>{3});
}

// The x and y are the ad's centre in a 1024 x 768 layout whose y grows upward. The pixels are
// left, top, width and height in the window, with y growing downward.
struct IconAdCase {
  eng::Size window;
  float x, y, w, h;
  std::vector<int> pixels;
};

class IconAdRectangle : public test::GameFixture,
                        public ::testing::WithParamInterface<IconAdCase> {};

TEST_P(IconAdRectangle, GivesTheHostIntegerPixelsFromTheTopLeft) {
  // The window size has to be set first, because the conversion to pixels depends on it.
  director().setWindowSize(GetParam().window);
  const auto& c = GetParam();
  Quabbitone::showIconAd(c.x, c.y, c.w, c.h);
  ASSERT_EQ(callsTo("showIconAd").size(), 1u);
  EXPECT_EQ(callsTo("showIconAd")[0].args, c.pixels);
}

// The left edge is x less half the width, and the top is 768 less y and half the height, each then
// scaled by the window's size over 1024 x 768. In the second row the top is 50.384 * 2 = 100.77,
// which becomes 100 and not 101.
INSTANTIATE_TEST_SUITE_P(
    Bridge, IconAdRectangle,
    ::testing::Values(
        // The title's icon ad: 934 - 50 = 884; 768 - 717.616028 = 50.38 -> 50.
        IconAdCase{{1024, 768}, 934, 667.616028f, 100, 100, {884, 50, 100, 100}},
        IconAdCase{{2048, 1536}, 934, 667.616028f, 100, 100, {1768, 100, 200, 200}},
        // The activity select's: 584 and the same top.
        IconAdCase{{1024, 768}, 634, 667.616028f, 100, 100, {584, 50, 100, 100}},
        // A non-4:3 window stretches x and y apart: 1.25 and 1.0.
        IconAdCase{{1280, 768}, 634, 667.616028f, 100, 100, {730, 50, 125, 100}},
        // Fractions are cut toward zero: (90 - 50) * 0.7 = 28, (768 - 170) * 0.7 = 418.6.
        IconAdCase{{716.8f, 537.6f}, 90, 120, 100, 100, {28, 418, 70, 70}}));

TEST_F(Bridge, HidingTheIconAdShowsItWithZeroSizeAtTheBottomLeft) {
  for (eng::Size window : {eng::Size{1024, 768}, eng::Size{2048, 1536}}) {
    director().setWindowSize(window);
    Quabbitone::hideIconAd();
  }
  // Hiding goes through the same host method as showing, once per window. The top equals the
  // window's height because pixels count downward, so the empty rectangle lies on the bottom edge.
  ASSERT_EQ(callsTo("showIconAd").size(), 2u);
  EXPECT_EQ(callsTo("showIconAd")[0].args, (std::vector<int>{0, 768, 0, 0}));
  EXPECT_EQ(callsTo("showIconAd")[1].args, (std::vector<int>{0, 1536, 0, 0}));
}

// A listener that counts what it hears.
struct CountingListener : bridge::QuabbitoneRewardListener {
  int loaded = 0, failed = 0, earned = 0;
  // Starts at -1, a value LockManage does not take in these tests, so a callback that never came
  // cannot be mistaken for one that saw 0.
  int lockSeenOnLoaded = -1;
  void onRewardAdLoaded() override {
    ++loaded;
    lockSeenOnLoaded = game::LockManage;
  }
  void onRewardAdFailedToLoad() override { ++failed; }
  void onUserEarnedReward() override { ++earned; }
};

// There is one slot and no list: registering the second listener is enough to silence the first,
// without removing it.
TEST_F(Bridge, ASecondListenerReplacesTheFirst) {
  CountingListener first, second;
  Quabbitone::setQuabbitoneRewardListener(&first);
  Quabbitone::setQuabbitoneRewardListener(&second);
  bridge::QuabbitoneOnRewardADLoaded();
  bridge::QuabbitoneOnRewardAdFailedToLoad();
  bridge::QuabbitoneOnUserEarnedReward();
  EXPECT_EQ(first.loaded + first.failed + first.earned, 0);
  EXPECT_EQ(second.loaded, 1);
  EXPECT_EQ(second.failed, 1);
  EXPECT_EQ(second.earned, 1);
}

// Removal takes no argument and empties the slot whoever is in it. A notification that arrives
// afterwards must cope with the empty slot.
TEST_F(Bridge, ARemovedListenerHearsNothing) {
  CountingListener listener;
  Quabbitone::setQuabbitoneRewardListener(&listener);
  Quabbitone::removeQuabbitoneRewardListener();
  bridge::QuabbitoneOnUserEarnedReward();
  EXPECT_EQ(listener.earned, 0);
  EXPECT_EQ(game::LockManage, 0);
}

enum class Notification { Loaded, Failed, Earned };

// LockManage before and after one notification, so that a value left alone can be told from one
// that was set.
struct NotificationCase {
  Notification notification;
  int lockBefore;
  int lockAfter;
};

class NotificationEffects : public test::GameFixture,
                            public ::testing::WithParamInterface<NotificationCase> {};

// Turns the table's enum value into the matching bridge call, so one test body can serve all three
// notifications.
void deliver(Notification n) {
  switch (n) {
    case Notification::Loaded:
      return bridge::QuabbitoneOnRewardADLoaded();
    case Notification::Failed:
      return bridge::QuabbitoneOnRewardAdFailedToLoad();
    case Notification::Earned:
      return bridge::QuabbitoneOnUserEarnedReward();
  }
}

// Besides LockManage, all three counters are checked, so a notification passed on to the wrong
// callback fails too.
TEST_P(NotificationEffects, SetLockManageAndTellTheListener) {
  CountingListener listener;
  Quabbitone::setQuabbitoneRewardListener(&listener);
  game::LockManage = GetParam().lockBefore;
  deliver(GetParam().notification);
  EXPECT_EQ(game::LockManage, GetParam().lockAfter);
  EXPECT_EQ(listener.loaded, GetParam().notification == Notification::Loaded ? 1 : 0);
  EXPECT_EQ(listener.failed, GetParam().notification == Notification::Failed ? 1 : 0);
  EXPECT_EQ(listener.earned, GetParam().notification == Notification::Earned ? 1 : 0);
}

// Runs the same table with the slot empty, which shows that the change to LockManage does not
// depend on anyone listening.
TEST_P(NotificationEffects, SetLockManageWithNoListener) {
  game::LockManage = GetParam().lockBefore;
  deliver(GetParam().notification);
  EXPECT_EQ(game::LockManage, GetParam().lockAfter);
}

// Only Loaded changes LockManage, setting it to 1 whatever it was. The rows starting at 1 show
// that Failed and Earned do not clear it, which rows starting at 0 could not tell.
INSTANTIATE_TEST_SUITE_P(Bridge, NotificationEffects,
                         ::testing::Values(NotificationCase{Notification::Loaded, 0, 1},
                                           NotificationCase{Notification::Loaded, 1, 1},
                                           NotificationCase{Notification::Failed, 0, 0},
                                           NotificationCase{Notification::Failed, 1, 1},
                                           NotificationCase{Notification::Earned, 0, 0},
                                           NotificationCase{Notification::Earned, 1, 1}));

// The order matters to a listener that reads LockManage inside its callback: it must already find
// 1 there.
TEST_F(Bridge, TheListenerHearsLoadedAfterLockManageIsSet) {
  CountingListener listener;
  Quabbitone::setQuabbitoneRewardListener(&listener);
  bridge::QuabbitoneOnRewardADLoaded();
  EXPECT_EQ(listener.lockSeenOnLoaded, 1);
}

TEST_F(Bridge, ANotificationFromAnotherThreadActsOnTheMainThreadAtTheNextFrame) {
  // Marks this thread as the main one, so the bridge can tell that the call made below comes from
  // another.
  bridge::recordMainThread();
  // A default id stands for no thread, so it can equal this thread's id at the end only if the
  // callback ran here.
  std::thread::id heardOn;
  struct ThreadListener : CountingListener {
    std::thread::id* where;
    void onRewardAdLoaded() override {
      CountingListener::onRewardAdLoaded();
      *where = std::this_thread::get_id();
    }
  } threadListener;
  // Set before the listener is registered, because the callback writes through this pointer.
  threadListener.where = &heardOn;
  Quabbitone::setQuabbitoneRewardListener(&threadListener);

  // Joining at once means the notification call has returned before the checks. The values are
  // still unchanged because the work was put off, not because the thread was slow, and there is no
  // race on them.
  std::thread([] { bridge::QuabbitoneOnRewardADLoaded(); }).join();
  EXPECT_EQ(game::LockManage, 0) << "nothing changes before the main thread runs a frame";
  EXPECT_EQ(threadListener.loaded, 0);

  // One frame is enough to run the waiting notification, which then sets LockManage and calls the
  // listener on this thread.
  frames(1);
  EXPECT_EQ(game::LockManage, 1);
  EXPECT_EQ(threadListener.loaded, 1);
  EXPECT_EQ(heardOn, std::this_thread::get_id());
}

}  // namespace
