// The desktop host: its answers, its log, its ads and cards, and the parental
// gate in front of the page of more apps and the rating prompt.
#include "host/desktop_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/game_state.h"
#include "bridge/quabbitone.h"
#include "bridge/reward_listener.h"
#include "engine/runtime/director.h"

namespace {

using desktop::Card;
using desktop::DesktopHost;
using eng::TouchEvent;

// One window frame in seconds. The host's timers are driven in these steps, so 3 s is 180 calls of
// advance.
constexpr double kFrame = 1.0 / 60;

eng::Vec2 centre(const eng::Rect& r) {
  return {r.midX(), r.midY()};
}

// The members are public because the player actions in CardAct are lambdas outside the class that
// use the host and the helpers through a reference.
class DesktopHostTest : public ::testing::Test {
 public:
  // The director, the game state and the bridge's listener are shared by the whole process, so
  // each test starts by clearing what an earlier one left. The game state is reset before it is
  // connected to the bridge.
  void SetUp() override {
    eng::Director::reset();
    game::resetGameState();
    game::connectGameStateToBridge();
    bridge::Quabbitone::removeQuabbitoneRewardListener();
  }
  // Tests register listeners that live on their own stack. The bridge must drop that pointer
  // before a later test could call through it.
  void TearDown() override { bridge::Quabbitone::removeQuabbitoneRewardListener(); }

  // Real time passing in window frames.
  void pass(double seconds) {
    // The small slack keeps rounding in the summed t from adding a frame: 0.1 s is 6 frames, not
    // 7. A length that is no whole number of frames is rounded up.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) host.advance(kFrame);
  }
  // No time passes between the two events, so a tap adds nothing to a hold.
  void tap(eng::Vec2 at) {
    host.onPointer(TouchEvent::Began, at);
    host.onPointer(TouchEvent::Ended, at);
  }
  // The layout is asked for at each use, so the button is where the host has it at that moment.
  eng::Rect holdButton() const { return host.layout().holdButton; }
  eng::Rect closeButton() const { return host.layout().closeButton; }

