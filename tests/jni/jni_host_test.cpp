// The bridge over a real Java VM: every host operation reaches its Java
// method with its arguments, answers read as the bridge's conversions say,
// broken hosts are survived, notifications come home to the main thread, and
// no call leaves a local reference behind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "app/game_state.h"
#include "bridge/ad_sponsor.h"
#include "bridge/host.h"
#include "bridge/quabbitone.h"
#include "bridge/reward_listener.h"
#include "host/jni/jni_host.h"
#include "host/jvm/example_java_host.h"
#include "tests/jni/java_vm_environment.h"
#include "tests/support/scene_fixture.h"

namespace {

using bridge::AdSponsor;
using bridge::Quabbitone;
using Args = std::vector<std::variant<int, std::string>>;

class JavaHost : public test::SceneFixture {
 protected:
  // Global game state and the reward listener outlive a test, so both are put back to a known
  // start before the host is connected. If the host fails to start, the ASSERT skips the test
  // body, but TearDown() still runs.
  void SetUp() override {
    SceneFixture::SetUp();
    game::resetGameState();
    game::connectGameStateToBridge();
    Quabbitone::removeQuabbitoneRewardListener();
    std::string error;
    host_ = jvm::ExampleJavaHost::start(test::kJavaClassPath, error);
    ASSERT_NE(host_, nullptr) << error;
    bridge::setHost(host_.get());
  }
  void TearDown() override {
    // The bridge holds a plain pointer and host_ is destroyed after TearDown(), so the bridge lets
    // go first. This also drops a host that a test installed itself.
    bridge::setHost(nullptr);
    Quabbitone::removeQuabbitoneRewardListener();
    game::resetGameState();
    SceneFixture::TearDown();
  }

  // The calls the Java host recorded since the last look.
  std::vector<desktop::HostCall> recorded() { return host_->takeLog(); }

