// The interlude: the bar's timeline, the route by level_count, the rating
// request and the icon-ad rule.
#include <string>
#include <vector>

#include "app/game_state.h"
#include "screens/interlude.h"
#include "tests/common/game_fixture.h"
#include "tests/common/test_activity.h"

namespace {

// Each activity number is routed to the same Test_Activity, so a change of the running class name
// is the sign that the interlude opened a route. build() is kept out of SetUp because level_count,
// the host's answers and the window size have to be in place before the screen is made. `screen`
// points into the running interlude and must not be read once another scene has taken over.
class Interlude : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game::Device_Resosultion_Height = 768;
    for (int n = 1; n <= game::kActivityCount; ++n)
      routeActivity(n, "Test_Activity", &game::createScene<test::Test_Activity>);
  }
  void build() {
    run(game::Interlude::scene());
    screen = runningLayer<game::Interlude>();
  }
  game::Interlude* screen = nullptr;
};

TEST_F(Interlude, BuildsWithTheInterstitialAndNoBanner) {
  build();
  const auto methods = hostMethodsSince(0);
  ASSERT_GE(methods.size(), 2u);
  EXPECT_EQ(methods[0], "hideBanner");
  EXPECT_EQ(methods[1], "interstitialAd");
}

// The labels 2, 4, ... 100 make 50 different texts, which is why the count is checked as well as
// both ends.
TEST_F(Interlude, TheBarFillsTwoToAHundredAndTheRouteOpensAtSevenPointOneSeconds) {
  game::level_count = 2;
  build();
  std::vector<std::string> shown;
  std::size_t hostAtFull = 0;
  double textShownAt = -1;
  while (now() < 10 && runningClassName() == "LoadingScreen_Velmor") {
    // Read before the frame runs, so the value left at the end is the number of host calls made
    // before the frame that filled the bar. The calls of that very frame are then part of the list
    // compared below.
    if (screen->getBarFill()->getPercentage() < 100) hostAtFull = hostCalls().size();
    frames(1);
    // The frame may have opened the route, and `screen` belongs to the interlude that was
    // replaced, so the loop leaves before reading its labels.
    if (runningClassName() != "LoadingScreen_Velmor") break;
    if (textShownAt < 0 && screen->getLoadingText()->isVisible()) textShownAt = now();
    const auto* label = screen->getPercentLabel();
    // A text stays up for several frames; comparing it with the last one stored records each step
    // once.
    if (label->isVisible() && (shown.empty() || shown.back() != label->getString()))
      shown.push_back(label->getString());
  }
  EXPECT_EQ(runningClassName(), "Test_Activity");
  // The loop sees a change only at the end of a frame, so a time may be off by one frame; the tiny
  // extra absorbs floating-point rounding.
  EXPECT_NEAR(now(), 7.1, kFrame + 1e-9);
  EXPECT_NEAR(textShownAt, 2.0, kFrame + 1e-9);
  ASSERT_EQ(shown.size(), 50u);
  EXPECT_EQ(shown.front(), "2");
  EXPECT_EQ(shown.back(), "100");
  EXPECT_EQ(hostMethodsSince(hostAtFull),
            (std::vector<std::string>{"rectangleBannerHide", "bannerAdTop", "showIconAd"}));
  EXPECT_EQ(game::level_count, 2) << "the interlude does not change it";
}

TEST_F(Interlude, TheBarBackSlidesInAfterOneSecond) {
  build();
  auto* back = screen->getBarBack();
  EXPECT_FLOAT_EQ(back->getPositionY(), 90.366409f);
  // Stops one frame short of the delay's end, where the bar back must still stand at its start.
  // The next advance makes up that frame, which puts the second look at 1.5 s, the end of a
  // half-second slide.
  advance(1.0 - kFrame);
  EXPECT_FLOAT_EQ(back->getPositionX(), -384);
  advance(0.5 + kFrame);
  EXPECT_NEAR(back->getPositionX(), 512, 1e-2);
}

TEST_F(Interlude, TheLoadingTextShowsItsThreeFramesInTurn) {
  build();
  auto* text = screen->getLoadingText();
  EXPECT_FALSE(text->isVisible());
  // Frames of 0.2 s, looked at half way through each: 1, 2, 3, 1, 2, 3, ...
  std::vector<std::string> seen;
  // Offsets the looks to 0.1, 0.3, 0.5 s and so on, away from the moments the image changes, where
  // rounding could give either neighbour. Twelve looks cover the cycle four times and end at 2.5
  // s, after the text has appeared at 2.0 s.
  advance(0.1);
  for (int frame = 0; frame < 12; ++frame) {
    seen.push_back(text->imageName());
    advance(0.2);
  }
  const std::vector<std::string> cycle{"LOADING_text_1.png", "LOADING_text_2.png",
                                       "LOADING_text_3.png"};
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], cycle[i % 3]) << "frame " << i;
  EXPECT_TRUE(text->isVisible()) << "shown once the fill starts";
}

class InterludeLevels : public Interlude, public ::testing::WithParamInterface<int> {};

TEST_P(InterludeLevels, RoutesLevelsTwoToFive) {
  game::level_count = GetParam();
  build();
  advance(7.1 + kFrame);
  EXPECT_EQ(runningClassName(), "Test_Activity");
}

INSTANTIATE_TEST_SUITE_P(Routed, InterludeLevels, ::testing::Values(2, 3, 4, 5));

class InterludeNoRoute : public Interlude, public ::testing::WithParamInterface<int> {};

