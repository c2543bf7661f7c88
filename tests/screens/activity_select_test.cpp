// The activity select: starting an activity, the Home bounce back to the
// title, the busy window, More, the back key and the icon ad.
#include <algorithm>

#include "bridge/quabbitone.h"
#include "screens/activity_select.h"
#include "tests/common/game_fixture.h"
#include "tests/common/test_activity.h"

namespace {

constexpr eng::Vec2 kHome{66.733757f, 677.616028f};
constexpr eng::Vec2 kMore{176.733757f, 677.616028f};
// Activity n is at index n - 1.
constexpr eng::Vec2 kPictures[] = {{163.154785f, 423.600342f},
                                   {451.605591f, 442.800354f},
                                   {956.394531f, 427.200317f},
                                   {292.957672f, 141.600204f},
                                   {726.535278f, 127.200233f}};

// Lives outside the fixture because the routes are plain functions without access to it. Zero
// means that no route has been opened.
int openedRoute = 0;

// Each N makes a separate function, so five routes to the same scene class can still be told
// apart.
template <int N>
std::shared_ptr<eng::Scene> openRoute() {
  openedRoute = N;
  return game::createScene<test::Test_Activity>();
}

class ActivitySelect : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    openedRoute = 0;
    routeActivity(1, "Test_Activity", &openRoute<1>);
    routeActivity(2, "Test_Activity", &openRoute<2>);
    routeActivity(3, "Test_Activity", &openRoute<3>);
    routeActivity(4, "Test_Activity", &openRoute<4>);
    routeActivity(5, "Test_Activity", &openRoute<5>);
  }
  // Starts a fresh screen and points select at its layer. The pointer serves only while that
  // screen runs, so a test that leaves the screen must build again before using it.
  void build() {
    run(game::createScene<game::ActivitySelect>());
    frames(1);
    select = runningLayer<game::ActivitySelect>();
  }
  void tapAt(eng::Vec2 p) { tap(p.x, p.y); }
  game::ActivitySelect* select = nullptr;
};

TEST_F(ActivitySelect, TouchingAPictureStartsItsActivityAtOnceWithTheAds) {
  for (int number = 1; number <= 5; ++number) {
    SCOPED_TRACE(number);
    build();
    // Counted after build(), since starting the screen makes a showIconAd call of its own.
    const std::size_t before = hostCalls().size();
    tapAt(kPictures[number - 1]);
    EXPECT_TRUE(select->touchLocked());
    EXPECT_EQ(hostMethodsSince(before),
              (std::vector<std::string>{"interstitialAd", "bannerAdTop", "showIconAd"}));
    // The same arguments the screen sends when no icon ad is loaded: zero width and height at y
    // 768.
    EXPECT_EQ(callsTo("showIconAd").back().args, (std::vector<int>{0, 768, 0, 0}));
    frames(1);
    // Not reset between rounds, yet a tap that opened nothing would still show: the value left
    // over is number - 1.
    EXPECT_EQ(openedRoute, number);
    EXPECT_EQ(runningClassName(), "Test_Activity");
    EXPECT_FALSE(director().isInTransition()) << "no cross-fade";
  }
  EXPECT_GE(firstSoundTime("playEffect", "button_touch.mp3"), 0);
}

TEST_F(ActivitySelect, EveryHitAreaCoversItsPicture) {
  build();
  for (int number = 1; number <= 5; ++number) {
    SCOPED_TRACE(number);
    const eng::Rect picture = select->getPicture(number)->getBoundingBox();
    const eng::Rect area = select->getHitArea(number)->getBoundingBox();
    EXPECT_FALSE(select->getHitArea(number)->isVisible());
    // All four edges are compared, so the invisible area must contain the whole picture and a
    // touch on the picture's rim still counts.
    EXPECT_LE(area.minX(), picture.minX());
    EXPECT_GE(area.maxX(), picture.maxX());
    EXPECT_LE(area.minY(), picture.minY());
    EXPECT_GE(area.maxY(), picture.maxY());
  }
}

