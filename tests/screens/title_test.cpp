// The title screen: its entry timeline, Play and More, the icon ad and the
// back key.
#include <algorithm>

#include "screens/title.h"
#include "tests/common/game_fixture.h"

namespace {

// The places where the buttons come to rest. A tap here hits Play only from about 2.0 s on and
// More from about 3.0 s, as both start below the screen at y = -500.
constexpr eng::Vec2 kPlay{453.098145f, 265.195709f};
constexpr eng::Vec2 kMore{453.098145f, 95};

class Title : public test::GameFixture {
 protected:
  // Called by each test itself, since the window size and the icon answer must be set before the
  // screen is made.
  void build() {
    run(game::createScene<game::Title>());
    title = runningLayer<game::Title>();
  }
  int queries(const std::string& method) {
    return static_cast<int>(std::count_if(hostCalls().begin(), hostCalls().end(),
                                          [&](const auto& c) { return c.method == method; }));
  }
  game::Title* title = nullptr;
};

// The looks fall at 0, 1.0, 2.0, 2.8, 3.0, 3.8 and 4.6 s. The title drops in during the first
// second, then bobs around 517.78: 10 above at 2.0 s and 10 below at 3.0 s. Play rises from 1.0 to
// 2.0 s and More from 2.0 to 3.0 s, and each then swells to 1.1 over 0.8 s. A change to one
// duration shifts the looks that follow it.
TEST_F(Title, EntryTimeline) {
  build();
  EXPECT_GE(firstSoundTime("playEffect", "34238068.mp3"), 0);
  EXPECT_FLOAT_EQ(title->getTitle()->getPositionY(), 2000);
  advance(1.0);
  EXPECT_NEAR(title->getTitle()->getPositionY(), 517.780273f, 1e-2);
  EXPECT_FLOAT_EQ(title->getPlayButton()->getPositionY(), -500) << "Play waits 1.0 s";
  advance(1.0);
  EXPECT_NEAR(title->getTitle()->getPositionY(), 527.780273f, 1e-2) << "bobs 10 up";
  EXPECT_NEAR(title->getPlayButton()->getPositionY(), 265.195709f, 1e-2);
  EXPECT_FLOAT_EQ(title->getMoreButton()->getPositionY(), -500) << "More waits 2.0 s";
  advance(0.8);
  EXPECT_NEAR(title->getPlayButton()->getScale(), 1.1f, 1e-3);
  advance(0.2);
  EXPECT_NEAR(title->getTitle()->getPositionY(), 507.780273f, 1e-2) << "then 10 down";
  EXPECT_NEAR(title->getMoreButton()->getPositionY(), 95, 1e-2);
  EXPECT_NEAR(title->getMoreButton()->getScale(), 1.0f, 1e-3);
  advance(0.8);
  EXPECT_NEAR(title->getMoreButton()->getScale(), 1.1f, 1e-3);
  advance(0.8);
  EXPECT_NEAR(title->getMoreButton()->getScale(), 1.0f, 1e-3);
  EXPECT_NEAR(title->getTitle()->getPositionX(), 445.111267f, 1e-3);
}

// At 0.5 s Play is still waiting at y = -500, so the tap lands on nothing: no click sound and no
// scene change.
TEST_F(Title, TouchingWherePlayWillStandBeforeItHasRisenDoesNothing) {
  build();
  advance(0.5);
  tap(kPlay.x, kPlay.y);
  frames(1);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_EQ(runningClassName(), "HelloWorld");
  EXPECT_EQ(firstSoundTime("playEffect", "142.mp3"), -1);
}

TEST_F(Title, PlayOpensExactlyOneActivitySelectAfterAOneSecondCrossFade) {
  build();
  advance(3);
  // The title may ask this as well, so the count before the tap is the base, and one more query
  // afterwards stands for one activity select built.
  const int selectsBuilt = queries("isIconLoaded");
  down(kPlay.x, kPlay.y);
  up(kPlay.x, kPlay.y);
  EXPECT_TRUE(director().isInTransition());
  // The new scene counts as running from the start of the fade, so the class name alone cannot
  // tell that the fade is over.
  EXPECT_EQ(runningClassName(), "Level_Screen");
  // This tap and the one half way through the fade land where Play stood; neither may open a
  // second select or click again.
  tap(kPlay.x, kPlay.y);
  advance(0.5);
  tap(kPlay.x, kPlay.y);
  EXPECT_TRUE(director().isInTransition());
  // Stops just short of the full second, and the two frames that follow step over its end.
  advance(0.5 - kFrame);
  EXPECT_TRUE(director().isInTransition()) << "the fade lasts 1.0 s";
  frames(2);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_EQ(runningClassName(), "Level_Screen");
  EXPECT_EQ(queries("isIconLoaded"), selectsBuilt + 1) << "one activity select was built";
  EXPECT_EQ(std::count_if(audio().log().begin(), audio().log().end(),
                          [](const auto& c) { return c.file == "142.mp3"; }),
            1)
      << "one click";
}

TEST_F(Title, MoreOpensTheHostsPageOfMoreApps) {
  build();
  advance(3);
  tap(kMore.x, kMore.y);
  EXPECT_EQ(callsTo("moreApps").size(), 1u);
  EXPECT_GE(firstSoundTime("playEffect", "142.mp3"), 0);
  // A scene change would show after this frame; More leaves the title running.
  frames(1);
  EXPECT_FALSE(director().isInTransition());
}

struct IconAdWindow {
  eng::Size window;
  std::vector<int> pixels;
};

class TitleIconAd : public Title, public ::testing::WithParamInterface<IconAdWindow> {};

TEST_P(TitleIconAd, ALoadedIconAdIsShownTopRight) {
  director().setWindowSize(GetParam().window);
  host().setAnswer("isIconLoaded", "YES");
  build();
  ASSERT_EQ(callsTo("showIconAd").size(), 1u);
  // The frame's centre is at x = 934, so an ad 100 wide starts at 934 - 50 = 884. A window twice
  // the size doubles all four numbers, while the frame keeps its place in scene units.
  EXPECT_EQ(callsTo("showIconAd")[0].args, GetParam().pixels);
  EXPECT_TRUE(title->getIconAdFrame()->isVisible());
  EXPECT_FLOAT_EQ(title->getIconAdFrame()->getPositionX(), 934);
  EXPECT_EQ(title->getIconAdFrame()->getLocalZOrder(), 50);
}

INSTANTIATE_TEST_SUITE_P(Windows, TitleIconAd,
                         ::testing::Values(IconAdWindow{{1024, 768}, {884, 50, 100, 100}},
                                           IconAdWindow{{2048, 1536}, {1768, 100, 200, 200}}));

TEST_F(Title, WithoutALoadedIconAdTheAdIsHiddenAndNoFrameShows) {
  // Only the exact answer "YES" counts as loaded; the lower-case one is taken as no.
  host().setAnswer("isIconLoaded", "yes");
  build();
  ASSERT_EQ(callsTo("showIconAd").size(), 1u);
  // The host is still called, with an empty rectangle at the bottom edge of the 768-high window.
  EXPECT_EQ(callsTo("showIconAd")[0].args, (std::vector<int>{0, 768, 0, 0}));
  EXPECT_FALSE(title->getIconAdFrame()->isVisible());
}

TEST_F(Title, AnyKeyEndsTheMainLoop) {
  build();
  advance(1);
  keyRelease();
  EXPECT_TRUE(director().hasEnded());
}

}  // namespace
