// The video offer over a locked item: it fades and grows in, takes every
// touch while open, closes or grants the reward on a release, ignores a
// second release within a second, and leaves the scene answering touches.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "bridge/notifications.h"
#include "tests/activities/common/item_panel_fixture.h"

namespace test {
namespace {

// Each fixture test starts from one state: LockManage at 1, the first category opened and two
// seconds passed, so a tap on item 4 meets a lock and opens the offer. Most tests tap at screen
// points, which also checks who receives the touch; others call the release handler directly.
// Results are read from the container's place and scale, the sound counts, the host calls, the
// stored key and the global reward listener.
constexpr eng::Vec2 kWatch{512, 240.273f};
constexpr eng::Vec2 kClose{733.028f, 516.512f};

class VideoOffer : public ItemPanelFixture {
 protected:
  void SetUp() override {
    ItemPanelFixture::SetUp();
    game::LockManage = 1;
    start(sideLayout());
    pressCategory(0);
    advance(2);
  }
  game::VideoOffer& offer() { return scene().offer; }
  void openOffer() {
    tapItem(0, 4);
    // Opening takes at most 0.85 s (0.1 + 0.15 + 0.6 in the opening test), so after one second the
    // buttons stand at their final points.
    advance(1);
  }
  // The category button still answers: the scene below is not cut off.
  void expectSceneAnswers() {
    // The setup's own category press has already played this sound, so only the difference counts.
    const int before = plays("pick_up_general_item.mp3");
    pressCategory(1);
    EXPECT_EQ(plays("pick_up_general_item.mp3"), before + 1);
    EXPECT_EQ(panel().lastCategory, 2);
  }
};

TEST_F(VideoOffer, BuiltOffScreenWithItsFourChildren) {
  EXPECT_EQ(offer().container->getLocalZOrder(), 1000);
  EXPECT_FLOAT_EQ(offer().container->getScale(), 1);
  const auto& children = offer().container->getChildren();
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(children[0]->assetName(), "FV_BG_Trans_vumex.png");
  EXPECT_EQ(children[1]->assetName(), "watch_ad_popup_vumex.png");
  // The tags are what clickedTag later reports: 1 for watch, 2 for close.
  EXPECT_EQ(children[2]->getTag(), 1);
  EXPECT_NEAR(children[2]->getPositionY(), kWatch.y, 0.01f);
  EXPECT_EQ(children[3]->getTag(), 2);
  EXPECT_NEAR(children[3]->getPositionX(), kClose.x, 0.01f);
  EXPECT_NEAR(children[3]->getPositionY(), kClose.y, 0.01f);
  EXPECT_FLOAT_EQ(children[3]->getScale(), 0.8f);
  EXPECT_FALSE(offer().backdrop->isPressedActionEnabled());
}

TEST_F(VideoOffer, OpensWithItsBackdropFadingInFromClear) {
  tapItem(0, 4);
  EXPECT_EQ(offer().backdrop->getOpacity(), 0);
  advance(0.1);
  EXPECT_GT(offer().backdrop->getOpacity(), 0);
  EXPECT_LT(offer().backdrop->getOpacity(), 255);
  // The container is still parked at x 2000 while the backdrop is part way through its fade; by
  // 0.25 s both are done.
  EXPECT_NEAR(offer().container->getPositionX(), 2000, 0.01f);
  advance(0.15);
  EXPECT_EQ(offer().backdrop->getOpacity(), 255);
  EXPECT_NEAR(offer().container->getPositionX(), 0, 0.01f);
  advance(0.6);
  EXPECT_FLOAT_EQ(offer().container->getScale(), 1);
  EXPECT_NEAR(offer().container->getPositionY(), 0, 0.01f);
}

TEST_F(VideoOffer, CloseHidesItKeepsTheLockAndTheSceneAnswersAgain) {
  openOffer();
  const int sceneTouches = scene().touches;
  tap(kClose.x, kClose.y);
  EXPECT_EQ(scene().touches, sceneTouches) << "the popup's buttons keep their touch";
  EXPECT_EQ(offer().clickedTag, 2);
  EXPECT_EQ(plays("button_press.mp3"), 1);
  advance(0.35);
  EXPECT_FLOAT_EQ(offer().container->getScale(), 0);
  EXPECT_NEAR(offer().container->getPositionX(), 2000, 0.01f);
  EXPECT_TRUE(badge(0, 4)->isVisible());
  EXPECT_TRUE(callsTo("RewardVideoAD").empty());
  EXPECT_FALSE(director().store().getBool(kKeys[0]));
  advance(1);
  expectSceneAnswers();
}

TEST_F(VideoOffer, WatchRegistersAsksForTheVideoUnlocksAndLeavesTheSlot) {
  openOffer();
  tap(kWatch.x, kWatch.y);
  EXPECT_EQ(offer().clickedTag, 1);
  EXPECT_EQ(callsTo("RewardVideoAD").size(), 1u);
  // No time passes between the tap and these checks: the listener is registered, told of the
  // reward and removed within the one release.
  EXPECT_TRUE(scene().rewardHeardWhileListening);
  EXPECT_EQ(bridge::quabbitoneRewardListener, nullptr);
  EXPECT_TRUE(director().store().getBool(kKeys[0]));
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(badge(0, k)->isVisible()) << k;
  EXPECT_TRUE(badge(1, 4)->isVisible()) << "the other category stays locked";
  advance(0.35);
  EXPECT_FLOAT_EQ(offer().container->getScale(), 0);
  // Closing sends the container back to x 2000, but a reward leaves it at 0, so only its zero
  // scale keeps it from catching touches.
  EXPECT_NEAR(offer().container->getPositionX(), 0, 0.01f);
  // Under the popup shrunk to nothing, the scene takes touches again.
  tapItem(0, 4);
  EXPECT_EQ(scene().chosen, (std::vector<std::pair<int, int>>{{0, 4}})) << "the category is free";
  advance(1);
  expectSceneAnswers();
}

TEST_F(VideoOffer, ASecondReleaseWithinASecondIsIgnored) {
  openOffer();
  // Both releases come at the same instant. The first plays the sound; the second only changes the
  // tag from 2 to 1, as the tag is noted before the one-second check.
  offer().onWatchButton(offer().closeButton, eng::TouchEvent::Ended);
  offer().onWatchButton(offer().watchButton, eng::TouchEvent::Ended);
  EXPECT_EQ(offer().clickedTag, 1) << "the tag is still noted";
  EXPECT_EQ(plays("button_press.mp3"), 1);
  EXPECT_TRUE(callsTo("RewardVideoAD").empty());
  advance(1.05);
  offer().onWatchButton(offer().closeButton, eng::TouchEvent::Began);
  EXPECT_EQ(plays("button_press.mp3"), 1) << "only a release acts";
  offer().onWatchButton(offer().closeButton, eng::TouchEvent::Ended);
  EXPECT_EQ(plays("button_press.mp3"), 2);
}

TEST_F(VideoOffer, AScenePastOrNoListenerLeavesALateRewardWithNothingToDo) {
  bridge::QuabbitoneOnUserEarnedReward();
  EXPECT_TRUE(director().store().all().empty());

  // The scene is replaced while still registered. The global pointer must be null afterwards, or a
  // late reward would reach a destroyed scene.
  bridge::Quabbitone::setQuabbitoneRewardListener(&scene());
  director().replaceScene(game::createScene<Panel_Scene>());
  frames(2);
  EXPECT_EQ(bridge::quabbitoneRewardListener, nullptr);
  bridge::QuabbitoneOnUserEarnedReward();
  EXPECT_TRUE(director().store().all().empty());
}

// A screen-sized container shrinks, grows and jumps about the centre of
// the screen, so the picture stays in the middle all along.
TEST_F(VideoOffer, AScreenLayerShrinksAndGrowsAboutTheScreenCentre) {
  game::VideoOffer centred;
  centred.build(scene(), {1, 1}, kOfferLayout, *scene().background, scene());
  // While it jumps only x stays put.
  const auto expectPictureCentred = [&centred](bool jumping) {
    // At full scale the picture is centred whatever point the container scales about, so the check
    // means something only part way through.
    ASSERT_GT(centred.container->getScale(), 0.1f);
    ASSERT_LT(centred.container->getScale(), 0.9f);
    const eng::Vec2 at = centred.container->convertToWorldSpace(centred.picture->getPosition());
    EXPECT_NEAR(at.x, 512, 0.01f);
    if (!jumping) {
      EXPECT_NEAR(at.y, 384, 0.01f);
    }
  };
  centred.open();
  advance(1);
  centred.onWatchButton(centred.closeButton, eng::TouchEvent::Ended);
  advance(0.15);
  expectPictureCentred(false);
  advance(1);
  centred.open();
  // Twenty frames, about a third of a second, fall after the container's arrival and before it
  // settles.
  frames(20);
  expectPictureCentred(true);
}

}  // namespace
}  // namespace test