  std::unique_ptr<jvm::ExampleJavaHost> host_;
};

// One bridge call, with the Java method and the arguments it must arrive as; these often differ
// from the C++ name and values.
struct Operation {
  const char* name;
  std::function<void()> run;
  const char* method;
  Args args;
};

TEST_F(JavaHost, EveryOperationReachesItsJavaMethodWithItsArguments) {
  // The event text mixes a tab, a backslash and a character beyond 16 bits, which Java stores as
  // two units, so a plain byte copy would not survive. showIconAd turns a centre into a top-left
  // corner counted from the top: 634 - 50 = 584, and 768 - 667.616 - 50 = 50.384, cut to 50.
  // hideIconAd has no Java method of its own and sends showIconAd with no size.
  const Operation operations[] = {
      {"RateGame", [] { AdSponsor::RateGame(); }, "Review_Popup", {}},
      {"AppOpenMethod", [] { AdSponsor::AppOpenMethod(); }, "AppOpenMethod", {}},
      {"setFirebaseEvent",
       [] { AdSponsor::setFirebaseEvent("camp fire \u2615 \U0001F3D5\tlit\\"); },
       "firebaseEvent",
       {std::string("camp fire \u2615 \U0001F3D5\tlit\\")}},
      {"showSponsorAds", [] { AdSponsor::showSponsorAds(); }, "showSponsorAdsMethod", {}},
      {"showVideoSponsorAds",
       [] { AdSponsor::showVideoSponsorAds(); },
       "showVideoSponsorAdsMethod",
       {}},
      {"Show_Level_No", [] { AdSponsor::Show_Level_No(3); }, "Show_Level_call", {3}},
      {"showBannerAdsTop", [] { Quabbitone::showBannerAdsTop(); }, "bannerAdTop", {}},
      {"showBannerAdsBottom", [] { Quabbitone::showBannerAdsBottom(); }, "bannerAdBottom", {}},
      {"hideBannerAds", [] { Quabbitone::hideBannerAds(); }, "hideBanner", {}},
      {"getBannerHeight", [] { Quabbitone::getBannerHeight(); }, "bannerHeight", {}},
      {"showInterstitialAds", [] { Quabbitone::showInterstitialAds(); }, "interstitialAd", {}},
      {"isInterstitalADLoaded",
       [] { Quabbitone::isInterstitalADLoaded(); },
       "isLoadinterstitialAd",
       {}},
      {"showIconAd",
       [] { Quabbitone::showIconAd(634, 667.616028f, 100, 100); },
       "showIconAd",
       {584, 50, 100, 100}},
      {"hideIconAd", [] { Quabbitone::hideIconAd(); }, "showIconAd", {0, 768, 0, 0}},
      {"isIconADLoaded", [] { Quabbitone::isIconADLoaded(); }, "isIconLoaded", {}},
      {"showRectangleBanner",
       [] { Quabbitone::showRectangleBanner(4); },
       "showRectangleBanner",
       {4}},
      {"hideRectangleBanner", [] { Quabbitone::hideRectangleBanner(); }, "rectangleBannerHide", {}},
      {"ShowOverlayAD", [] { Quabbitone::ShowOverlayAD(); }, "ShowAlertAD", {}},
      {"isOverlayADLoaded", [] { Quabbitone::isOverlayADLoaded(); }, "isAlertLoaded", {}},
      {"showAppOpenAD", [] { Quabbitone::showAppOpenAD(); }, "AppOpenAD", {}},
      {"showMoreApps", [] { Quabbitone::showMoreApps(); }, "moreApps", {}},
      {"showRewardAds", [] { Quabbitone::showRewardAds(); }, "RewardVideoAD", {}},
  };
  for (const Operation& op : operations) {
    op.run();
    const auto calls = recorded();
    // Exactly one call: a bridge function that asked the host twice would fail here. It also
    // guards the calls[0] below.
    ASSERT_EQ(calls.size(), 1u) << op.name;
    EXPECT_EQ(calls[0].method, op.method) << op.name;
    EXPECT_EQ(calls[0].args, op.args) << op.name;
  }
  EXPECT_TRUE(warnings().empty());
}

struct Answer {
  const char* text;  // null: the host answers a null string
  bool loaded;
  int bannerHeight;
  const char* levelText;
};

TEST_F(JavaHost, AnswersReadAsTheBridgeConvertsThem) {
  // "YES" counts as loaded only in capitals. The height is read from the leading digits, so
  // "50abc" gives 50 and text without any gives 0. The level text passes through unchanged, and a
  // null string reads like an empty one.
  const Answer answers[] = {
      {"YES", true, 0, "YES"}, {"yes", false, 0, "yes"}, {"50abc", false, 50, "50abc"},
      {"", false, 0, ""},      {nullptr, false, 0, ""},
  };
  for (const Answer& a : answers) {
    // A std::string cannot be made from a null pointer, so the null row gets a printable name.
    const std::string shown = a.text ? a.text : "(null)";
    for (const char* method : {"isIconLoaded", "isLoadinterstitialAd", "isAlertLoaded",
                               "bannerHeight", "Show_Level_call"})
      test::setJavaAnswer(method, a.text);
    EXPECT_EQ(Quabbitone::isIconADLoaded(), a.loaded) << shown;
    EXPECT_EQ(Quabbitone::isInterstitalADLoaded(), a.loaded) << shown;
    EXPECT_EQ(Quabbitone::isOverlayADLoaded(), a.loaded) << shown;
    EXPECT_EQ(Quabbitone::getBannerHeight(), a.bannerHeight) << shown;
    EXPECT_EQ(AdSponsor::Show_Level_No(2), a.levelText) << shown;
  }
}

TEST_F(JavaHost, ACallFromAThreadTheVmDoesNotKnowIsAttachedForTheCall) {
  // A new std::thread has no JNI environment of its own; the host must attach it before calling
  // Java. The join makes sure the call is over before the log is read.
  std::thread([] { Quabbitone::showMoreApps(); }).join();
  const auto calls = recorded();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "moreApps");
}

// --- a host that goes wrong ---------------------------------------------------

struct Fault {
  const char* what;
  std::function<void()> run;
  // A piece of text the warning must contain, not the whole message.
  const char* warning;
};

