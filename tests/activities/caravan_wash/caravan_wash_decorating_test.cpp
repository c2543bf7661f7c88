// The caravan decorating: the panel comes in only after the washing, its
// categories open on page one in their columns, one busy second across all
// of them, a chosen style's timeline, and the rewarded unlock of a category.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activities/common/praise_sound.h"
#include "app/game_state.h"
#include "bridge/notifications.h"
#include "bridge/reward_listener.h"
#include "engine/store/store.h"
#include "tests/activities/caravan_wash/caravan_wash_fixture.h"
#include "tests/support/scratch_dir.h"

namespace test {
namespace {

// Counted from 0 to index the item, badge and button tables. The panel's own lastCategory counts
// from 1, with 0 for none, so kTyre shows there as 2.
constexpr int kBody = 0, kTyre = 1, kRoof = 2;

// Judges by position alone: a node that is hidden but lies within the 1024 by 768 screen still
// counts as on screen.
bool onScreen(const eng::Node* node) {
  return node->getBoundingBox().intersectsRect({0, 0, 1024, 768});
}

TEST_F(CaravanWash, ThePanelAndItsButtonsComeOnlyAfterTheLastTool) {
  washUpTo(2);
  const eng::Node* panel = findByImage("Panel.png");
  EXPECT_FALSE(onScreen(panel));
  // Presses where the buttons will be later, to show that they cannot be reached while the panel
  // waits below the screen.
  for (const eng::Vec2& b : kCategoryButton) {
    tap(b.x, b.y);
    EXPECT_EQ(view().panel.lastCategory, 0) << "no category button on screen yet";
  }
  holdAndMove(3, kOverBody[3], kEventsPerWipe);
  up(kOverBody[3].x, kOverBody[3].y);
  // Just short of the 3 s wait. The 1.1 s after it take the time to 4.05 s, past the rise that
  // follows the wait.
  advance(2.95);
  EXPECT_NEAR(panel->getPositionY(), -500, 0.01f) << "waits 3 s";
  advance(1.1);
  EXPECT_NEAR(panel->getPositionY(), 68.52f, 0.01f);
  for (int c = 0; c < 3; ++c) {
    const eng::Node* button = findByImage("Body_Button_0" + std::to_string(c + 1) + ".png");
    EXPECT_NEAR(button->getPositionX(), kCategoryButton[c].x, 0.01f);
    EXPECT_NEAR(button->getPositionY(), kCategoryButton[c].y, 0.01f);
  }
  for (int c = 0; c < 3; ++c)
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(onScreen(item(c, k))) << "no items before a press";
}

// Items 1 to 5 are page one and 6 to 10 page two, and item k + 5 uses the column of item k. The
// test leaves the category on page two and presses its button again, which must bring page one
// back.
TEST_F(CaravanWash, ACategoryAlwaysOpensOnPageOneInItsColumns) {
  washAll();
  openCategory(kTyre);
  EXPECT_EQ(view().panel.lastCategory, 2);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_NEAR(item(kTyre, k)->getPositionX(), kColumn[k - 1], 0.01f);
    EXPECT_NEAR(item(kTyre, k)->getPositionY(), kItemShownY, 0.01f);
  }
  // Page one has to make room in the same columns, so both the leaving and the arriving items are
  // checked.
  tap(kNextButton.x, kNextButton.y);
  advance(kPageIn);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_NEAR(item(kTyre, k)->getPositionY(), kItemWaitingY, 0.01f);
    EXPECT_NEAR(item(kTyre, k + 5)->getPositionX(), kColumn[k - 1], 0.01f);
    EXPECT_NEAR(item(kTyre, k + 5)->getPositionY(), kItemShownY, 0.01f);
  }
  EXPECT_NEAR(findByImage("Back_Button.png", kTyre)->getPositionY(), kBackButton.y, 0.01f);
  openCategory(kTyre);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_NEAR(item(kTyre, k)->getPositionY(), kItemShownY, 0.01f);
    EXPECT_NEAR(item(kTyre, k + 5)->getPositionY(), kItemWaitingY, 0.01f);
  }
}

TEST_F(CaravanWash, EveryPressKeepsThePanelBusyForASecondAcrossCategories) {
  washAll();
  tap(kCategoryButton[kBody].x, kCategoryButton[kBody].y);
  // The second press falls 0.9 s after the first and is dropped. With 0.15 s more the third comes
  // at 1.05 s and is taken.
  advance(0.9);
  tap(kCategoryButton[kRoof].x, kCategoryButton[kRoof].y);
  EXPECT_EQ(view().panel.lastCategory, 1) << "ignored inside the busy second";
  advance(0.15);
  // The body's last items are still rising: the roof sends them back down.
  tap(kCategoryButton[kRoof].x, kCategoryButton[kRoof].y);
  EXPECT_EQ(view().panel.lastCategory, 3);
  advance(kPageIn);
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(onScreen(item(kBody, k))) << k;
  for (int k = 1; k <= 5; ++k) EXPECT_NEAR(item(kRoof, k)->getPositionY(), kItemShownY, 0.01f);
}

