// The exit popup over an activity: opened by the back key or the Home
// button at most once at a time, freezing the activity below it, and its
// Yes, No and More buttons.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "screens/exit_popup.h"
#include "tests/common/game_fixture.h"
#include "tests/common/test_activity.h"

namespace {

constexpr eng::Vec2 kHome{66.733757f, 677.616028f};
constexpr eng::Vec2 kYes{905.999023f, 600};
constexpr eng::Vec2 kNo{905.999023f, 450};
constexpr eng::Vec2 kMore{905.999023f, 300};

class ExitPopup : public test::TestActivityFixture {
 protected:
  std::vector<game::ExitPopup*> popups() {
    std::vector<game::ExitPopup*> found;
    for (const auto& child : activity().getChildren())
      if (auto* popup = dynamic_cast<game::ExitPopup*>(child.get())) found.push_back(popup);
    return found;
  }
  game::ExitPopup* popup() { return popups().empty() ? nullptr : popups().back(); }
  int clicks() {
    const auto& log = audio().log();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const auto& c) {
      return c.op == "playEffect" && c.file == "142.mp3";
    }));
  }
  std::vector<std::string> audioOpsSince(std::size_t from) {
    std::vector<std::string> ops;
    const auto& log = audio().log();
    for (std::size_t i = from; i < log.size(); ++i)
      ops.push_back(log[i].op == "playEffect" ? "playEffect " + log[i].file : log[i].op);
    return ops;
  }
  void touchDown(eng::Vec2 p) { down(p.x, p.y); }
  void touchUp(eng::Vec2 p) { up(p.x, p.y); }
};

TEST_F(ExitPopup, TheBackKeyOpensItAtZ100AndFreezesTheActivity) {
  const std::size_t before = hostCalls().size();
  keyRelease();
  ASSERT_EQ(popups().size(), 1u);
  EXPECT_EQ(popup()->getLocalZOrder(), 100);
  EXPECT_EQ(popup()->getGlobalZOrder(), 0);
  EXPECT_EQ(popup()->getName(), "Exit_PopUp_Ad_View");
  EXPECT_TRUE(director().isPaused());
  EXPECT_EQ(game::open_check, 1);
  EXPECT_EQ(hostMethodsSince(before),
            (std::vector<std::string>{"showIconAd", "hideBanner", "showRectangleBanner"}));
  EXPECT_EQ(callsTo("showIconAd").back().args, (std::vector<int>{0, 768, 0, 0}));
  EXPECT_EQ(callsTo("showRectangleBanner").back().args, std::vector<int>{4});
  const auto ops = audioOpsSince(0);
  EXPECT_NE(std::find(ops.begin(), ops.end(), "pauseAllEffects"), ops.end());
  EXPECT_NE(std::find(ops.begin(), ops.end(), "pauseMusic"), ops.end());
}

// The five buttons in the order they are added, each where the popup's
// table puts it (the panel and Yes with their offsets after scaling).
TEST_F(ExitPopup, ItsFiveButtonsSitInTheirPlacesInOrderAtZ1002) {
  keyRelease();
  ASSERT_NE(popup(), nullptr);
  struct Placed {
    const char* image;
    eng::Vec2 at;
  };
  const Placed expected[] = {{"exit_popup_bg.png", {512, 384}},
                             {"exit_popup_panel.png", {512, 73.000122f}},
                             {"YES.png", kYes},
                             {"NO.png", kNo},
                             {"MORE.png", kMore}};
  const auto& children = popup()->getChildren();
  ASSERT_EQ(children.size(), std::size(expected));
  for (std::size_t i = 0; i < children.size(); ++i) {
    SCOPED_TRACE(expected[i].image);
    const eng::Node& button = *children[i];
    EXPECT_STREQ(button.kind(), "button");
    EXPECT_EQ(button.assetName(), expected[i].image);
    EXPECT_NEAR(button.getPositionX(), expected[i].at.x, 1e-3);
    EXPECT_NEAR(button.getPositionY(), expected[i].at.y, 1e-3);
    EXPECT_EQ(button.getLocalZOrder(), 1002);
    EXPECT_EQ(button.getScaleX(), 1);
  }
}