  DesktopHost host;
};

// --- the parental gate --------------------------------------------------------

TEST_F(DesktopHostTest, MoreAppsAsksForAGrownUpFirst) {
  host.call("moreApps");
  EXPECT_EQ(host.card(), Card::ParentalGate);
  EXPECT_TRUE(host.openedPages().empty());
}

TEST_F(DesktopHostTest, ASingleTapOnTheGateOpensNothing) {
  host.call("moreApps");
  tap(centre(holdButton()));
  // Far longer than the three seconds of a hold, to show that the time after the finger lifts does
  // not count.
  pass(10);
  EXPECT_EQ(host.card(), Card::ParentalGate);
  EXPECT_TRUE(host.openedPages().empty());
}

TEST_F(DesktopHostTest, HoldingThreeSecondsOpensThePageOfMoreApps) {
  host.call("moreApps");
  host.onPointer(TouchEvent::Began, centre(holdButton()));
  // 2.9 s is 174 frames and the 0.1 s below adds 6, which makes the 180 frames of a full hold. The
  // finger stays down throughout.
  pass(2.9);
  EXPECT_EQ(host.card(), Card::ParentalGate) << "not yet";
  pass(0.1);
  EXPECT_EQ(host.card(), Card::MoreApps);
  EXPECT_EQ(host.openedPages(), std::vector<std::string>{"moreApps"});
  // The finger that held the gate is lifted first, so that the tap on the close button is a press
  // of its own. Lifting it leaves the new card up.
  host.onPointer(TouchEvent::Ended, centre(holdButton()));
  tap(centre(closeButton()));
  EXPECT_FALSE(host.card().has_value());
}

TEST_F(DesktopHostTest, TheRatingPromptIsBehindTheGateToo) {
  host.call("Review_Popup");
  EXPECT_EQ(host.card(), Card::ParentalGate);
  host.onPointer(TouchEvent::Began, centre(holdButton()));
  // The finger is still down here: the gate gives way when the time is reached, without waiting
  // for the release.
  pass(3);
  EXPECT_EQ(host.card(), Card::RatingPrompt);
  EXPECT_EQ(host.openedPages(), std::vector<std::string>{"Review_Popup"});
}

// Presses a child can make that must not get past the gate.
struct Press {
  const char* what;
  // The offsets are counted in button widths, on both axes: {1, 0} is one width to the right of
  // the centre.
  std::vector<std::pair<TouchEvent, eng::Vec2>> steps;  // offsets from the button's centre
  // Seconds that pass after each step, the last one included.
  double heldFor;
};

void PrintTo(const Press& p, std::ostream* os) {
  *os << p.what;
}

// DesktopHostTest is already a gtest fixture, so only the parameter interface is added to it.
class GatePresses : public DesktopHostTest, public ::testing::WithParamInterface<Press> {};

TEST_P(GatePresses, DoNotOpenThePage) {
  host.call("moreApps");
  const eng::Rect button = holdButton();
  const eng::Vec2 c = centre(button);
  // The edge is half a width from the centre, so a whole width lands outside the button.
  const float off = button.size.width;  // well outside the button
  for (auto [event, offset] : GetParam().steps) {
    host.onPointer(event, c + eng::Vec2(offset.x * off, offset.y * off));
    // For the slide off the button this gives 2 s on it, 2 s off it and 2 s back on it. The time
    // on the button adds up to more than 3 s, yet must not open the page.
    pass(GetParam().heldFor);
  }
  // The slides and the press beside the button never lift the finger, so these 5 s also show that
  // a finger resting on the button does not pass unless its press began there and stayed.
  pass(5);
  EXPECT_TRUE(host.openedPages().empty()) << GetParam().what;
  EXPECT_EQ(host.card(), Card::ParentalGate) << GetParam().what;
}

// Each case breaks one condition of a valid hold: long enough, without leaving the button, begun
// on it, and not cancelled.
INSTANTIATE_TEST_SUITE_P(
    Child, GatePresses,
    ::testing::Values(
        Press{"a short press", {{TouchEvent::Began, {0, 0}}, {TouchEvent::Ended, {0, 0}}}, 2.9},
        Press{
            "sliding off the button",
            {{TouchEvent::Began, {0, 0}}, {TouchEvent::Moved, {1, 0}}, {TouchEvent::Moved, {0, 0}}},
            2.0},
        Press{"a press beside the button", {{TouchEvent::Began, {1, 1}}}, 4.0},
        Press{"sliding onto the button",
              {{TouchEvent::Began, {1, 0}}, {TouchEvent::Moved, {0, 0}}},
              4.0},
        Press{"a cancelled press",
              {{TouchEvent::Began, {0, 0}}, {TouchEvent::Cancelled, {0, 0}}},
              2.0}));

TEST_F(DesktopHostTest, ClosingTheGateOpensNothing) {
  host.call("moreApps");
  tap(centre(closeButton()));
  EXPECT_FALSE(host.card().has_value());
  // A closed gate must not go on counting and open its page later.
  pass(5);
  EXPECT_TRUE(host.openedPages().empty());
}

TEST_F(DesktopHostTest, AFullScreenCardTakesEveryTouchFromTheGame) {
  const eng::Vec2 middle = centre(host.layout().screen);
  // onPointer returns true when the host keeps the touch and false when it is left to the game.
  EXPECT_FALSE(host.onPointer(TouchEvent::Began, middle)) << "nothing shown: the game's touch";
  // Ends the game's touch before the card comes up, because a touch stays with whoever had it at
  // its start.
  host.onPointer(TouchEvent::Ended, middle);
  host.call("moreApps");
  // A point near the corner is taken too: the card claims the whole screen, not just its buttons.
  EXPECT_TRUE(host.onPointer(TouchEvent::Began, {5, 5}));
  EXPECT_TRUE(host.onPointer(TouchEvent::Moved, middle));
  EXPECT_TRUE(host.onPointer(TouchEvent::Ended, middle));
}

TEST_F(DesktopHostTest, MorePressedTwiceShowsOneGate) {
  host.call("moreApps");
  host.call("moreApps");
  // One close leaves no card, so the second call did not queue another gate behind the first.
  tap(centre(closeButton()));
  EXPECT_FALSE(host.card().has_value());
}

// --- answers --------------------------------------------------------------

struct Answer {
  const char* method;
  // Goes into both the interstitial and the icon setting, so the isAlertLoaded cases do not tell
  // which of the two that answer follows.
  bool ready;
  const char* text;
};

void PrintTo(const Answer& a, std::ostream* os) {
  *os << a.method << (a.ready ? " ready" : " not ready");
}

class DesktopHostAnswers : public DesktopHostTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(DesktopHostAnswers, ComeFromTheSettings) {
  host.settings().interstitial = host.settings().icon = GetParam().ready;
  EXPECT_EQ(host.query(GetParam().method), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Settings, DesktopHostAnswers,
                         ::testing::Values(Answer{"isLoadinterstitialAd", true, "YES"},
                                           Answer{"isLoadinterstitialAd", false, "NO"},
                                           Answer{"isIconLoaded", true, "YES"},
                                           Answer{"isIconLoaded", false, "NO"},
                                           Answer{"isAlertLoaded", true, "YES"},
                                           Answer{"isAlertLoaded", false, "NO"}));

TEST_F(DesktopHostTest, BannerHeightIsTheSettingWhileTheTopBannerIsShown) {
  host.settings().bannerHeight = 90;
  // The height counts only while the banner is shown: 0 before the call, 90 after it and 0 again
  // once hidden.
  EXPECT_EQ(host.query("bannerHeight"), "0");
  host.call("bannerAdTop");
  EXPECT_EQ(host.query("bannerHeight"), "90");
  host.call("hideBanner");
  EXPECT_EQ(host.query("bannerHeight"), "0");
}

TEST_F(DesktopHostTest, ARawAnswerWinsOverTheSettings) {
  host.settings().icon = true;
  // Raw answers come back unchanged, even where the settings would give YES or a plain number.
  // This lets a test feed the game odd text such as 50abc.
  host.setAnswer("isIconLoaded", "yes");
  host.setAnswer("bannerHeight", "50abc");
  host.setAnswer("Show_Level_call", "level");
  EXPECT_EQ(host.query("isIconLoaded"), "yes");
  EXPECT_EQ(host.query("bannerHeight"), "50abc");
  EXPECT_EQ(host.query("Show_Level_call", 3), "level");
}

TEST_F(DesktopHostTest, AnUnknownMethodAnswersNothingAndDoesNothing) {
  EXPECT_EQ(host.query("noSuchMethod"), std::nullopt);
  // The same method name does answer once a raw answer is set for it, as the test above shows.
  EXPECT_EQ(host.query("Show_Level_call", 2), std::nullopt);
  host.call("noSuchMethod");
  host.call("bannerAdTop", 1);  // a known name in the wrong form
  EXPECT_FALSE(host.card().has_value());
  EXPECT_FALSE(host.isTopBannerShown());
}

TEST_F(DesktopHostTest, LogsEveryCallWithTheGameTime) {
  host.call("bannerAdTop");
  // Only the director's clock moves here, as host.advance is not called. The 0.5 in the second
  // entry is therefore game time, not the host's own.
  eng::Director::instance().tick(0.5);
  host.call("showRectangleBanner", 4);
  host.call("firebaseEvent", std::string("level_start"));
  host.call("showIconAd", 584, 50, 100, 100);
  // Queries are logged along with calls, which makes five entries: four calls and this one.
  host.query("isIconLoaded");
  const auto log = host.takeLog();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0].method, "bannerAdTop");
  EXPECT_DOUBLE_EQ(log[0].t, 0);
  EXPECT_TRUE(log[0].args.empty());
  EXPECT_DOUBLE_EQ(log[1].t, 0.5);
  EXPECT_EQ(log[1].args, (std::vector<std::variant<int, std::string>>{4}));
  EXPECT_EQ(log[2].args, (std::vector<std::variant<int, std::string>>{"level_start"}));
  EXPECT_EQ(log[3].args, (std::vector<std::variant<int, std::string>>{584, 50, 100, 100}));
  EXPECT_EQ(log[4].method, "isIconLoaded");
  // takeLog hands the entries over and empties the log, so each is reported once.
  EXPECT_TRUE(host.takeLog().empty()) << "taken";
}