TEST_F(CaravanWash, TheCaravanStartsWithBodyNineTyreEightAndNoRoof) {
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(bodyStyle(n)->isVisible(), n == 9) << n;
    EXPECT_EQ(tyreStyle(n)->isVisible(), n == 8) << n;
    EXPECT_FALSE(roofStyle(n)->isVisible()) << n;
  }
}

// Looks at 0.95 s and 1.05 s after the press to pin the change to one second, then at 2.05 s, when
// the effects are over.
TEST_F(CaravanWash, ChoosingAStyleClicksAtOnceAndChangesTheCaravanASecondLater) {
  washAll();
  openCategory(kRoof);
  audio().clearLog();
  const double press = now();
  tapItemSlot(4);
  EXPECT_EQ(plays("button_touch.mp3"), 1);
  // The index counts from 0, so 3 is the particle of the fourth column.
  const eng::Node* fly = findByImage("Move_Particle.plist", 3);
  frames(1);
  EXPECT_TRUE(fly->isVisible()) << "the fourth column's particle flies";
  advanceTo(press + 0.95);
  EXPECT_FALSE(roofStyle(4)->isVisible());
  EXPECT_EQ(plays("fix_success.mp3"), 0);
  advanceTo(press + 1.05);
  EXPECT_TRUE(roofStyle(4)->isVisible());
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(roofStyle(n)->isVisible(), n == 4) << n;
  // at() throws if the sound was not played, so the test fails cleanly instead of reading past the
  // end.
  EXPECT_NEAR(soundTimes("fix_success.mp3").at(0) - press, 1, 0.02);
  const std::vector<double> praises = praiseTimes();
  ASSERT_EQ(praises.size(), 1u);
  EXPECT_NEAR(praises[0] - press, 1, 0.02) << "the praise comes with the change, not at the press";
  const eng::Node* sparkle = findByImage("Shade.plist");
  EXPECT_TRUE(sparkle->isVisible());
  advanceTo(press + 2.05);
  EXPECT_NEAR(fly->getPositionX(), 610.84f, 0.01f) << "home again in its column";
  EXPECT_FALSE(sparkle->isVisible());
  EXPECT_TRUE(bodyStyle(9)->isVisible()) << "the other categories keep their styles";
  EXPECT_TRUE(tyreStyle(8)->isVisible());
}

class CaravanWashUnlock : public CaravanWash {
 protected:
  // Calls GameFixture::SetUp directly and starts the scene itself, so that LockManage is already 1
  // when the scene is created. The roof is left open for the tests.
  void SetUp() override {
    GameFixture::SetUp();
    game::LockManage = 1;
    run(View::createScene());
    washAll();
    openCategory(kRoof);
  }
  bool shadeKey() { return director().store().getBool("ShadeKey"); }
  // Item 3 carries a lock badge, so pressing it brings up the offer; after 0.8 s the popup is in
  // place and its buttons can be pressed.
  void openOffer() {
    tapItemSlot(3);
    advance(0.8);
  }
};

TEST_F(CaravanWashUnlock, ALockedStyleOpensTheOfferAndChangesNothing) {
  EXPECT_TRUE(badge(kRoof, 3)->isVisible());
  tapItemSlot(3);
  EXPECT_EQ(findByImage("FV_BG_Trans_vumex.png")->getOpacity(), 0) << "the backdrop starts clear";
  advance(0.8);
  EXPECT_EQ(popup()->getPosition(), eng::Vec2(0, 0));
  EXPECT_FLOAT_EQ(popup()->getScaleX(), 1);
  // Makes 2.3 s since the press, well past the second after which a free style would have changed
  // the caravan.
  advance(1.5);
  for (int n = 1; n <= 10; ++n) EXPECT_FALSE(roofStyle(n)->isVisible()) << n;
  EXPECT_EQ(plays("button_touch.mp3"), 0);
}

TEST_F(CaravanWashUnlock, WatchFreesTheRoofForGoodAtOnce) {
  openOffer();
  // Only the host calls made from here on are compared, which leaves out those of the setup.
  const std::size_t before = hostCalls().size();
  tap(kWatchButton.x, kWatchButton.y);
  // The key is set by the press itself: the test sends no reward and lets no time pass.
  EXPECT_TRUE(shadeKey());
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(badge(kRoof, k)->isVisible()) << k;
  EXPECT_TRUE(badge(kBody, 3)->isVisible()) << "only the roof is freed";
  EXPECT_EQ(hostMethodsSince(before), std::vector<std::string>{"RewardVideoAD"});
  EXPECT_EQ(bridge::quabbitoneRewardListener, nullptr);
  EXPECT_EQ(view().videoOffer.clickedTag, 1);
  // Waits out the busy second after the press before choosing the style.
  advance(1.1);
  tapItemSlot(3);
  advance(1.1);
  EXPECT_TRUE(roofStyle(3)->isVisible()) << "the freed style can be chosen";
  // Opening the category again shows that the badge does not come back.
  openCategory(kRoof);
  EXPECT_FALSE(badge(kRoof, 3)->isVisible()) << "and stays free";
}

