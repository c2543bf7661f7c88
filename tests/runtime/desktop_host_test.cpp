// The desktop host: its answers, its log, its ads and cards, and the parental
// gate in front of the page of more apps and the rating prompt.
#include "host/desktop_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "app/game_state.h"
#include "bridge/quabbitone.h"
#include "bridge/reward_listener.h"
#include "engine/runtime/director.h"
#include "tests/support/gate_keys.h"

namespace {

using desktop::Card;
using desktop::DesktopHost;
using eng::TouchEvent;

constexpr double kFrame = 1.0 / 60;

// Taps aim at the middle of a rectangle taken from the host's own layout, so a changed layout does
// not need new coordinates here.
eng::Vec2 centre(const eng::Rect& r) {
  return {r.midX(), r.midY()};
}

// Holds one desktop host and the gestures the tests make on it. The members are public because the
// lambdas in the parameter tables below reach them from outside the class.
class DesktopHostTest : public ::testing::Test {
 public:
  // The director, the game state and the listener slot are shared by the whole process, so each
  // test starts by putting them back; otherwise a clock or flag left by one test would show in the
  // next.
  void SetUp() override {
    eng::Director::reset();
    game::resetGameState();
    game::connectGameStateToBridge();
    bridge::Quabbitone::removeQuabbitoneRewardListener();
  }
  // Tests register listeners that live on their own stack, so the slot must not keep pointing at
  // one after the test.
  void TearDown() override { bridge::Quabbitone::removeQuabbitoneRewardListener(); }

  // Real time passing in window frames.
  void pass(double seconds) {
    // The small tolerance stops a rounding error from adding a frame: 0.1 s is six frames of 1/60
    // s, and their sum may fall a hair short of 0.1. Other lengths round up to a whole frame.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) host.advance(kFrame);
  }
  void tap(eng::Vec2 at) {
    host.onPointer(TouchEvent::Began, at);
    host.onPointer(TouchEvent::Ended, at);
  }
  eng::Rect closeButton() const { return host.layout().closeButton; }
  // The key of the gate in front that shows `digit` (off the window when no gate is).
  eng::Vec2 key(int digit) const {
    // The point off the window lets a script of presses go on after a wrong key has closed the
    // gate, without reading a gate that is gone.
    return host.gate() ? test::keyShowing(*host.gate(), host.layout(), digit) : eng::Vec2{-1, -1};
  }
  // Needs a gate in front. The answer is copied first because the last right key takes the gate
  // away while the loop is still running.
  void pressAnswer() {
    const auto answer = host.gate()->answer();
    for (int digit : answer) tap(key(digit));
  }
  // The tap is at the icon's centre: 584 + 100 / 2 = 634 and 50 + 100 / 2 = 100.
  void tapIcon() {
    host.call("showIconAd", 584, 50, 100, 100);
    tap({634, 100});
  }