// --- ads --------------------------------------------------------------------

TEST_F(DesktopHostTest, TheIconAdIsTheRectangleItWasGivenAndZeroSizeHidesIt) {
  host.call("showIconAd", 584, 50, 100, 100);
  ASSERT_TRUE(host.iconAd().has_value());
  EXPECT_EQ(host.iconAd()->origin, eng::Vec2(584, 50));
  EXPECT_EQ(host.iconAd()->size, eng::Size(100, 100));
  // The position is still given, but a width and height of 0 take the ad away altogether.
  host.call("showIconAd", 0, 768, 0, 0);
  EXPECT_FALSE(host.iconAd().has_value());
}

TEST_F(DesktopHostTest, TouchesOnAnAdStayWithTheHostTillTheyLift) {
  // The strip covers y from 0 to 60, so y = 30 is on the banner and y = 400 is in the game.
  host.settings().bannerHeight = 60;
  host.call("bannerAdTop");
  host.call("showIconAd", 584, 50, 100, 100);
  // On the banner strip, then dragged down into the game: still the host's.
  EXPECT_TRUE(host.onPointer(TouchEvent::Began, {300, 30}));
  // The owner is settled at the start of the touch. If it were judged at each move, the game would
  // get a move and an end without a beginning.
  EXPECT_TRUE(host.onPointer(TouchEvent::Moved, {300, 400}));
  EXPECT_TRUE(host.onPointer(TouchEvent::Ended, {300, 400}));
  // The middle of the icon ad: 584 + 50 and 50 + 50.
  EXPECT_TRUE(host.onPointer(TouchEvent::Began, {634, 100}));
  host.onPointer(TouchEvent::Ended, {634, 100});
  // Begun in the game, it stays the game's even over the banner.
  EXPECT_FALSE(host.onPointer(TouchEvent::Began, {300, 400}));
  EXPECT_FALSE(host.onPointer(TouchEvent::Moved, {300, 30}));
  EXPECT_FALSE(host.onPointer(TouchEvent::Ended, {300, 30}));
}

