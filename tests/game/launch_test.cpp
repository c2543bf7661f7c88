// The application shell: native start-up, the launch sequence, background
// and foreground, and the banner fit every activity applies to itself.
#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "app/game_state.h"
#include "engine/core/log.h"
#include "game/game_entry.h"
#include "tests/common/game_fixture.h"
#include "tests/common/test_activity.h"

namespace {

// The ASSERT in launch() leaves only that helper when it fails; the calling test goes on with its
// own checks.
class Launch : public test::GameFixture {
 protected:
  void launch() { ASSERT_TRUE(app.onLaunchFinished()); }
  game::GameApplication app;
};

// Spot checks of the preload list. The set has as many entries as the list, which proves that no
// effect is preloaded twice.
TEST_F(Launch, PreloadsTheEffectsInTheirOrderAfterStartingTheMusic) {
  launch();
  const auto& preloaded = audio().preloaded();
  ASSERT_EQ(preloaded.size(), 137u);
  EXPECT_EQ(preloaded.front(), "_lick.mp3");
  EXPECT_EQ(preloaded[2], "142.mp3");
  EXPECT_EQ(preloaded[16], "background8.mp3") << "the music file is preloaded as an effect too";
  EXPECT_EQ(preloaded[108], "Wildervast.mp3");
  EXPECT_EQ(preloaded[109], "tada_01.mp3");
  EXPECT_EQ(preloaded.back(), "youve_got_skills.mp3");
  EXPECT_EQ(std::set<std::string>(preloaded.begin(), preloaded.end()).size(), 137u);
  EXPECT_EQ(std::count(preloaded.begin(), preloaded.end(), "button_sound.mp3"), 0);

  const auto& log = audio().log();
  // Finds the first audio call of a kind. The log is in call order, so comparing two of these
  // iterators compares times; the result must be checked against end() before it is dereferenced,
  // as is done for playMusic.
  auto firstOf = [&](const std::string& op) {
    return std::find_if(log.begin(), log.end(), [&](const auto& c) { return c.op == op; });
  };
  ASSERT_NE(firstOf("playMusic"), log.end());
  EXPECT_LT(firstOf("playMusic"), firstOf("preloadEffect"));
  EXPECT_EQ(audio().musicFile(), "background8.mp3");
  EXPECT_TRUE(audio().isMusicPlaying());
  EXPECT_TRUE(firstOf("playMusic")->loop);
  EXPECT_FLOAT_EQ(audio().musicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(audio().effectsVolume(), 1.0f);
}

// The whole list against the one kept beside the tests, so that a name
// misspelt or two names swapped anywhere in the 137 is caught.
TEST_F(Launch, PreloadsExactlyTheListedEffectsInThatOrder) {
  // If the file cannot be opened no line is read, and the size check stops the test before a
  // meaningless comparison. Each line counts as a name, so a blank one would break the count.
  std::ifstream in(std::string(PINECAMP_TEST_DATA) + "/preloaded_effects.txt");
  std::vector<std::string> expected;
  for (std::string name; std::getline(in, name);) expected.push_back(name);
  ASSERT_EQ(expected.size(), 137u);
  launch();
  EXPECT_EQ(audio().preloaded(), expected);
}

TEST_F(Launch, RunsTheSplashFirst) {
  launch();
  EXPECT_EQ(runningClassName(), "Zentrovask_LoadingScreen");
}

// Dropping the fixture's view makes the launch create its own from the window size. The measured
// size stays 2048 x 1536 even though the director reports the design size of 1024 x 768
// afterwards, and the banner fit divides by that measured height.
TEST_F(Launch, MeasuresTheWindowBeforeTheDesignSizeIsApplied) {
  director().setView(nullptr);
  director().setWindowSize({2048, 1536});
  launch();
  ASSERT_NE(director().getView(), nullptr);
  EXPECT_EQ(director().getView()->name(), "gloamvistoreling");
  EXPECT_EQ(game::ResolutionSize, (eng::Size{2048, 1536}));
  EXPECT_FLOAT_EQ(game::Device_Resosultion_Height, 1536);
  EXPECT_EQ(director().getWinSize(), (eng::Size{1024, 768}));
}

// The two axes scale separately, 1024 / 1920 and 768 / 1080, so nothing is cropped. View
// coordinates count y downwards and design coordinates upwards, which is why the window's (1920,
// 0) is the top right corner.
TEST_F(Launch, StretchesTheDesignSpaceOverAWideWindow) {
  director().setView(nullptr);
  director().setWindowSize({1920, 1080});
  launch();
  const auto* view = director().getView();
  EXPECT_EQ(director().getWinSize(), (eng::Size{1024, 768}));
  // Exact fit: the window's corners are the design space's corners.
  const eng::Vec2 topRight = view->viewToDesign({1920, 0});
  EXPECT_NEAR(topRight.x, 1024, 1e-3);
  EXPECT_NEAR(topRight.y, 768, 1e-3);
}

// The view's name would give away a replacement even if a new one happened to get the same
// address.
TEST_F(Launch, KeepsAViewThatAlreadyExists) {
  const eng::View* before = director().getView();
  launch();
  EXPECT_EQ(director().getView(), before);
  EXPECT_EQ(director().getView()->name(), "test");
}

// Game time stands still in the background. The slide runs for 0.25 s before it and 0.25 s after
// it, which makes the 0.5 s it needs; the 5 s between must add nothing.
TEST_F(Launch, TheBackgroundFreezesEverythingAndTheForegroundResumesWhereItStood) {
  launch();
  advance(0.25);
  auto* frame = findByImage("Progress_Bar_01.png");
  const eng::Vec2 before = frame->getPosition();
  const double t = now();
  app.onEnterBackground();
  advance(5);
  EXPECT_EQ(frame->getPosition(), before);
  EXPECT_DOUBLE_EQ(now(), t);
  EXPECT_TRUE(audio().isMusicPlaying()) << "audio is not paused in the background";
  app.onEnterForeground();
  advance(0.25);
  EXPECT_NE(frame->getPosition(), before);
  EXPECT_NEAR(frame->getPositionX(), 512, 1e-3) << "the slide ends 0.5 s of game time in";
}

// The attributes are asked for without launching, so they must not depend on the launch.
TEST_F(Launch, AsksForEightBitColourA24BitDepthAnd8BitStencilWithoutMultisampling) {
  const eng::ContextAttributes a = app.contextAttributes();
  EXPECT_EQ((std::vector<int>{a.red, a.green, a.blue, a.alpha, a.depth, a.stencil, a.samples}),
            (std::vector<int>{8, 8, 8, 8, 24, 8, 0}));
}

TEST_F(Launch, NativeStartupLogsOneDebugLineAndKeepsOneApplication) {
  std::vector<std::string> mainLines;
  // Counts only debug lines tagged "main". The sink writes to a local vector through a reference,
  // so it must not be called once the test has returned.
  eng::log::setSink([&](eng::log::Level level, std::string_view tag, std::string_view) {
    if (level == eng::log::Level::Debug && tag == "main") mainLines.emplace_back(tag);
  });
  eng::Application& first = game::nativeStartup();
  EXPECT_EQ(mainLines.size(), 1u);
  EXPECT_NE(dynamic_cast<game::GameApplication*>(&first), nullptr);
  // A second start-up adds exactly one more line, bringing the total to two, and still yields the
  // game's application.
  eng::Application& second = game::nativeStartup();
  EXPECT_EQ(mainLines.size(), 2u);
  EXPECT_NE(dynamic_cast<game::GameApplication*>(&second), nullptr);
  game::nativeShutdown();
}

class BannerFit : public test::GameFixture {
 protected:
  // The height and the banner answer have to be in place before the scene is built, because the
  // activity asks for the banner during its build. An answer of 0 means no banner, so each test
  // starts unscaled.
  void SetUp() override {
    GameFixture::SetUp();
    game::Device_Resosultion_Height = 768;
    host().setAnswer("bannerHeight", "0");
    run(game::createScene<test::Test_Activity>());
  }
  test::Test_Activity& layer() { return *runningLayer<test::Test_Activity>(); }
};

// The pivot is moved to the bottom edge even with no banner; at scale 1 this is not seen.
TEST_F(BannerFit, WithoutABannerTheLayerKeepsItsScaleButMovesItsPivotDown) {
  EXPECT_EQ(layer().getAnchorPoint(), (eng::Vec2{0.5f, 0.0f}));
  advance(3);
  EXPECT_FLOAT_EQ(layer().getScaleY(), 1.0f);
  EXPECT_FLOAT_EQ(layer().getScaleX(), 1.0f);
  // Asked at the build and once a second after.
  const auto asked = std::count_if(hostCalls().begin(), hostCalls().end(),
                                   [](const auto& c) { return c.method == "bannerHeight"; });
  // One question at the build and three more in the 3 s that follow.
  EXPECT_EQ(asked, 4);
}

// The banner appears at 0.5 s and is noticed at the next question, at 1 s: the scale becomes 1 -
// 96 / 768 = 0.875, on y alone. Neither the banner going away nor a taller one, which would give
// about 0.74, changes it afterwards.
TEST_F(BannerFit, ABannerShrinksTheLayerWithinASecondAndTheFitStays) {
  advance(0.5);
  host().setAnswer("bannerHeight", "96");
  advance(1.0);
  EXPECT_FLOAT_EQ(layer().getScaleY(), 1.0f - 96.0f / 768.0f);
  EXPECT_FLOAT_EQ(layer().getScaleX(), 1.0f);
  host().setAnswer("bannerHeight", "0");
  advance(3);
  EXPECT_FLOAT_EQ(layer().getScaleY(), 1.0f - 96.0f / 768.0f);
  host().setAnswer("bannerHeight", "200");
  advance(3);
  EXPECT_FLOAT_EQ(layer().getScaleY(), 1.0f - 96.0f / 768.0f) << "the fit is applied once";
}

// The height is changed after the layer was built, so the fit has to read it when a banner turns
// up. 100 / 1536 gives about 0.935, where the 768 of the set-up would give about 0.870.
TEST_F(BannerFit, UsesTheScreenHeightMeasuredAtLaunch) {
  game::Device_Resosultion_Height = 1536;
  host().setAnswer("bannerHeight", "100");
  advance(1.0);
  EXPECT_FLOAT_EQ(layer().getScaleY(), 1.0f - 100.0f / 1536.0f);
}

// A height that is negative or not below the screen height would stretch,
// flip or squash the scene away: it is taken as no banner, with a warning.
class BannerFitBrokenAnswers : public BannerFit,
                               public ::testing::WithParamInterface<const char*> {};

// The bad answer is met at two questions yet warned of once. It does not use up the single fit
// either, since the 96 that follows still shrinks the layer.
TEST_P(BannerFitBrokenAnswers, LeaveTheLayerWholeWithAWarning) {
  host().setAnswer("bannerHeight", GetParam());
  advance(2.0);
  EXPECT_FLOAT_EQ(layer().getScaleY(), 1.0f);
  EXPECT_EQ(warnings().size(), 1u) << "one warning, not one a second";
  host().setAnswer("bannerHeight", "96");
  advance(1.0);
  EXPECT_FLOAT_EQ(layer().getScaleY(), 1.0f - 96.0f / 768.0f) << "a real banner still fits";
}

// Unchecked, -7 would stretch the layer above 1, 768 would squash it to 0 and 1000 would flip it
// to about -0.3. The last number is too large for a 64-bit integer.
INSTANTIATE_TEST_SUITE_P(BannerFit, BannerFitBrokenAnswers,
                         ::testing::Values("-7", "768", "1000", "99999999999999999999"));

// With a height of 0 the fit would divide by zero, so even a sensible banner height must be
// refused.
TEST_F(BannerFit, AnUnmeasuredScreenLeavesTheLayerWhole) {
  game::Device_Resosultion_Height = 0;
  host().setAnswer("bannerHeight", "50");
  advance(2.0);
  EXPECT_FLOAT_EQ(layer().getScaleY(), 1.0f);
  EXPECT_FALSE(warnings().empty());
}

// The music stops between two whole seconds, and one further second of frames has to be enough to
// start the same file again.
TEST_F(BannerFit, TheMusicComesBackWithinASecond) {
  advance(0.3);
  audio().simulateMusicStopped();
  advance(1.0);
  EXPECT_TRUE(audio().isMusicPlaying());
  EXPECT_EQ(audio().musicFile(), "background8.mp3");
}

TEST_F(BannerFit, AShrunkLayerStillHitsTheVisibleCentreOfASprite) {
  host().setAnswer("bannerHeight", "96");
  advance(1.0);
  const float scale = 1.0f - 96.0f / 768.0f;
  // The layer shrinks towards its bottom edge: y 600 is drawn at 600 · scale.
  down(512, 600 * scale);
  ASSERT_EQ(layer().touchesBegan.size(), 1u);
  const eng::Vec2 p = layer().touchesBegan[0];
  EXPECT_NEAR(p.x, 512, 1e-3);
  EXPECT_NEAR(p.y, 600, 1e-3);
  // Both the recorded point and the target's bounding box are in the layer's coordinates, so they
  // can be compared directly.
  EXPECT_TRUE(layer().target->getBoundingBox().containsPoint(p));
}

// Frames that pass while paused do not lead to a fit, even with a banner waiting; one second after
// resuming is enough for it.
TEST_F(BannerFit, HaltsWhileTheEngineIsPaused) {
  director().pause();
  host().setAnswer("bannerHeight", "96");
  advance(3);
  EXPECT_FLOAT_EQ(layer().getScaleY(), 1.0f);
  director().resume();
  advance(1.0);
  EXPECT_FLOAT_EQ(layer().getScaleY(), 1.0f - 96.0f / 768.0f);
}

}  // namespace