TEST_F(ExitPopup, TheHomeButtonOpensItAtZ1000WithGlobalZ1000) {
  touchDown(kHome);
  ASSERT_EQ(popups().size(), 1u);
  EXPECT_EQ(popup()->getLocalZOrder(), 1000);
  EXPECT_EQ(popup()->getGlobalZOrder(), 1000);
  for (const auto& button : popup()->getChildren())
    EXPECT_EQ(button->getGlobalZOrder(), 1000) << button->assetName() << " draws with it";
  EXPECT_TRUE(director().isPaused());
  EXPECT_EQ(game::open_check, 1);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(activity().homeHits, 1);
}

TEST_F(ExitPopup, ASecondBackKeyOpensNoSecondPopup) {
  keyRelease();
  keyRelease();
  EXPECT_EQ(popups().size(), 1u);
}

// An activity that hears each key release twice: through its own key
// handling and through an extra key listener.
class Twice_Keyed_Activity : public test::Test_Activity {
 public:
  Twice_Keyed_Activity() { startUpOptions.backKeyListener = true; }
};

TEST_F(ExitPopup, AKeyReleaseHeardTwiceOpensOnePopup) {
  run(game::createScene<Twice_Keyed_Activity>());
  frames(1);
  keyRelease();
  EXPECT_EQ(popups().size(), 1u);
  EXPECT_EQ(game::open_check, 1);
}

TEST_F(ExitPopup, AHomeTouchWhileAPopupIsOpenClicksButOpensNothing) {
  // The activity hears the Home touch (here the popup was opened by other
  // means and is not over the button), so only open_check guards it.
  game::open_check = 1;
  touchDown(kHome);
  touchUp(kHome);
  EXPECT_EQ(clicks(), 1);
  EXPECT_TRUE(popups().empty());
  EXPECT_FALSE(director().isPaused());
}

// How a popup is opened: by the back key (z-order 100) or by the Home
// button (z-order 1000, global z-order 1000).
enum class Opening { BackKey, HomeButton };

class ExitPopupOpened : public ExitPopup, public ::testing::WithParamInterface<Opening> {
 protected:
  void open() {
    if (GetParam() == Opening::BackKey) {
      keyRelease();
    } else {
      touchDown(kHome);
      touchUp(kHome);
    }
  }
};

TEST_P(ExitPopupOpened, TouchesOnItsBackgroundNeverReachTheActivity) {
  open();
  const auto heard = activity().touchesBegan.size();
  const int clicked = clicks();
  for (eng::Vec2 p : {eng::Vec2{10, 10}, eng::Vec2{512, 384}, kHome, eng::Vec2{1014, 758}}) {
    touchDown(p);
    touchUp(p);
  }
  EXPECT_EQ(activity().touchesBegan.size(), heard);
  EXPECT_EQ(popups().size(), 1u) << "the Home button underneath was not reached";
  EXPECT_EQ(clicks(), clicked);
}

INSTANTIATE_TEST_SUITE_P(Openings, ExitPopupOpened,
                         ::testing::Values(Opening::BackKey, Opening::HomeButton),
                         [](const auto& info) {
                           return info.param == Opening::BackKey ? "BackKey" : "HomeButton";
                         });

TEST_F(ExitPopup, YesRunsItsStepsInOrderAndOpensTheActivitySelectOnTouchDown) {
  keyRelease();
  const std::size_t hostBefore = hostCalls().size();
  const std::size_t audioBefore = audio().log().size();
  touchDown(kYes);
  EXPECT_EQ(game::open_check, 0);
  EXPECT_FALSE(director().isPaused());
  const auto methods = hostMethodsSince(hostBefore);
  ASSERT_GE(methods.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(methods.begin(), methods.begin() + 3),
            (std::vector<std::string>{"rectangleBannerHide", "interstitialAd", "hideBanner"}));
  const auto ops = audioOpsSince(audioBefore);
  ASSERT_GE(ops.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(ops.begin(), ops.begin() + 4),
            (std::vector<std::string>{"stopAllEffects", "playEffect 142.mp3", "resumeAllEffects",
                                      "resumeMusic"}));
  frames(1);
  EXPECT_EQ(runningClassName(), "Level_Screen");
  EXPECT_FALSE(director().isInTransition()) << "a plain replacement";
}