TEST_F(DesktopHostTest, AnInterstitialShowsForAFewSecondsWhenOneIsReady) {
  host.settings().interstitial = false;
  // A call with no ad ready is dropped, not kept for later: after the setting changes, the ad has
  // to be asked for again.
  host.call("interstitialAd");
  EXPECT_FALSE(host.card().has_value()) << "none ready";
  host.settings().interstitial = true;
  host.call("interstitialAd");
  EXPECT_EQ(host.card(), Card::Interstitial);
  // The two waits stop 0.1 s before and 0.1 s after the ad's end, so that a frame of rounding
  // cannot decide the result.
  pass(desktop::HostSettings::kAdSeconds - 0.1);
  EXPECT_EQ(host.card(), Card::Interstitial);
  pass(0.2);
  EXPECT_FALSE(host.card().has_value());
}

TEST_F(DesktopHostTest, TheChildCanCloseAnInterstitial) {
  host.call("interstitialAd");
  tap(centre(closeButton()));
  EXPECT_FALSE(host.card().has_value());
}

// Counts the loads and the rewards, so that a test can tell one call from two. A failed load is
// ignored.
class Listener : public bridge::QuabbitoneRewardListener {
 public:
  void onRewardAdLoaded() override { ++loaded; }
  void onRewardAdFailedToLoad() override {}
  void onUserEarnedReward() override { ++earned; }
  int loaded = 0, earned = 0;
};

TEST_F(DesktopHostTest, ARewardedVideoEarnsTheRewardAtItsEnd) {
  Listener listener;
  bridge::Quabbitone::setQuabbitoneRewardListener(&listener);
  host.call("RewardVideoAD");
  EXPECT_EQ(host.card(), Card::RewardedVideo);
  // Unlike an interstitial, the video stays up after this tap, and the reward comes only when its
  // time has run out.
  tap(centre(closeButton()));
  EXPECT_EQ(host.card(), Card::RewardedVideo) << "a video plays to its end";
  pass(desktop::HostSettings::kAdSeconds - 0.1);
  EXPECT_EQ(listener.earned, 0);
  pass(0.2);
  EXPECT_EQ(listener.earned, 1);
  EXPECT_FALSE(host.card().has_value());
}

TEST_F(DesktopHostTest, NoRewardedVideoWhenNoneIsReady) {
  Listener listener;
  bridge::Quabbitone::setQuabbitoneRewardListener(&listener);
  host.settings().rewarded = false;
  host.call("RewardVideoAD");
  // Long enough for a video to have played through, so neither a late card nor a late reward goes
  // unnoticed.
  pass(10);
  EXPECT_FALSE(host.card().has_value());
  EXPECT_EQ(listener.earned, 0);
}

TEST_F(DesktopHostTest, InAWindowTheServiceAnnouncesARewardedVideoOnceLoaded) {
  Listener listener;
  bridge::Quabbitone::setQuabbitoneRewardListener(&listener);
  host.settings().announceRewarded = true;
  pass(DesktopHost::kRewardedLoadSeconds - 0.1);
  // The listener above only counts, so it is not what takes LockManage from 0 to 1.
  EXPECT_EQ(game::LockManage, 0);
  pass(0.2);
  EXPECT_EQ(game::LockManage, 1);
  // The announcement must not repeat, so the time runs on well past the first one.
  pass(5);
  EXPECT_EQ(listener.loaded, 1) << "once";
}