TEST_F(ActivitySelect, PicturesAndButtonsPulse) {
  host().setAnswer("isIconLoaded", "YES");
  // Does not use build(), whose extra frame would move the pulses off their resting scale before
  // it is checked. The times below are measured on now(), from the start of the screen.
  run(game::createScene<game::ActivitySelect>());
  select = runningLayer<game::ActivitySelect>();
  // Each sprite's scale at rest and at the top of its pulse, in the order
  // the tops come.
  struct Pulse {
    const char* what;
    eng::Sprite* sprite;
    float rest, up;
    double upAt;
  };
  const Pulse pulses[] = {
      {"icon-ad frame", select->getIconAdFrame(), 1.0f, 1.1f, 0.5},
      {"Home", select->getHomeButton(), 1.0f, 1.1f, 0.7},
      {"More", select->getMoreButton(), 1.0f, 1.1f, 0.7},
      {"picture 1", select->getPicture(1), 0.5f, 0.45f, 1.0},
      {"picture 3", select->getPicture(3), 0.5f, 0.45f, 1.0},
  };
  for (const Pulse& p : pulses) EXPECT_FLOAT_EQ(p.sprite->getScale(), p.rest) << p.what;
  for (const Pulse& p : pulses) {
    // Advances by the difference to the current time, so the rows must stay sorted by upAt: 0.5,
    // then 0.2 more, 0 for More, 0.3 more, and 0 for picture 3.
    advance(p.upAt - now());
    EXPECT_NEAR(p.sprite->getScale(), p.up, 1e-3) << p.what;
  }
  for (const Pulse& p : pulses) {
    // A pulse takes as long to return as to rise. The clock stands at 1.0 here, so the icon-ad
    // frame is checked at once (2 x 0.5), the buttons at 1.4 and the pictures at 2.0.
    advance(2 * p.upAt - now());
    EXPECT_NEAR(p.sprite->getScale(), p.rest, 1e-3) << p.what << " back at rest";
  }
}

TEST_F(ActivitySelect, APointInTwoHitAreasStartsTheLowerNumber) {
  build();
  // Move area 4 over area 2's point, so both contain it.
  select->getHitArea(4)->setPosition(select->getHitArea(2)->getPosition());
  tapAt(kPictures[1]);
  frames(1);
  EXPECT_EQ(openedRoute, 2);
}

TEST_F(ActivitySelect, AnActivityWithoutARouteIsNotOpened) {
  // Takes away the route that SetUp registered for activity 3. The tap must then leave no trace:
  // no lock, which would block the screen with nothing opening, and no ad calls.
  routeActivity(3, nullptr, nullptr);
  build();
  const std::size_t before = hostCalls().size();
  tapAt(kPictures[2]);
  frames(1);
  EXPECT_EQ(runningClassName(), "Level_Screen");
  EXPECT_FALSE(select->touchLocked());
  EXPECT_TRUE(hostMethodsSince(before).empty());
}

TEST_F(ActivitySelect, HomeBouncesAndTheTitleOpensOneAndThreeQuarterSecondsLater) {
  build();
  const double touched = now();
  tapAt(kHome);
  EXPECT_TRUE(select->touchLocked());
  EXPECT_GE(firstSoundTime("playEffect", "142.mp3"), 0);
  // By now the bounce has widened the button to 1.1 and flattened it to 0.9.
  advance(0.25);
  EXPECT_NEAR(select->getHomeButton()->getScaleX(), 1.1f, 1e-3);
  EXPECT_NEAR(select->getHomeButton()->getScaleY(), 0.9f, 1e-3);
  // The activities do not react until the title opens.
  tapAt(kPictures[0]);
  frames(1);
  EXPECT_EQ(openedRoute, 0);
  while (runningClassName() == "Level_Screen" && now() < touched + 3) frames(1);
  EXPECT_EQ(runningClassName(), "HelloWorld");
  EXPECT_NEAR(now() - touched, 1.75, 2 * kFrame);
  EXPECT_FALSE(director().isInTransition());
}