// Twelve seconds is well past the 7.1 s at which a routed level leaves, so a screen still running
// has no route to take. The single bannerAdTop shows that the step made on a full bar did not
// repeat.
TEST_P(InterludeNoRoute, AnyOtherLevelKeepsTheFullBarOnScreen) {
  game::level_count = GetParam();
  build();
  advance(12);
  EXPECT_EQ(runningClassName(), "LoadingScreen_Velmor");
  EXPECT_FLOAT_EQ(screen->getBarFill()->getPercentage(), 100);
  EXPECT_TRUE(screen->getBarFill()->isVisible());
  EXPECT_FALSE(screen->getPercentLabel()->isVisible());
  EXPECT_EQ(callsTo("bannerAdTop").size(), 1u) << "the fill stops once full";
}

INSTANTIATE_TEST_SUITE_P(Unrouted, InterludeNoRoute, ::testing::Values(0, 1, 6, -3));

TEST_F(Interlude, ALevelWhoseActivityDoesNotExistYetStays) {
  // Takes back the route that SetUp gave to activity 4; the other numbers keep theirs.
  routeActivity(4, nullptr, nullptr);
  game::level_count = 4;
  build();
  advance(9);
  EXPECT_EQ(runningClassName(), "LoadingScreen_Velmor");
}

TEST_F(Interlude, AsksForARatingFiveSecondsInOnlyWhenDue) {
  game::RateUsManage = true;
  build();
  advance(5.0 - kFrame);
  EXPECT_TRUE(callsTo("Review_Popup").empty());
  // One frame was left before the five-second mark; two frames step over it despite rounding.
  frames(2);
  ASSERT_EQ(callsTo("Review_Popup").size(), 1u);
  advance(1);
  EXPECT_EQ(callsTo("Review_Popup").size(), 1u);
  EXPECT_TRUE(game::RateUsManage) << "every interlude of the run asks";

  // callsTo counts over the whole test, so the second interlude brings the total to 2. The first
  // had already made its request before being replaced.
  build();
  advance(6);
  EXPECT_EQ(callsTo("Review_Popup").size(), 2u);
}

TEST_F(Interlude, ReplacingTheScreenCancelsItsPendingSteps) {
  game::RateUsManage = true;
  game::level_count = 2;
  build();
  // Three seconds lies between the start of the fill at 2.0 s and the rating request at 5.0 s, so
  // both are still pending when the scene is replaced. The six seconds after it run past the times
  // of both.
  advance(3);
  game::replaceScene(game::createScene<test::Test_Activity>());
  advance(6);
  EXPECT_TRUE(callsTo("Review_Popup").empty());
  EXPECT_TRUE(callsTo("bannerAdTop").empty()) << "the fill steps ended with the screen";
}

TEST_F(Interlude, NoRatingRequestOnAFirstRun) {
  build();
  // Goes well past the five-second mark, so an empty list means the request was skipped and not
  // merely late.
  advance(8);
  EXPECT_TRUE(callsTo("Review_Popup").empty());
}

// `loaded` and `banner` are the host's answers as text; `pixels` is left, top, width and height in
// window pixels.
struct IconAdCase {
  const char* loaded;
  const char* banner;
  eng::Size window;
  std::vector<int> pixels;  // empty: hidden
};

class InterludeIconAd : public Interlude, public ::testing::WithParamInterface<IconAdCase> {};

TEST_P(InterludeIconAd, ShowsTheIconAdAboveABannerOfAtLeast21Pixels) {
  const auto& c = GetParam();
  director().setWindowSize(c.window);
  game::Device_Resosultion_Height = c.window.height;
  host().setAnswer("isIconLoaded", c.loaded);
  host().setAnswer("bannerHeight", c.banner);
  build();
  ASSERT_EQ(callsTo("showIconAd").size(), 1u);
  auto* frame = screen->getIconAdFrame();
  if (c.pixels.empty()) {
    // A hidden ad is still reported to the host, as an empty rectangle at the window's bottom
    // edge.
    EXPECT_EQ(callsTo("showIconAd")[0].args,
              (std::vector<int>{0, static_cast<int>(c.window.height), 0, 0}));
    EXPECT_FALSE(frame->isVisible());
  } else {
    // For a banner of 50 in a 768-high window, y = 120 - 120 * 50 / 768 = 112.19 and top = 768 -
    // 162.19 = 605.81, cut to 605. With 100 in 1536, y is the same and the scale doubles the top
    // to 1211.
    EXPECT_EQ(callsTo("showIconAd")[0].args, c.pixels);
    EXPECT_TRUE(frame->isVisible());
    // The frame's place is in scene units and stays the same whatever the banner height or window
    // size.
    EXPECT_EQ(frame->getPosition(), (eng::Vec2{90, 110}));
  }
}

// y = 120 - 120 * H / D; top = (768 - (y + 50)) * Sh / 768.
INSTANTIATE_TEST_SUITE_P(
    Rule, InterludeIconAd,
    ::testing::Values(IconAdCase{"YES", "50", {1024, 768}, {40, 605, 100, 100}},
                      IconAdCase{"YES", "21", {1024, 768}, {40, 601, 100, 100}},
                      IconAdCase{"YES", "20", {1024, 768}, {}},
                      IconAdCase{"YES", "0", {1024, 768}, {}},
                      IconAdCase{"NO", "50", {1024, 768}, {}},
                      IconAdCase{"YES", "100", {2048, 1536}, {80, 1211, 200, 200}}));

TEST_F(Interlude, MoreWorksAndTheBackKeyIsIgnored) {
  build();
  tap(920, 100);
  EXPECT_EQ(callsTo("moreApps").size(), 1u);
  EXPECT_GE(firstSoundTime("playEffect", "142.mp3"), 0);
  keyRelease();
  // Gives a scene change or an end asked for by the key a frame in which to show.
  frames(1);
  EXPECT_FALSE(director().hasEnded());
  EXPECT_EQ(runningClassName(), "LoadingScreen_Velmor");
}

}  // namespace