  DesktopHost host;
};

// --- the grown-ups' gate ------------------------------------------------------

TEST_F(DesktopHostTest, MoreAppsAsksForAGrownUpFirst) {
  // The request alone must put up the gate and leave the list of opened pages empty; that list is
  // how the tests tell asking for a page from reaching it.
  host.call("moreApps");
  EXPECT_EQ(host.card(), Card::ParentalGate);
  EXPECT_TRUE(host.openedPages().empty());
}

TEST_F(DesktopHostTest, TheGateAsksThreeDifferentDigitsAndShowsEachDigitOnce) {
  // The seeds include both ends of the 32-bit range, 0 and 4294967295.
  for (std::uint32_t seed : {0u, 1u, 5489u, 4294967295u}) {
    SCOPED_TRACE(seed);
    const desktop::ParentalGate gate = test::firstGate(seed);
    // A copy, so that sorting it leaves the gate's own key order alone. Sorted, the ten keys must
    // be exactly 0 to 9, which rules out a repeated or absent digit.
    auto keys = gate.keypad();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // All three pairs are compared, because 1, 2, 1 would pass the first two comparisons.
    const auto a = gate.answer();
    EXPECT_TRUE(a[0] != a[1] && a[1] != a[2] && a[0] != a[2]);
  }
  // Written as words, in the order to press them.
  eng::Random random(7);
  desktop::ParentalGate gate(random);
  // Indexed by digit, so an answer of 4, 0, 7 must be asked as "four, zero, seven".
  static const char* const kWords[] = {"zero", "one", "two",   "three", "four",
                                       "five", "six", "seven", "eight", "nine"};
  const auto a = gate.answer();
  EXPECT_EQ(gate.question(), std::string(kWords[a[0]]) + ", " + kWords[a[1]] + ", " + kWords[a[2]]);
}

// Three gates in a row are compared, so the hosts must stay in step beyond the first draw after
// reseeding.
TEST_F(DesktopHostTest, TheSameSeedAsksTheSameGatesAndAnotherSeedOthers) {
  DesktopHost a, b, c;
  a.reseed(11);
  b.reseed(11);
  c.reseed(12);
  for (int i = 0; i < 3; ++i) {
    for (DesktopHost* h : {&a, &b, &c}) h->call("moreApps");
    EXPECT_EQ(a.gate()->answer(), b.gate()->answer());
    EXPECT_EQ(a.gate()->keypad(), b.gate()->keypad());
    // Only the key order is compared between seeds. There are 10 x 9 x 8 = 720 possible answers
    // but over three million key orders, so a chance match is far less likely here.
    EXPECT_NE(a.gate()->keypad(), c.gate()->keypad());
    // The gate must go before the next round, since asking again while one is up does not bring a
    // new one.
    for (DesktopHost* h : {&a, &b, &c}) h->pressClose();
  }
}

// Each way through the gate: what asks for it, and the page behind it.
struct GatedPage {
  const char* what;
  // Takes the fixture rather than the host, because the way through the icon ad needs the
  // fixture's tap as well as a call.
  std::function<void(DesktopHostTest&)> ask;
  Card page;
  // The entry expected in the host's list of opened pages. For the icon it is "iconAd", which
  // differs from the "showIconAd" call that places it.
  const char* opened;
};

// GoogleTest finds this by the parameter's type and prints the short name; without it, a failing
// case would be shown as raw bytes.
void PrintTo(const GatedPage& g, std::ostream* os) {
  *os << g.what;
}

class GatedPages : public DesktopHostTest, public ::testing::WithParamInterface<GatedPage> {};

// Presses the answer one key at a time to see the gate hold after two right keys and give way at
// the third. The page must be recorded once, and closing it must leave no card behind.
TEST_P(GatedPages, TheRightAnswerOpensThePageAndItsCloseButtonTheGame) {
  GetParam().ask(*this);
  ASSERT_EQ(host.card(), Card::ParentalGate);
  const auto answer = host.gate()->answer();
  tap(key(answer[0]));
  tap(key(answer[1]));
  EXPECT_EQ(host.card(), Card::ParentalGate) << "not yet";
  EXPECT_EQ(host.gate()->pressedRight(), 2) << "two of its dots filled";
  tap(key(answer[2]));
  EXPECT_EQ(host.card(), GetParam().page);
  // Compared as a whole list, so a page opened twice would fail as well as a wrong one.
  EXPECT_EQ(host.openedPages(), std::vector<std::string>{GetParam().opened});
  tap(centre(closeButton()));
  EXPECT_FALSE(host.card().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, GatedPages,
    ::testing::Values(GatedPage{"more apps", [](DesktopHostTest& t) { t.host.call("moreApps"); },
                                Card::MoreApps, "moreApps"},
                      GatedPage{"the rating prompt",
                                [](DesktopHostTest& t) { t.host.call("Review_Popup"); },
                                Card::RatingPrompt, "Review_Popup"},
                      GatedPage{"the icon ad", [](DesktopHostTest& t) { t.tapIcon(); },
                                Card::AppStore, "iconAd"}));

// Presses a child can make on the gate: none gets past it. A wrong key
// closes the gate; a touch that never lifts on the key it began on presses
// nothing.
struct Press {
  const char* what;
  // The answer is handed over as it stood before the first press, because a case may close the
  // gate and could not read it afterwards.
  std::function<void(DesktopHostTest&, const std::array<int, 3>& answer)> presses;
  // Whether the gate is still in front at the end. No page may have opened in either case.
  bool gateStays;
};

void PrintTo(const Press& p, std::ostream* os) {
  *os << p.what;
}

class GatePresses : public DesktopHostTest, public ::testing::WithParamInterface<Press> {};

TEST_P(GatePresses, DoNotOpenThePage) {
  host.call("moreApps");
  GetParam().presses(*this, host.gate()->answer());
  EXPECT_TRUE(host.openedPages().empty());
  // A closed gate must leave no card at all, so the expected value is an empty optional and not
  // merely a different card.
  EXPECT_EQ(host.card(), GetParam().gateStays ? std::optional(Card::ParentalGate) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Child, GatePresses,
    ::testing::Values(Press{"a wrong first key",
                            [](DesktopHostTest& t, auto) {
                              // The digit comes from the gate in front, so the case holds whatever
                              // answer was drawn.
                              t.tap(t.key(test::digitNotAsked(*t.host.gate())));
                            },
                            false},
                      Press{"two right keys, then a wrong one",
                            [](DesktopHostTest& t, auto a) {
                              t.tap(t.key(a[0]));
                              t.tap(t.key(a[1]));
                              // The first digit again, where the third is due. It is wrong there
                              // because the three digits of an answer all differ.
                              t.tap(t.key(a[0]));
                            },
                            false},
                      Press{"the right keys in the wrong order",
                            [](DesktopHostTest& t, auto a) {
                              // The second digit comes first, which already closes the gate. The
                              // two presses after it find no gate and land off the window.
                              t.tap(t.key(a[1]));
                              t.tap(t.key(a[0]));
                              t.tap(t.key(a[2]));
                            },
                            false},
                      Press{"every key in reading order",
                            [](DesktopHostTest& t, auto) {
                              // The first key that breaks the answer's order closes the gate. The
                              // remaining taps still fall where the keys were, and must not open
                              // anything with the gate gone.
                              for (const eng::Rect& k : t.host.layout().keypad) t.tap(centre(k));
                            },
                            false},
                      Press{"a touch that slides off the right key",
                            [](DesktopHostTest& t, auto a) {
                              // The finger leaves the key and comes back before lifting, which
                              // must not count as a press. The tap on the second digit proves it:
                              // with the first digit still due it is wrong and closes the gate.
                              // Had the slide counted, that tap would be right and the gate would
                              // stay.
                              t.host.onPointer(TouchEvent::Began, t.key(a[0]));
                              t.host.onPointer(TouchEvent::Moved,
                                               t.key(test::digitNotAsked(*t.host.gate())));
                              t.host.onPointer(TouchEvent::Ended, t.key(a[0]));
                              t.tap(t.key(a[1]));
                            },
                            false},
                      Press{"a long hold anywhere",
                            [](DesktopHostTest& t, auto a) {
                              // The finger never lifts, so no key is pressed, and ten seconds of
                              // host time neither open the page nor close the gate.
                              t.host.onPointer(TouchEvent::Began, t.key(a[0]));
                              t.pass(10);
                            },
                            true},
                      Press{"taps on the panel beside the keys",
                            [](DesktopHostTest& t, auto) {
                              // Five taps down the panel's left edge, 10 in from the side and 10,
                              // 50, 90, 130 and 170 below the top. A tap that hits no key is not a
                              // wrong answer, so the gate stays.
                              const eng::Rect panel = t.host.layout().panel;
                              for (int i = 0; i < 5; ++i)
                                t.tap({panel.minX() + 10, panel.minY() + 10 + 40 * i});
                            },
                            true},
                      Press{"a cancelled press of the right key",
                            [](DesktopHostTest& t, auto a) {
                              // Works like the slide above: the cancelled touch must leave the
                              // first digit still due, so the second digit is a wrong key and
                              // closes the gate.
                              t.host.onPointer(TouchEvent::Began, t.key(a[0]));
                              t.host.onPointer(TouchEvent::Cancelled, t.key(a[0]));
                              t.tap(t.key(a[1]));
                            },
                            false}));

TEST_F(DesktopHostTest, ClosingTheGateOpensNothing) {
  host.call("moreApps");
  tap(centre(closeButton()));
  EXPECT_FALSE(host.card().has_value());
  // Time runs on after the close to show that no page opens late.
  pass(5);
  EXPECT_TRUE(host.openedPages().empty());
}

// The result of onKey says whether the host kept the key. With a gate up it keeps even a key it
// does nothing with, so the game behind does not act on it; with no card it leaves the back key to
// the game.
TEST_F(DesktopHostTest, EveryKeyStaysWithTheGateAndTheBackKeyClosesIt) {
  host.call("moreApps");
  EXPECT_TRUE(host.onKey(eng::Key::Other));
  EXPECT_EQ(host.card(), Card::ParentalGate);
  EXPECT_TRUE(host.onKey(eng::Key::Back));
  EXPECT_FALSE(host.card().has_value());
  EXPECT_TRUE(host.openedPages().empty());
  EXPECT_FALSE(host.onKey(eng::Key::Back)) << "no card: the game's key";
}

// Presses by digit instead of by position, and must meet the same rules as a finger: two right
// digits leave the gate up and the third opens the page.
TEST_F(DesktopHostTest, ScenarioKeypadPressesAreTheKeysTaps) {
  host.call("moreApps");
  const auto answer = host.gate()->answer();
  host.pressKeypad(answer[0]);
  host.pressKeypad(answer[1]);
  EXPECT_EQ(host.card(), Card::ParentalGate);
  host.pressKeypad(answer[2]);
  EXPECT_EQ(host.card(), Card::MoreApps);
  host.pressKeypad(answer[0]);
  EXPECT_EQ(host.card(), Card::MoreApps) << "no gate in front: nothing";
}

// --- the icon ad ----------------------------------------------------------

TEST_F(DesktopHostTest, ATapOnTheIconAdAsksForAGrownUpAndADragOffItDoesNot) {
  // The drag starts on the icon, so the host keeps the touch to its end, but lifting at (300, 400)
  // is outside the icon and asks for nothing.
  host.call("showIconAd", 584, 50, 100, 100);
  EXPECT_TRUE(host.onPointer(TouchEvent::Began, {634, 100}));
  EXPECT_TRUE(host.onPointer(TouchEvent::Moved, {300, 400}));
  EXPECT_TRUE(host.onPointer(TouchEvent::Ended, {300, 400})) << "still the host's";
  EXPECT_FALSE(host.card().has_value()) << "lifted off the icon";
  std::vector<desktop::HostEvent> told;
  // Set after the drag, so the list holds what the real tap tells and nothing earlier. The event
  // is told at the tap, before the gate is answered.
  host.setEventListener([&](desktop::HostEvent e) { told.push_back(e); });
  tapIcon();
  EXPECT_EQ(host.card(), Card::ParentalGate);
  EXPECT_EQ(told, std::vector{desktop::HostEvent::IconAdTapped}) << "for the recording";
  pressAnswer();
  EXPECT_EQ(host.card(), Card::AppStore);
}

TEST_F(DesktopHostTest, TheScenariosIconAdTapIsThePlayers) {
  // With no icon on show the scenario's tap must do nothing, just as a finger would find nothing
  // there.
  host.tapIconAd();
  EXPECT_FALSE(host.card().has_value()) << "no icon shown";
  host.call("showIconAd", 584, 50, 100, 100);
  host.tapIconAd();
  EXPECT_EQ(host.card(), Card::ParentalGate);
  host.passGate();
  EXPECT_EQ(host.card(), Card::AppStore);
  // Tapped while the store card is in front. If this had queued another gate, closing the card
  // would bring it up, which the last check would catch.
  host.tapIconAd();
  host.pressClose();
  EXPECT_FALSE(host.card().has_value()) << "no second gate was asked for behind the card";
}

TEST_F(DesktopHostTest, AFullScreenCardTakesEveryTouchFromTheGame) {
  const eng::Vec2 middle = centre(host.layout().screen);
  // The false result hands the touch to the game. The lift that follows ends it, so the next touch
  // starts afresh under the card.
  EXPECT_FALSE(host.onPointer(TouchEvent::Began, middle)) << "nothing shown: the game's touch";
  host.onPointer(TouchEvent::Ended, middle);
  host.call("moreApps");
  // Close to the window's corner, to show that the host takes touches across the whole window
  // while a card is up.
  EXPECT_TRUE(host.onPointer(TouchEvent::Began, {5, 5}));
  EXPECT_TRUE(host.onPointer(TouchEvent::Moved, middle));
  EXPECT_TRUE(host.onPointer(TouchEvent::Ended, middle));
}

TEST_F(DesktopHostTest, MorePressedTwiceShowsOneGate) {
  host.call("moreApps");
  host.call("moreApps");
  // A single close is enough. A second gate waiting behind the first would now be in front and
  // fail the check.
  tap(centre(closeButton()));
  EXPECT_FALSE(host.card().has_value());
}

// --- answers --------------------------------------------------------------

struct Answer {
  // One row of the table: the method asked, whether the ads are set as ready, and the exact text
  // due in answer.
  const char* method;
  bool ready;
  const char* text;
};

void PrintTo(const Answer& a, std::ostream* os) {
  *os << a.method << (a.ready ? " ready" : " not ready");
}

class DesktopHostAnswers : public DesktopHostTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(DesktopHostAnswers, ComeFromTheSettings) {
  // Both settings get the same value, so one flag serves every method in the table.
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

// The height is answered as text, and as "0" whenever the top banner is hidden, whatever the
// setting says. The same query is made before, during and after the banner to show that it follows
// the banner's state.
TEST_F(DesktopHostTest, BannerHeightIsTheSettingWhileTheTopBannerIsShown) {
  host.settings().bannerHeight = 90;
  EXPECT_EQ(host.query("bannerHeight"), "0");
  host.call("bannerAdTop");
  EXPECT_EQ(host.query("bannerHeight"), "90");
  host.call("hideBanner");
  EXPECT_EQ(host.query("bannerHeight"), "0");
}

// A set answer is passed on unchanged: "yes" is not turned into "YES", and "50abc" comes back
// although it is no number and no banner is on show.
TEST_F(DesktopHostTest, ARawAnswerWinsOverTheSettings) {
  host.settings().icon = true;
  host.setAnswer("isIconLoaded", "yes");
  host.setAnswer("bannerHeight", "50abc");
  host.setAnswer("Show_Level_call", "level");
  EXPECT_EQ(host.query("isIconLoaded"), "yes");
  EXPECT_EQ(host.query("bannerHeight"), "50abc");
  EXPECT_EQ(host.query("Show_Level_call", 3), "level");
}

TEST_F(DesktopHostTest, AnUnknownMethodAnswersNothingAndDoesNothing) {
  // No answer is an empty optional, which a caller can tell apart from an empty text.
  EXPECT_EQ(host.query("noSuchMethod"), std::nullopt);
  EXPECT_EQ(host.query("Show_Level_call", 2), std::nullopt);
  host.call("noSuchMethod");
  host.call("bannerAdTop", 1);  // a known name in the wrong form
  EXPECT_FALSE(host.card().has_value());
  EXPECT_FALSE(host.isTopBannerShown());
}

// Both calls and queries are logged, in order, with the director's time and their arguments.
TEST_F(DesktopHostTest, LogsEveryCallWithTheGameTime) {
  host.call("bannerAdTop");
  // Moves the game's clock and not the host's, so the 0.5 expected below shows which of the two
  // stamps the log.
  eng::Director::instance().tick(0.5);
  host.call("showRectangleBanner", 4);
  host.call("firebaseEvent", std::string("level_start"));
  host.call("showIconAd", 584, 50, 100, 100);
  host.query("isIconLoaded");
  const auto log = host.takeLog();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0].method, "bannerAdTop");
  EXPECT_DOUBLE_EQ(log[0].t, 0);
  EXPECT_TRUE(log[0].args.empty());
  EXPECT_DOUBLE_EQ(log[1].t, 0.5);
  // Each argument is kept as a number or a text, so the expected lists spell out the variant type
  // to compare kind as well as value.
  EXPECT_EQ(log[1].args, (std::vector<std::variant<int, std::string>>{4}));
  EXPECT_EQ(log[2].args, (std::vector<std::variant<int, std::string>>{"level_start"}));
  EXPECT_EQ(log[3].args, (std::vector<std::variant<int, std::string>>{584, 50, 100, 100}));
  EXPECT_EQ(log[4].method, "isIconLoaded");
  // Taking the log also empties it, so a caller that takes it repeatedly sees each entry once.
  EXPECT_TRUE(host.takeLog().empty()) << "taken";
}

// --- ads --------------------------------------------------------------------

TEST_F(DesktopHostTest, TheIconAdIsTheRectangleItWasGivenAndZeroSizeHidesIt) {
  host.call("showIconAd", 584, 50, 100, 100);
  ASSERT_TRUE(host.iconAd().has_value());
  EXPECT_EQ(host.iconAd()->origin, eng::Vec2(584, 50));
  EXPECT_EQ(host.iconAd()->size, eng::Size(100, 100));
  // The same call hides the icon when its size is zero; the position passed with it does not
  // matter to the check.
  host.call("showIconAd", 0, 768, 0, 0);
  EXPECT_FALSE(host.iconAd().has_value());
}

TEST_F(DesktopHostTest, TouchesOnAnAdStayWithTheHostTillTheyLift) {
  // Makes the strip 60 tall, so a touch at y 30 begins on it and one at y 400 is well below it in
  // the game.
  host.settings().bannerHeight = 60;
  host.call("bannerAdTop");
  host.call("showIconAd", 584, 50, 100, 100);
  // On the banner strip, then dragged down into the game: still the host's.
  EXPECT_TRUE(host.onPointer(TouchEvent::Began, {300, 30}));
  EXPECT_TRUE(host.onPointer(TouchEvent::Moved, {300, 400}));
  EXPECT_TRUE(host.onPointer(TouchEvent::Ended, {300, 400}));
  EXPECT_TRUE(host.onPointer(TouchEvent::Began, {634, 100}));
  EXPECT_TRUE(host.onPointer(TouchEvent::Ended, {300, 400})) << "on the icon, lifted off it";
  // Begun in the game, it stays the game's even over the banner.
  EXPECT_FALSE(host.onPointer(TouchEvent::Began, {300, 400}));
  EXPECT_FALSE(host.onPointer(TouchEvent::Moved, {300, 30}));
  EXPECT_FALSE(host.onPointer(TouchEvent::Ended, {300, 30}));
}

TEST_F(DesktopHostTest, AnInterstitialShowsForAFewSecondsWhenOneIsReady) {
  host.settings().interstitial = false;
  host.call("interstitialAd");
  EXPECT_FALSE(host.card().has_value()) << "none ready";
  host.settings().interstitial = true;
  host.call("interstitialAd");
  EXPECT_EQ(host.card(), Card::Interstitial);
  // Time stops 0.1 s before the ad's end, and the next step ends 0.1 s after it. The margin is
  // several frames wide, so rounding up to a whole frame cannot tip either check.
  pass(desktop::HostSettings::kAdSeconds - 0.1);
  EXPECT_EQ(host.card(), Card::Interstitial);
  pass(0.2);
  EXPECT_FALSE(host.card().has_value());
}

// Closes the ad at once with no time passing, so the card can only have gone through its button.
TEST_F(DesktopHostTest, TheChildCanCloseAnInterstitial) {
  host.call("interstitialAd");
  tap(centre(closeButton()));
  EXPECT_FALSE(host.card().has_value());
}

// Counts what the service tells the game. The tests using it do not look at failed loads, so that
// method is left empty.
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
  // A tap where other cards have their close button must not end a video, or the reward could be
  // had or lost early.
  tap(centre(closeButton()));
  EXPECT_EQ(host.card(), Card::RewardedVideo) << "a video plays to its end";
  pass(desktop::HostSettings::kAdSeconds - 0.1);
  // The reward is still due just before the end and arrives once when the card goes.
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
  // Waits ten seconds before checking, so a reward given late without a video would also be
  // caught.
  pass(10);
  EXPECT_FALSE(host.card().has_value());
  EXPECT_EQ(listener.earned, 0);
}

TEST_F(DesktopHostTest, InAWindowTheServiceAnnouncesARewardedVideoOnceLoaded) {
  Listener listener;
  bridge::Quabbitone::setQuabbitoneRewardListener(&listener);
  // Announcing is switched on here, and the wait is then measured from the host's load time.
  host.settings().announceRewarded = true;
  pass(DesktopHost::kRewardedLoadSeconds - 0.1);
  // The game's own flag and the listener are both checked: the flag turns from 0 to 1 with the
  // announcement, and the listener hears of it.
  EXPECT_EQ(game::LockManage, 0);
  pass(0.2);
  EXPECT_EQ(game::LockManage, 1);
  // Five more seconds would show an announcement that repeats.
  pass(5);
  EXPECT_EQ(listener.loaded, 1) << "once";
}

TEST_F(DesktopHostTest, CardsQueueInTheOrderAskedFor) {
  host.call("interstitialAd");
  host.call("moreApps");
  EXPECT_EQ(host.card(), Card::Interstitial);
  // The gate asked for second waits behind the ad and comes up by itself when the ad runs out.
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

// Only an ad with a length above zero covers the game. An ad of 0 s still shows as a card until
// the host's time advances, but does not send the game to the background, and neither does a gate.
TEST_F(DesktopHostTest, AnAdCoversTheGameForItsLengthAndNoOtherCardDoes) {
  for (const CoverCase& c :
       {CoverCase{"interstitialAd", 5, true}, CoverCase{"RewardVideoAD", 5, true},
        CoverCase{"interstitialAd", 0.5, true}, CoverCase{"interstitialAd", 0, false},
        CoverCase{"RewardVideoAD", 0, false}, CoverCase{"moreApps", 5, false},
        CoverCase{"Review_Popup", 5, false}}) {
    SCOPED_TRACE(std::string(c.call) + " of " + std::to_string(c.adSeconds) + " s");
    desktop::HostSettings settings;
    settings.adSeconds = c.adSeconds;
    // A fresh host for each case, so a card left by the last one cannot stand in front.
    DesktopHost shown(settings);
    shown.call(c.call);
    ASSERT_TRUE(shown.card().has_value());
    EXPECT_EQ(shown.coversApp(), c.covers);
    // Runs to 0.1 s before the end. For a length of 0 the loop does not run at all, and the check
    // repeats at the starting moment.
    for (double t = 0; t < c.adSeconds - 0.1; t += kFrame) shown.advance(kFrame);
    EXPECT_EQ(shown.coversApp(), c.covers) << "until it ends";
    // Twelve frames are 0.2 s, which carries even the longest ad past its end.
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
  // The events due, in order. An empty list means the act must go untold, as when a video's
  // missing close button is tapped.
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
  // Set before the card is asked for, so an event told by the request itself would also show up
  // and fail the comparison.
  host.setEventListener([&](desktop::HostEvent e) { told.push_back(e); });
  host.call(c.call);
  c.player(*this);
  EXPECT_EQ(told, c.told);
  // The second host never sees the touches, only the command. Card and opened pages must agree
  // with the first host, which is what lets a recorded event be replayed as a command.
  DesktopHost replayed;
  replayed.call(c.call);
  c.command(replayed);
  EXPECT_EQ(replayed.card(), host.card());
  EXPECT_EQ(replayed.openedPages(), host.openedPages());
}

using desktop::HostEvent;
INSTANTIATE_TEST_SUITE_P(
    Cards, CardActs,
    ::testing::Values(CardAct{"the gate answered",
                              "moreApps",
                              [](DesktopHostTest& t) { t.pressAnswer(); },
                              {HostEvent::GatePassed},
                              [](DesktopHost& h) { h.passGate(); }},
                      CardAct{"the gate answered wrong",
                              "moreApps",
                              [](DesktopHostTest& t) {
                                // A wrong answer is told as a closed card, the same event as the
                                // close button, so pressing close is enough to replay it.
                                t.tap(t.key(test::digitNotAsked(*t.host.gate())));
                              },
                              {HostEvent::CardClosed},
                              [](DesktopHost& h) { h.pressClose(); }},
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
  // The whole list is compared, so the announcement must be told once and with no other event
  // beside it.
  pass(DesktopHost::kRewardedLoadSeconds + 0.1);
  EXPECT_EQ(told, std::vector{desktop::HostEvent::RewardedAnnounced});
}

// --- drawing ----------------------------------------------------------------

class RecordingPainter : public eng::Painter {
 public:
  explicit RecordingPainter(eng::Size window = {1024, 768}) : window(window) {}
  eng::Size size() const override { return window; }
  void fillRect(const eng::Rect& r, eng::Color4) override { rects.push_back(r); }
  // Rounded and plain rectangles share one list, so the first entry is the first rectangle of
  // either kind.
  void fillRoundedRect(const eng::Rect& r, float, eng::Color4) override { rects.push_back(r); }
  void fillPolygon(const std::vector<eng::Vec2>& corners, eng::Color4) override {
    polygons.push_back(corners);
  }
  void drawText(const std::string& text, eng::Vec2, float, eng::Color4) override {
    texts.push_back(text);
  }
  // Matches a whole text and not a part of one, so a digit is found only if it was drawn on its
  // own.
  bool says(const std::string& text) const {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  std::vector<eng::Rect> rects;
  std::vector<std::vector<eng::Vec2>> polygons;
  std::vector<std::string> texts;
  eng::Size window;
};

TEST_F(DesktopHostTest, DrawsTheTopBannerStripItsHeightTall) {
  RecordingPainter hidden;
  // A height alone must draw nothing; the strip appears only after the call that shows the banner.
  host.settings().bannerHeight = 64;
  host.draw(hidden);
  EXPECT_TRUE(hidden.rects.empty()) << "nothing shown, nothing drawn";
  host.call("bannerAdTop");
  RecordingPainter shown;
  host.draw(shown);
  ASSERT_FALSE(shown.rects.empty());
  // The strip is expected as the first rectangle, across the full width of 1024 and 64 tall.
  // Anything drawn on top of it must stay inside that height.
  EXPECT_EQ(shown.rects[0].origin, eng::Vec2(0, 0));
  EXPECT_EQ(shown.rects[0].size, eng::Size(1024, 64));
  for (const eng::Rect& r : shown.rects) EXPECT_LE(r.maxY(), 64) << "nothing below the strip";
}

// The game places the icon ad in the window of the moment; a window resized
// since stretches the game's picture, and the icon stays on its spot of it:
// drawn there, tapped there.
TEST_F(DesktopHostTest, TheIconAdFollowsTheGameWhenTheWindowIsResized) {
  struct Case {
    const char* what;
    eng::Size window;
    eng::Rect icon;
  };
  // The icon scales with each side of the window separately. In the last case x grows by 1280 /
  // 1024 = 1.25 and y shrinks by 384 / 768 = 0.5, so 584, 50, 100, 100 becomes 730, 25, 125, 50.
  const Case cases[] = {
      {"the same window", {1024, 768}, {584, 50, 100, 100}},
      {"twice the size", {2048, 1536}, {1168, 100, 200, 200}},
      {"wider, lower", {1280, 384}, {730, 25, 125, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before ends with a gate up, which would take this one's taps, so each case starts
    // with a new host.
    host = DesktopHost();
    // The size must be set before the icon is placed, because the rectangle is given in terms of
    // the window at that moment.
    eng::Director::instance().setWindowSize({1024, 768});
    host.call("showIconAd", 584, 50, 100, 100);
    eng::Director::instance().setWindowSize(c.window);
    RecordingPainter painter(c.window);
    host.draw(painter);
    ASSERT_FALSE(painter.rects.empty());
    EXPECT_EQ(painter.rects[0].origin, c.icon.origin) << "the icon's outline";
    EXPECT_EQ(painter.rects[0].size, c.icon.size);
    // With the window unchanged the old spot is still the icon, so this check applies only to the
    // resized cases.
    if (c.window != eng::Size{1024, 768}) {
      tap({634, 100});
      EXPECT_FALSE(host.card().has_value()) << "where the icon was";
    }
    tap(centre(c.icon));
    EXPECT_EQ(host.card(), Card::ParentalGate) << "where the icon is";
  }
}

// The gate names the page behind it, says who may pass, asks its question in
// words, and shows each digit on a key.
TEST_F(DesktopHostTest, TheGateSaysWhatItGuardsAndWhatToPress) {
  struct Case {
    std::function<void(DesktopHostTest&)> ask;
    const char* page;
  };
  const Case cases[] = {
      {[](DesktopHostTest& t) { t.host.call("moreApps"); }, "More apps"},
      {[](DesktopHostTest& t) { t.host.call("Review_Popup"); }, "Rate this app"},
      {[](DesktopHostTest& t) { t.tapIcon(); }, "App store"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // A new host for each page, as the gate of the last one is still in front and a request made
    // now would not be the one drawn.
    host = DesktopHost();
    c.ask(*this);
    ASSERT_EQ(host.card(), Card::ParentalGate);
    RecordingPainter painter;
    host.draw(painter);
    EXPECT_TRUE(painter.says(c.page));
    EXPECT_TRUE(painter.says("For grown-ups only"));
    // The expected text is built from the gate's own question, so it holds for whatever digits
    // were drawn.
    EXPECT_TRUE(painter.says("Press " + host.gate()->question()));
    for (int digit = 0; digit < 10; ++digit) EXPECT_TRUE(painter.says(std::to_string(digit)));
    EXPECT_FALSE(painter.polygons.empty()) << "the close button's cross";
  }
}

// The icon ad's card says where a phone would lead, and fits the window.
TEST_F(DesktopHostTest, TheIconAdsCardSaysItWouldOpenTheStore) {
  tapIcon();
  pressAnswer();
  ASSERT_EQ(host.card(), Card::AppStore);
  RecordingPainter painter;
  host.draw(painter);
  EXPECT_TRUE(painter.says("A phone would open the app store here,"));
  // Checks the card's left and right edges against the painter's width of 1024.
  for (const eng::Rect& r : painter.rects) {
    EXPECT_GE(r.minX(), 0);
    EXPECT_LE(r.maxX(), 1024);
  }
}

}  // namespace