TEST_F(ActivitySelect, TheBusyWindowEndsAfterTwoSeconds) {
  build();
  tapAt(kHome);
  // The change to the title hangs on the button's actions. Left running, it would replace the
  // screen at 1.75 seconds, before the lock ends at 2, and select would no longer be usable.
  select->getHomeButton()->stopAllActions();  // keep the screen from leaving
  advance(2.0 - kFrame);
  EXPECT_TRUE(select->touchLocked());
  frames(2);
  EXPECT_FALSE(select->touchLocked());
}

TEST_F(ActivitySelect, MoreIsNeverBlocked) {
  build();
  tapAt(kHome);
  tapAt(kMore);
  tapAt(kMore);
  EXPECT_EQ(callsTo("moreApps").size(), 2u);
  const auto& log = audio().log();
  // One click from Home and two from More, which answers even though Home has locked the screen.
  EXPECT_EQ(
      std::count_if(log.begin(), log.end(), [](const auto& c) { return c.file == "142.mp3"; }), 3);
}

TEST_F(ActivitySelect, TheBackKeyReturnsToTheTitleAtOnce) {
  build();
  keyRelease();
  frames(1);
  EXPECT_EQ(runningClassName(), "HelloWorld");
  EXPECT_FALSE(director().isInTransition());
}

TEST_F(ActivitySelect, ShowsALoadedIconAdNearTheTop) {
  host().setAnswer("isIconLoaded", "YES");
  build();
  ASSERT_EQ(callsTo("showIconAd").size(), 1u);
  // The ad is 100 wide from x 584, so its middle is 584 + 50 = 634, the x of the frame checked
  // below.
  EXPECT_EQ(callsTo("showIconAd")[0].args, (std::vector<int>{584, 50, 100, 100}));
  EXPECT_TRUE(select->getIconAdFrame()->isVisible());
  EXPECT_FLOAT_EQ(select->getIconAdFrame()->getPositionX(), 634);
}

TEST_F(ActivitySelect, HidesTheIconAdWhenNoneIsLoaded) {
  build();
  ASSERT_EQ(callsTo("showIconAd").size(), 1u);
  EXPECT_EQ(callsTo("showIconAd")[0].args, (std::vector<int>{0, 768, 0, 0}));
  EXPECT_FALSE(select->getIconAdFrame()->isVisible());
}

// Does nothing when called; the test needs only its address to fill the listener slot.
struct SilentListener : bridge::QuabbitoneRewardListener {
  void onRewardAdLoaded() override {}
  void onRewardAdFailedToLoad() override {}
  void onUserEarnedReward() override {}
};

TEST_F(ActivitySelect, EmptiesTheListenerSlotAndBringsTheMusicBack) {
  SilentListener listener;
  // Filled before the screen is built, so an empty slot afterwards shows that the screen cleared
  // it.
  bridge::Quabbitone::setQuabbitoneRewardListener(&listener);
  build();
  EXPECT_EQ(bridge::quabbitoneRewardListener, nullptr);
  EXPECT_TRUE(audio().isMusicPlaying());
  EXPECT_TRUE(audio().isMusicLooping());
  EXPECT_EQ(audio().musicFile(), "background8.mp3");
}

TEST_F(ActivitySelect, LeavesMusicThatIsPlayingAlone) {
  director().audio().playMusic("background8.mp3", true);
  // Taken after the test's own playMusic, so that only entries added by the screen are examined.
  const std::size_t before = audio().log().size();
  build();
  for (std::size_t i = before; i < audio().log().size(); ++i)
    EXPECT_NE(audio().log()[i].op, "playMusic") << "the music would start over";
}

}  // namespace