// The gate waits unseen behind the ad and comes up when the ad's time is over, without a second
// call.
TEST_F(DesktopHostTest, CardsQueueInTheOrderAskedFor) {
  host.call("interstitialAd");
  host.call("moreApps");
  EXPECT_EQ(host.card(), Card::Interstitial);
  pass(desktop::HostSettings::kAdSeconds + 0.1);
  EXPECT_EQ(host.card(), Card::ParentalGate);
}

// Which cards take the game's place in front of the player, as a phone's ad
// activity does, and for how long.
struct CoverCase {
  const char* call;
  double adSeconds;
  bool covers;
};

TEST_F(DesktopHostTest, AnAdCoversTheGameForItsLengthAndNoOtherCardDoes) {
  // Half a second is enough to cover the game, but 0 s is not. The gate's two calls are given 5 s
  // to show that the ad length means nothing to them.
  for (const CoverCase& c :
       {CoverCase{"interstitialAd", 5, true}, CoverCase{"RewardVideoAD", 5, true},
        CoverCase{"interstitialAd", 0.5, true}, CoverCase{"interstitialAd", 0, false},
        CoverCase{"RewardVideoAD", 0, false}, CoverCase{"moreApps", 5, false},
        CoverCase{"Review_Popup", 5, false}}) {
    SCOPED_TRACE(std::string(c.call) + " of " + std::to_string(c.adSeconds) + " s");
    desktop::HostSettings settings;
    settings.adSeconds = c.adSeconds;
    // The settings go in through the constructor, so each case has a host of its own and no card
    // is left over from the case before.
    DesktopHost shown(settings);
    shown.call(c.call);
    // An ad of 0 s is a card too until time moves on; it just does not cover the game.
    ASSERT_TRUE(shown.card().has_value());
    EXPECT_EQ(shown.coversApp(), c.covers);
    // Stops about 0.1 s before the end: near 4.9 s for an ad of 5 s, and not a single frame for
    // one of 0 s.
    for (double t = 0; t < c.adSeconds - 0.1; t += kFrame) shown.advance(kFrame);
    EXPECT_EQ(shown.coversApp(), c.covers) << "until it ends";
    // Twelve frames are 0.2 s, which carries an ad of 5 s to about 5.1 s, just past its end.
    for (int i = 0; i < 12; ++i) shown.advance(kFrame);
    EXPECT_FALSE(shown.coversApp()) << "and no longer";
  }
}

// --- what a scenario says for the player ---------------------------------------

// What a player does on a card, the event the host tells of it, and the
// command that does the same: after it a second host shows the same.
struct CardAct {
  const char* what;
  const char* call;  // asks for the card
  std::function<void(DesktopHostTest&)> player;
  // The events in the order they must arrive, and no others. An empty list means that the act must
  // tell nothing.
  std::vector<desktop::HostEvent> told;
  std::function<void(DesktopHost&)> command;
};

void PrintTo(const CardAct& c, std::ostream* os) {
  *os << c.what;
}

class CardActs : public DesktopHostTest, public ::testing::WithParamInterface<CardAct> {};

TEST_P(CardActs, AreToldAndTheCommandDoesTheSame) {
  const CardAct& c = GetParam();
  std::vector<desktop::HostEvent> told;
  // Set before the card is asked for, so an event told by the call itself would show up as one too
  // many.
  host.setEventListener([&](desktop::HostEvent e) { told.push_back(e); });
  host.call(c.call);
  c.player(*this);
  EXPECT_EQ(told, c.told);
  // The second host gets the same call and then only the command, with no touches and no time
  // passing. Equal cards and pages show that the command can stand in for the player.
  DesktopHost replayed;
  replayed.call(c.call);
  c.command(replayed);
  EXPECT_EQ(replayed.card(), host.card());
  EXPECT_EQ(replayed.openedPages(), host.openedPages());
}