TEST_F(ExitPopup, NoRunsItsStepsInOrderAndParksThePopup) {
  touchDown(kHome);
  touchUp(kHome);
  const std::size_t hostBefore = hostCalls().size();
  const std::size_t audioBefore = audio().log().size();
  touchDown(kNo);
  touchUp(kNo);
  EXPECT_EQ(game::open_check, 0);
  EXPECT_FALSE(director().isPaused());
  EXPECT_EQ(hostMethodsSince(hostBefore),
            (std::vector<std::string>{"rectangleBannerHide", "bannerAdTop"}));
  EXPECT_EQ(audioOpsSince(audioBefore),
            (std::vector<std::string>{"resumeAllEffects", "resumeMusic", "playEffect 142.mp3"}));
  auto* p = popup();
  ASSERT_NE(p, nullptr) << "the popup stays attached";
  for (eng::Button* button :
       {p->getBackground(), p->getPanel(), p->getYesButton(), p->getNoButton(), p->getMoreButton()})
    EXPECT_EQ(button->getPosition(), (eng::Vec2{10000, 10000}));
  frames(1);
  EXPECT_EQ(runningClassName(), "Test_Activity");
  // The activity hears touches again and can open a fresh popup.
  const auto heard = activity().touchesBegan.size();
  touchDown({512, 384});
  EXPECT_EQ(activity().touchesBegan.size(), heard + 1);
  keyRelease();
  EXPECT_EQ(popups().size(), 2u);
  EXPECT_EQ(game::open_check, 1);
}

TEST_F(ExitPopup, AfterNoTheActivityGoesOnWhereItStood) {
  advance(1.2);
  const int steps = activity().steps;
  const float x = activity().mover->getPositionX();
  keyRelease();
  advance(3);
  EXPECT_EQ(activity().steps, steps);
  EXPECT_FLOAT_EQ(activity().mover->getPositionX(), x);
  touchDown(kNo);
  advance(1.0);
  // Steps at 1.5 and 2.0 s of the activity's own clock, and 1.0 s of travel.
  EXPECT_EQ(activity().steps, steps + 2);
  EXPECT_NEAR(activity().mover->getPositionX(), x + 100, 2);
}

TEST_F(ExitPopup, UnderTheBannerFitItsButtonsAreHitWhereTheyAreDrawn) {
  // A 96-pixel banner on a 768-pixel screen shrinks the activity, and the
  // popup on it, to 7/8 of its height towards the bottom edge.
  host().setAnswer("bannerHeight", "96");
  run(game::createScene<test::Test_Activity>());
  frames(1);
  ASSERT_FLOAT_EQ(activity().getScaleY(), 0.875f);
  keyRelease();
  // Drawn at y 525, between where No and Yes would stand unshrunk.
  touchDown({kYes.x, kYes.y * 0.875f});
  EXPECT_EQ(game::open_check, 0);
  frames(1);
  EXPECT_EQ(runningClassName(), "Level_Screen");
}

TEST_F(ExitPopup, MoreCanBePressedAgainAndAgainWhileThePopupStays) {
  keyRelease();
  for (int i = 0; i < 3; ++i) {
    touchDown(kMore);
    touchUp(kMore);
  }
  EXPECT_EQ(callsTo("moreApps").size(), 3u);
  EXPECT_EQ(clicks(), 3);
  EXPECT_TRUE(director().isPaused());
  EXPECT_EQ(game::open_check, 1);
  EXPECT_EQ(popups().size(), 1u);
}

TEST_F(ExitPopup, ButtonsActOnlyOnTouchesThatBeganOnThem) {
  keyRelease();
  touchDown({512, 384});
  move(kYes.x, kYes.y);
  touchUp(kYes);
  frames(1);
  EXPECT_EQ(game::open_check, 1);
  EXPECT_EQ(runningClassName(), "Test_Activity");
  EXPECT_TRUE(callsTo("rectangleBannerHide").empty());
}

}  // namespace