TEST_F(CaravanWashUnlock, CloseKeepsTheLockAndTheSceneAnswersAgain) {
  openOffer();
  tap(kCloseButton.x, kCloseButton.y);
  advance(0.4);
  EXPECT_EQ(popup()->getPosition(), eng::Vec2(2000, 2000));
  EXPECT_FALSE(shadeKey());
  EXPECT_TRUE(badge(kRoof, 3)->isVisible());
  advance(1);
  // Item 2 can be chosen without an offer even while the roof is locked, so it shows that presses
  // reach the panel again.
  tapItemSlot(2);
  advance(1.1);
  EXPECT_TRUE(roofStyle(2)->isVisible()) << "the closed offer takes no more touches";
}

TEST_F(CaravanWashUnlock, TwoPressesOnTheOfferWithinASecondActOnce) {
  openOffer();
  tap(kCloseButton.x, kCloseButton.y);
  // No time passes between the two presses, so this one is ignored: one press sound, and no key
  // stored.
  tap(kWatchButton.x, kWatchButton.y);
  EXPECT_EQ(plays("button_press.mp3"), 1);
  EXPECT_FALSE(shadeKey());
}

// Watching does not leave a listener behind, so a reward may arrive with nobody to take it. It
// must do no harm and unlock nothing.
TEST_F(CaravanWashUnlock, ALateRewardWithNoListenerChangesNothing) {
  bridge::QuabbitoneOnUserEarnedReward();
  EXPECT_FALSE(shadeKey());
  EXPECT_TRUE(badge(kRoof, 3)->isVisible());
}

// Watching the offer stores the category's key under its exact name, in the
// store file; the next run reads it back and keeps that category, and only
// it, free.
struct UnlockCase {
  int category;
  const char* key;
};

void PrintTo(const UnlockCase& c, std::ostream* os) {
  *os << c.key;
}

class CaravanWashKeys : public CaravanWash, public ::testing::WithParamInterface<UnlockCase> {};

// Plays the scene twice on one store file. The first run unlocks a category, the second must learn
// of it from the file alone.
TEST_P(CaravanWashKeys, WatchStoresTheKeyByNameAndTheNextRunKeepsTheCategoryFree) {
  const UnlockCase& c = GetParam();
  const test::ScratchDir dir("caravan_keys");
  const auto file = dir / eng::Store::kFileName;
  // In category order, so that kKeys[other] names the right key below.
  constexpr const char* kKeys[] = {"CarvanKey", "TyreKey", "ShadeKey"};
  game::LockManage = 1;
  director().setStore(std::make_unique<eng::Store>(file));
  run(View::createScene());
  washAll();
  openCategory(c.category);
  tapItemSlot(3);
  advance(0.8);
  tap(kWatchButton.x, kWatchButton.y);
  advance(1.1);
  // A separate store object reads the file, which proves that the key was written out and not just
  // kept in memory.
  const eng::Store written(file);
  // The std::string makes this a comparison of text; two const char pointers would be compared by
  // address.
  for (const char* key : kKeys) EXPECT_EQ(written.getBool(key), key == std::string(c.key)) << key;

  // Replaces the store as well as the scene, so nothing held in memory by the first run can free
  // the category.
  director().setStore(std::make_unique<eng::Store>(file));
  run(View::createScene());
  frames(1);  // the new scene takes over at the end of the frame
  washAll();
  for (int other = kBody; other <= kRoof; ++other) {
    openCategory(other);
    // Gets past the busy second, or the press for the next category would be dropped.
    advance(1);
    EXPECT_EQ(badge(other, 3)->isVisible(), other != c.category) << kKeys[other];
  }
}

INSTANTIATE_TEST_SUITE_P(AllThree, CaravanWashKeys,
                         ::testing::Values(UnlockCase{kBody, "CarvanKey"},
                                           UnlockCase{kTyre, "TyreKey"},
                                           UnlockCase{kRoof, "ShadeKey"}));

TEST_F(CaravanWash, AStoredKeyFreesItsCategoryOnTheNextVisit) {
  // Stored before the scene is created, as if by an earlier visit. The body has no key and keeps
  // its badge.
  director().store().setBool("TyreKey", true);
  game::LockManage = 1;
  run(View::createScene());
  washAll();
  openCategory(kTyre);
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(badge(kTyre, k)->isVisible()) << k;
  openCategory(kBody);
  EXPECT_TRUE(badge(kBody, 3)->isVisible());
}

// LockManage is not set here, unlike in the unlock tests, so the last item of page two is applied
// and the popup stays parked at (2000, 2000).
TEST_F(CaravanWash, WithNoVideoLoadedEveryStyleIsFree) {
  washAll();
  openCategory(kBody);
  tap(kNextButton.x, kNextButton.y);
  advance(kPageIn);
  tapItemSlot(10);
  advance(1.1);
  EXPECT_TRUE(bodyStyle(10)->isVisible());
  EXPECT_FALSE(bodyStyle(9)->isVisible());
  EXPECT_EQ(popup()->getPosition(), eng::Vec2(2000, 2000));
}

}  // namespace
}  // namespace test