TEST_F(JavaHost, ABrokenHostIsSurvivedWithOneWarningPerMethodAndTheSafeDefault) {
  // The first class does not exist; the second does, but its methods do not fit. AdSponsor calls
  // go to the first and Quabbitone calls to the second, so one host covers both kinds of trouble.
  jni::JniHost broken(test::testJavaVM(),
                      {"org/pinecamp/missing/HostActivity", "org/pinecamp/hosttest/OddAdService"});
  bridge::setHost(&broken);
  // JNI looks a static method up by name and signature together. A different parameter, a
  // different result type or a missing static therefore all end in the same warning as a method
  // that is not there. The query rows check their default value inside the lambda.
  const Fault faults[] = {
      {"missing class", [] { AdSponsor::RateGame(); }, "class org/pinecamp/missing/HostActivity"},
      {"missing class, query", [] { EXPECT_EQ(AdSponsor::Show_Level_No(1), ""); },
       "class org/pinecamp/missing/HostActivity"},
      {"missing method", [] { Quabbitone::showMoreApps(); }, "no static method moreApps()V"},
      {"wrong signature", [] { Quabbitone::showRectangleBanner(4); },
       "no static method showRectangleBanner(I)V"},
      {"not static", [] { Quabbitone::showInterstitialAds(); },
       "no static method interstitialAd()V"},
      {"wrong result type", [] { EXPECT_EQ(Quabbitone::getBannerHeight(), 0); },
       "no static method bannerHeight()Ljava/lang/String;"},
      {"throwing call", [] { Quabbitone::showBannerAdsTop(); }, "threw"},
      {"throwing query", [] { EXPECT_FALSE(Quabbitone::isIconADLoaded()); }, "threw"},
  };
  for (const Fault& fault : faults) {
    // Warnings add up over the rows, so each row counts from here. The fault runs twice and may
    // add one warning: the first run reports it and the second stays quiet. Two rows name the same
    // missing class, yet each warns once because they call different methods.
    const std::size_t before = warnings().size();
    fault.run();
    fault.run();
    // A Java exception left pending would make most further JNI calls invalid, so the host has to
    // clear it before returning.
    EXPECT_FALSE(test::mainEnv()->ExceptionCheck()) << fault.what;
    ASSERT_EQ(warnings().size(), before + 1) << fault.what;
    EXPECT_NE(warnings().back().find(fault.warning), std::string::npos)
        << fault.what << ": " << warnings().back();
  }
}

// --- notifications ------------------------------------------------------------

class Listener : public bridge::QuabbitoneRewardListener {
 public:
  void onRewardAdLoaded() override { heard("loaded"); }
  void onRewardAdFailedToLoad() override { heard("failed"); }
  void onUserEarnedReward() override { heard("earned"); }

  // Filled together by heard(): the thread at an index is the one that delivered the event at that
  // index.
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;

 private:
  void heard(const char* event) {
    events.emplace_back(event);
    threads.push_back(std::this_thread::get_id());
  }
};

TEST_F(JavaHost, NotificationsFromAJavaThreadReachTheListenerOnTheMainThreadInOrder) {
  Listener listener;
  // The bridge keeps a plain pointer to this local object; TearDown() removes it.
  Quabbitone::setQuabbitoneRewardListener(&listener);
  host_->notify("loaded");
  host_->notify("failed");
  host_->notify("earned");
  // The notifications come from a Java thread and are held until the main thread runs a frame, so
  // game code is not entered from another thread.
  EXPECT_TRUE(listener.events.empty()) << "nothing before the main thread's next frame";
  EXPECT_EQ(game::LockManage, 0);
  frames(1);
  EXPECT_EQ(listener.events, (std::vector<std::string>{"loaded", "failed", "earned"}));
  for (const auto& id : listener.threads) EXPECT_EQ(id, std::this_thread::get_id());
  // SetUp() connected the game state to the bridge, and delivery to a listener moves LockManage
  // from 0 to 1. Without a listener the same reward leaves it at 0, as the next test shows.
  EXPECT_EQ(game::LockManage, 1);
}

TEST_F(JavaHost, ARewardWithNoListenerChangesNothing) {
  host_->notify("earned");
  // The frame is needed: without it the notification would still be waiting and the checks would
  // prove nothing.
  frames(1);
  EXPECT_EQ(game::LockManage, 0);
  EXPECT_TRUE(warnings().empty());
}

// --- references -----------------------------------------------------------------

TEST_F(JavaHost, AHundredThousandCallsLeaveNoLocalReferenceBehind) {
  jni::JniHost plain(test::testJavaVM(), {jvm::kExampleActivityClass, jvm::kExampleAdServiceClass});
  bridge::setHost(&plain);
  // Local references belong to the calling thread and its current frame, so calls made on the main
  // thread put theirs in the frame pushed below.
  JNIEnv* env = test::mainEnv();
  // Each call makes a class reference, and a string for a text argument or
  // result; all must be gone again, or the frame below would overflow.
  ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
  // Three calls a round make 300000 in all: one with a text argument, one with a text result and
  // one with numbers alone. Even a single reference left per round would come to 100000 in a frame
  // that asked for room for 16.
  for (int i = 0; i < 100000; ++i) {
    AdSponsor::setFirebaseEvent("tick");
    Quabbitone::isIconADLoaded();
    Quabbitone::showIconAd(512, 384, 10, 10);
  }
  // Passing null carries no reference out of the frame; everything still in it is released, so
  // nothing spills into the next test.
  env->PopLocalFrame(nullptr);
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_TRUE(warnings().empty());
}

}  // namespace