using desktop::HostEvent;
// The last two cases are acts without effect: both the player's side and the command must leave
// the card as it was.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardActs,
    ::testing::Values(CardAct{"the gate held for three seconds",
                              "moreApps",
                              [](DesktopHostTest& t) {
                                // The finger is never lifted, as the gate passes during the hold.
                                t.host.onPointer(TouchEvent::Began, centre(t.holdButton()));
                                t.pass(3);
                              },
                              {HostEvent::GatePassed},
                              [](DesktopHost& h) { h.passGate(); }},
                      CardAct{"the gate closed",
                              "Review_Popup",
                              [](DesktopHostTest& t) { t.tap(centre(t.closeButton())); },
                              {HostEvent::CardClosed},
                              [](DesktopHost& h) { h.pressClose(); }},
                      CardAct{"an interstitial closed",
                              "interstitialAd",
                              [](DesktopHostTest& t) { t.tap(centre(t.closeButton())); },
                              {HostEvent::CardClosed},
                              [](DesktopHost& h) { h.pressClose(); }},
                      CardAct{"a rewarded video has no close button",
                              "RewardVideoAD",
                              [](DesktopHostTest& t) { t.tap(centre(t.closeButton())); },
                              {},
                              [](DesktopHost& h) { h.pressClose(); }},
                      CardAct{"passing a gate that is not there",
                              "interstitialAd",
                              [](DesktopHostTest&) {},
                              {},
                              [](DesktopHost& h) { h.passGate(); }}));

TEST_F(DesktopHostTest, TellsWhenTheServiceAnnouncesARewardedVideo) {
  std::vector<desktop::HostEvent> told;
  host.setEventListener([&](desktop::HostEvent e) { told.push_back(e); });
  host.settings().announceRewarded = true;
  pass(DesktopHost::kRewardedLoadSeconds + 0.1);
  // Comparing the whole list also shows that the event is told only once in this time.
  EXPECT_EQ(told, std::vector{desktop::HostEvent::RewardedAnnounced});
}

// --- drawing ----------------------------------------------------------------

class RecordingPainter : public eng::Painter {
 public:
  eng::Size size() const override { return {1024, 768}; }
  // Plain and rounded rectangles go into one list, so a test that counts them notices either kind.
  void fillRect(const eng::Rect& r, eng::Color4) override { rects.push_back(r); }
  void fillRoundedRect(const eng::Rect& r, float, eng::Color4) override { rects.push_back(r); }
  void drawText(const std::string& text, eng::Vec2, float, eng::Color4) override {
    texts.push_back(text);
  }
  std::vector<eng::Rect> rects;
  std::vector<std::string> texts;
};

TEST_F(DesktopHostTest, DrawsTheTopBannerStripItsHeightTall) {
  RecordingPainter hidden;
  host.settings().bannerHeight = 64;
  host.draw(hidden);
  EXPECT_TRUE(hidden.rects.empty()) << "nothing shown, nothing drawn";
  host.call("bannerAdTop");
  // The recorder only adds to its lists, so a new one is used to see this drawing alone.
  RecordingPainter shown;
  host.draw(shown);
  // With no card up, the strip must be the only shape drawn.
  ASSERT_EQ(shown.rects.size(), 1u);
  EXPECT_EQ(shown.rects[0].origin, eng::Vec2(0, 0));
  EXPECT_EQ(shown.rects[0].size, eng::Size(1024, 64));
}

// The gate names the page behind it, and says who may pass and how.
TEST_F(DesktopHostTest, TheGateSaysWhatItGuardsAndHowToPassIt) {
  struct Case {
    const char* method;
    const char* page;
    // Checked to be absent, so that a gate naming both pages at once would fail.
    const char* otherPage;
  };
  const Case cases[] = {
      {"moreApps", "More apps", "Rate this app"},
      {"Review_Popup", "Rate this app", "More apps"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // A new host for each method, so the second gate does not meet the first one still open.
    DesktopHost fresh;
    fresh.call(c.method);
    ASSERT_EQ(fresh.card(), Card::ParentalGate);
    RecordingPainter painter;
    fresh.draw(painter);
    auto says = [&](const std::string& text) {
      // Compares whole strings: the text must be drawn in one piece and match exactly.
      return std::find(painter.texts.begin(), painter.texts.end(), text) != painter.texts.end();
    };
    EXPECT_TRUE(says(c.page));
    EXPECT_FALSE(says(c.otherPage));
    EXPECT_TRUE(says("For grown-ups only"));
    EXPECT_TRUE(says("Press and hold the button for 3 seconds"));
  }
}

}  // namespace
