// Playing the dress-up: the categories with their numbers, sounds and
// badges, paging, the busy window that leaves finish and Home answering,
// choosing a style, the video offer and the unlock kept for good, the
// finish, and the routes in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activities/common/praise_sound.h"
#include "bridge/notifications.h"
#include "bridge/quabbitone.h"
#include "engine/runtime/view.h"
#include "engine/store/store.h"
#include "screens/activity_select.h"
#include "screens/exit_popup.h"
#include "tests/activities/dressup/dressup_fixture.h"
#include "tests/support/scratch_dir.h"

namespace test {
namespace {

using eng::Vec2;

// Plays the scene by touch on a simulated clock: a category press brings in its page, a wait lets
// the busy second pass, then taps on items or page buttons are judged by positions, visible
// styles, sound times and stored keys. Tests on this plain fixture choose their own globals and
// call start() themselves. The parameterised fixture repeats its tests for the four categories,
// and the unlock fixture begins with the goggles page open and locked. LockManage and the stored
// keys decide the badges when a category is pressed, so a change to them shows at the next press.
class DressupPlay : public DressupFixture {};

struct CategoryCase {
  DressCategory category;
  // The number the panel records is not the enum value plus one: kGoggles is 2 but records 4, and
  // kShoes is 3 and records 3.
  int lastCategory;
  const char* key;
};

class DressupCategories : public DressupFixture,
                          public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(DressupCategories, OpenTheirPageOneWithTheirNumberSoundsAndBadges) {
  const CategoryCase& c = GetParam();
  game::LockManage = 1;
  start();
  const double pressed = now();
  tapAt(kCategoryAt[c.category]);
  // Checked before any time passes: the press sets the number, the opened flag and the sound at
  // once, while the items arrive later.
  EXPECT_EQ(panel().lastCategory, c.lastCategory);
  EXPECT_TRUE(category(c.category).opened);
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 1);
  advance(2);
  const std::vector<double> wooshes = soundTimes("woosh.mp3");
  ASSERT_EQ(wooshes.size(), 5u);
  // One woosh for each of the five items on a page, 0.2 s apart: i = 3 is due 0.61 s after the
  // press and the last at 0.81 s.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(wooshes[i] - pressed, 0.01 + 0.2 * i, 0.02) << i;
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    // Items 1 and 2 are free and the rest locked, and the badges of page 2 are already set while
    // its items are still off-screen.
    EXPECT_EQ(badge(c.category, k)->isVisible(), k >= 3);
    // An item of the other page waits at x 1500 but keeps its own height, so hair item 6 stands at
    // (1500, 570.69).
    expectAt(item(c.category, k),
             k <= 5 ? kInPanelAt[c.category][k - 1] : Vec2{1500, kInPanelAt[c.category][k - 1].y});
  }
  expectAt(category(c.category).nextButton, kNextPage);
  expectAt(category(c.category).backButton, {1500, 669.56f});

  tapAt(kNextPage);
  advance(2);
  // After paging the halves swap: 6 to 10 stand on the panel and 1 to 5 are back at x 1500.
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    expectAt(item(c.category, k),
             k > 5 ? kInPanelAt[c.category][k - 1] : Vec2{1500, kInPanelAt[c.category][k - 1].y});
  }
}

// Watching the offer stores the category's key under its exact name, in the
// store file; the next run reads it back and keeps that category, and only
// it, free.
TEST_P(DressupCategories, WatchStoresTheKeyByNameAndTheNextRunKeepsTheCategoryFree) {
  const CategoryCase& c = GetParam();
  const test::ScratchDir dir("dressup_keys");
  const auto file = dir / eng::Store::kFileName;
  // Kept in DressCategory order, because the loop over the categories below uses the enum as an
  // index into it.
  constexpr const char* kKeys[] = {"HairVKey", "DressVKey", "GogglesVKey", "ShoesVKey"};
  game::LockManage = 1;
  director().setStore(std::make_unique<eng::Store>(file));
  start();
  open(c.category);
  // Item 3 is the first locked one, so this tap opens the offer instead of changing the style.
  tapItem(c.category, 3);
  advance(1);
  tapAt(kWatch);
  advance(1.1);
  // A second store opened on the same file sees what was really written, not what the running
  // store holds in memory.
  const eng::Store written(file);
  // The std::string makes this compare the text of the two names rather than their pointers.
  for (const char* key : kKeys) EXPECT_EQ(written.getBool(key), key == std::string(c.key)) << key;

  // A fresh store on the same file stands in for the next run of the game; it has to be in place
  // before the scene reads the key.
  director().setStore(std::make_unique<eng::Store>(file));
  start();
  frames(1);  // the new scene takes over at the end of the frame
  for (DressCategory other : {kHair, kDress, kGoggles, kShoes}) {
    open(other);
    EXPECT_EQ(badge(other, 3)->isVisible(), other != c.category) << kKeys[other];
  }
  open(c.category);
  tapItem(c.category, 3);
  advance(1.1);
  EXPECT_EQ(worn(c.category), 3) << "the freed style goes on at once";
}

INSTANTIATE_TEST_SUITE_P(AllFour, DressupCategories,
                         ::testing::Values(CategoryCase{kHair, 1, "HairVKey"},
                                           CategoryCase{kDress, 2, "DressVKey"},
                                           CategoryCase{kGoggles, 4, "GogglesVKey"},
                                           CategoryCase{kShoes, 3, "ShoesVKey"}));

TEST_F(DressupPlay, OnlyTheShownCategoryKeepsItsPageButtonsOnScreen) {
  start();
  open(kShoes);
  // Shoes are left on page 2 with their back button in, the hardest state to clear away; hair and
  // goggles were not opened at all and must still be parked.
  tapAt(kNextPage);
  advance(2);
  open(kDress);
  for (DressCategory c : {kHair, kGoggles, kShoes}) {
    SCOPED_TRACE(c);
    EXPECT_NEAR(category(c).nextButton->getPositionX(), 1500, 0.01f);
    EXPECT_NEAR(category(c).backButton->getPositionX(), 1500, 0.01f);
    for (int k = 1; k <= 10; ++k) EXPECT_NEAR(item(c, k)->getPositionX(), 1500, 0.01f);
  }
  expectAt(category(kDress).nextButton, kNextPage);
}

TEST_F(DressupPlay, ACategoryLeftOnPageTwoOpensOnPageOne) {
  start();
  open(kHair);
  tapAt(kNextPage);
  advance(2);
  expectAt(item(kHair, 6), {938.30f, 570.69f});
  expectAt(category(kHair).backButton, kBackPage);
  // Pressing the category already shown is enough to return it to page 1.
  open(kHair);
  expectAt(item(kHair, 1), {938.30f, 560.71f});
  EXPECT_NEAR(item(kHair, 6)->getPositionX(), 1500, 0.01f);
  expectAt(category(kHair).nextButton, kNextPage);
  EXPECT_NEAR(category(kHair).backButton->getPositionX(), 1500, 0.01f);

  tapAt(kNextPage);
  advance(2);
  tapAt(kBackPage);
  advance(2);
  expectAt(item(kHair, 5), {941.30f, 171.35f});
}

TEST_F(DressupPlay, WithinASecondOfAPanelPressOnlyFinishAndHomeAnswer) {
  start();
  tapAt(kCategoryAt[kHair]);
  // Half a second is inside the busy window, so the dress press is dropped and the number stays at
  // hair's 1.
  advance(0.5);
  tapAt(kCategoryAt[kDress]);
  EXPECT_EQ(panel().lastCategory, 1);
  tapAt(kHomeButton);
  EXPECT_EQ(game::open_check, 1) << "Home opens the exit popup";
  EXPECT_EQ(plays("142.mp3"), 1);
}

// A page press and a choice start the busy second too: the page and the
// items on it do not answer until it is over.
TEST_F(DressupPlay, PagePressesAndChoicesKeepThePanelBusyForASecond) {
  start();
  open(kHair);
  tapAt(kNextPage);
  advance(0.9);
  // At 0.9 s both taps fall within the busy second that the page press began. Had either been
  // taken, the page would turn back or a choice would play its touch sound.
  tapAt(category(kHair).backButton->getPosition());
  tapItem(kHair, 6);
  advance(0.2);
  EXPECT_NEAR(item(kHair, 6)->getPositionX(), 938.30f, 0.01f) << "still on page 2";
  EXPECT_EQ(plays("button_touch.mp3"), 0);
  advance(1);
  tapItem(kHair, 6);
  advance(0.9);
  // Item 7 is tapped 0.9 s after item 6 and dropped, so at 1.1 s style 6 is on and only one touch
  // sound has played.
  tapItem(kHair, 7);
  advance(0.2);
  EXPECT_EQ(worn(kHair), 6);
  EXPECT_EQ(plays("button_touch.mp3"), 1);
}

TEST_F(DressupPlay, TheFinishButtonAnswersDuringTheBusyWindowToo) {
  start();
  tapItem(kHair, 1);  // nothing: the item is off-screen
  tapAt(kCategoryAt[kHair]);
  advance(0.3);
  tapAt(kFinish);
  EXPECT_EQ(game::level_count, 4);
}

TEST_F(DressupPlay, ChoosingAStyleShowsItAfterTheSparklesWithFixSuccessAndPraise) {
  start();
  open(kDress);
  // Opening the category made sounds of its own; clearing them leaves only those of the choice to
  // be counted.
  audio().clearLog();
  const double pressed = now();
  tapItem(kDress, 5);
  EXPECT_EQ(soundTimes("button_touch.mp3"), std::vector<double>{pressed});
  // The particles go by row on the page, not by item number: index 4 serves item 5 here and item
  // 10 further down.
  eng::Node* fly = view().flyParticles[4];
  frames(1);
  EXPECT_TRUE(fly->isVisible());
  // The old style stays on while the particle flies; the new one replaces it only when the second
  // is over.
  EXPECT_EQ(worn(kDress), 2);
  // With the frame above this makes sixty frames, one second, the moment when the style, the
  // sounds and the end of the busy window fall together.
  frames(59);
  EXPECT_EQ(worn(kDress), 5);
  expectAt(fly, {609.84f, 311.12f});
  EXPECT_FALSE(fly->isVisible());
  EXPECT_TRUE(view().sparkles[2]->isVisible()) << "the dress sparkle";
  EXPECT_NEAR(firstSoundTime("playEffect", "fix_success.mp3") - pressed, 1, 0.02);
  const std::vector<double> praises = praiseTimes();
  ASSERT_EQ(praises.size(), 1u);
  EXPECT_NEAR(praises[0] - pressed, 1, 0.02) << "the praise comes with the change, not at the press";
  EXPECT_FALSE(panel().busy());
  advance(1.1);
  EXPECT_FALSE(view().sparkles[2]->isVisible());
  // The hidden particle has gone back to its starting point, ready for the next choice on that
  // row.
  expectAt(fly, {892.38f, 162.36f});

  // The style worn chosen again: the whole effect, and it stays on.
  tapItem(kDress, 5);
  advance(1.1);
  EXPECT_EQ(worn(kDress), 5);
  // The log was cleared before the first choice, so two means one success sound for each choice.
  EXPECT_EQ(plays("fix_success.mp3"), 2);
  // Items k and k + 5 fly from one point to one target.
  tapAt(kNextPage);
  advance(2);
  tapItem(kDress, 10);
  frames(1);
  EXPECT_TRUE(fly->isVisible());
  frames(59);
  expectAt(fly, {609.84f, 311.12f});
  EXPECT_EQ(worn(kDress), 10);
  EXPECT_EQ(worn(kHair), 9) << "other categories keep their styles";
}

class DressupUnlock : public DressupFixture {
 protected:
  // LockManage is set before the goggles button is pressed, as that press decides which badges
  // show.
  void SetUp() override {
    DressupFixture::SetUp();
    game::LockManage = 1;
    start();
    open(kGoggles);
  }
  eng::Node* popup() { return view().videoOffer.container; }
  void openOffer() {
    tapItem(kGoggles, 4);
    advance(1);
  }
};

TEST_F(DressupUnlock, ALockedItemOpensTheOfferAndChangesNothingOnTheCharacter) {
  tapItem(kGoggles, 4);
  // Opening the offer does not start the panel's busy second, unlike choosing a free style.
  EXPECT_FALSE(panel().busy());
  // A choice takes one second to change the style, so waiting 1.2 s shows that none is on its way.
  advance(1.2);
  EXPECT_EQ(worn(kGoggles), 3);
  expectAt(popup(), {0, 0});
  EXPECT_EQ(plays("button_touch.mp3"), 0);
  // The backdrop takes every touch: the category buttons do not answer.
  tapAt(kCategoryAt[kHair]);
  EXPECT_EQ(panel().lastCategory, 4);
}

TEST_F(DressupUnlock, CloseKeepsTheLockAndTheSceneAnswersAgain) {
  openOffer();
  tapAt(kClose);
  advance(0.4);
  expectAt(popup(), {2000, 2000});
  EXPECT_TRUE(badge(kGoggles, 4)->isVisible());
  EXPECT_FALSE(director().store().getBool("GogglesVKey"));
  advance(1);
  // The lock still stands, so the same item brings the offer back instead of going on the
  // character.
  tapItem(kGoggles, 4);
  advance(1.2);
  expectAt(popup(), {0, 0});
  EXPECT_EQ(worn(kGoggles), 3);
}

TEST_F(DressupUnlock, WatchUnlocksTheCategoryForGoodAndTheSceneStillAnswers) {
  openOffer();
  const std::size_t before = hostCalls().size();
  tapAt(kWatch);
  // The comparison is with the whole list of calls since the tap, so a second request or another
  // host call would fail it too.
  EXPECT_EQ(hostMethodsSince(before), std::vector<std::string>{"RewardVideoAD"});
  EXPECT_EQ(bridge::quabbitoneRewardListener, nullptr) << "the listener left at the end";
  EXPECT_TRUE(director().store().getBool("GogglesVKey"));
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(badge(kGoggles, k)->isVisible()) << k;
  EXPECT_TRUE(badge(kHair, 3)->isVisible()) << "the other categories stay locked";
  advance(0.4);
  EXPECT_FLOAT_EQ(popup()->getScale(), 0);
  expectAt(popup(), {0, 0});

  // The popup at scale 0 over the whole screen takes no touch.
  tapItem(kGoggles, 4);
  advance(1.1);
  EXPECT_EQ(worn(kGoggles), 4);
  // Pressing the category works out its badges afresh, so this shows that the unlock outlasts the
  // first hiding of them.
  open(kGoggles);
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(badge(kGoggles, k)->isVisible()) << k;

  // A later visit finds the key and frees the category at its button.
  director().replaceScene(game::DressUp::createScene());
  // The replacement takes effect at the end of a frame; without this one the press would go to the
  // old scene.
  frames(1);
  open(kGoggles);
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(badge(kGoggles, k)->isVisible()) << k;
  open(kHair);
  EXPECT_TRUE(badge(kHair, 3)->isVisible());
}

TEST_F(DressupUnlock, TwoReleasesWithinASecondActOnce) {
  openOffer();
  tapAt(kClose);
  // The handler is called directly, so the release is ignored because of the one-second rule and
  // not because the shrinking button was missed by a tap.
  view().videoOffer.onWatchButton(view().videoOffer.watchButton, eng::TouchEvent::Ended);
  EXPECT_EQ(plays("button_press.mp3"), 1);
  EXPECT_FALSE(director().store().getBool("GogglesVKey"));
}

TEST_F(DressupUnlock, ALateRewardChangesNothingAndCrashesNothing) {
  bridge::QuabbitoneOnUserEarnedReward();
  EXPECT_TRUE(director().store().all().empty());
  // Registering by hand leaves a listener in place when its scene is replaced, which the ordinary
  // watch path does not, as it removes it at the end.
  bridge::Quabbitone::setQuabbitoneRewardListener(&view());
  director().replaceScene(game::DressUp::createScene());
  frames(2);
  EXPECT_EQ(bridge::quabbitoneRewardListener, nullptr);
  bridge::QuabbitoneOnUserEarnedReward();
  EXPECT_TRUE(director().store().all().empty());
}

TEST_F(DressupPlay, AFreeKeyLeavesThatCategoryOpenWhileTheOthersStayLocked) {
  game::LockManage = 1;
  director().store().setBool("ShoesVKey", true);
  start();
  open(kShoes);
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(badge(kShoes, k)->isVisible()) << k;
  // Item 2 shares a row with item 7 and is free even without the key, while 7 is locked unless the
  // key is found. Choosing both covers the two pages.
  tapItem(kShoes, 7 - 5);
  advance(1.1);
  tapAt(kNextPage);
  advance(2);
  tapItem(kShoes, 7);
  advance(1.1);
  EXPECT_EQ(worn(kShoes), 7);
  open(kDress);
  EXPECT_TRUE(badge(kDress, 7)->isVisible());
}

TEST_F(DressupPlay, WithNoVideoLoadedEveryStyleIsFree) {
  // LockManage is not set here, and item 4, locked in the tests that set it to 1, goes on
  // directly.
  start();
  open(kHair);
  tapItem(kHair, 4);
  advance(1.1);
  EXPECT_EQ(worn(kHair), 4);
  game::LockManage = 1;  // a video loads later: the next press shows the badges
  open(kHair);
  EXPECT_TRUE(badge(kHair, 4)->isVisible());
}

TEST_F(DressupPlay, FinishSetsLevelFourAndFadesToTheInterlude) {
  start();
  // Fetched before the tap, because view() looks in the running scene, and that is the interlude
  // as soon as the button is pressed.
  const eng::Node* finish = view().finishButton;
  tapAt(kFinish);
  EXPECT_EQ(game::level_count, 4);
  EXPECT_FALSE(finish->isVisible());
  EXPECT_EQ(plays("button_touch123.mp3"), 1);
  EXPECT_TRUE(director().isInTransition());
  EXPECT_EQ(runningClassName(), "LoadingScreen_Velmor");
  // A second tap during the fade must do nothing, so the sound count is still one when the
  // transition has ended.
  tapAt(kFinish);
  advance(0.8);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_EQ(plays("button_touch123.mp3"), 1);
  EXPECT_EQ(runningClassName(), "LoadingScreen_Velmor");
}

TEST_F(DressupPlay, TheBackKeyOpensOneExitPopup) {
  start();
  keyRelease();
  int popups = 0;
  // Counting the popups, rather than looking for one, also catches a key release that opens two.
  for (const auto& child : view().getChildren())
    if (dynamic_cast<game::ExitPopup*>(child.get())) ++popups;
  EXPECT_EQ(popups, 1);
  EXPECT_TRUE(director().isPaused());
}

TEST_F(DressupPlay, TheActivitySelectsThirdPictureAndTheInterludeAtLevelThreeOpenIt) {
  // Both route tables are checked by name first, then the select screen's route is followed with a
  // real tap.
  EXPECT_EQ(game::activityRoute(3).className, std::string("Dressup"));
  EXPECT_EQ(game::interludeRoute(3).className, std::string("Dressup"));
  run(game::createScene<game::ActivitySelect>());
  advance(1);
  tap(956.39f, 427.2f);
  frames(1);
  EXPECT_EQ(runningClassName(), "Dressup");
}

// A window twice as wide and half again as tall as the design space:
// designScale (2, 1.5). Points scale by it, the popup's constant offsets
// are added after, and the squash and the popup grow to m = 1.75.
TEST_F(DressupPlay, OnAWideWindowEveryPointAndScaleFollowsTheDesignScale) {
  // The window must be set before start(), since the scene places and scales its nodes by it when
  // built.
  director().setView(std::make_shared<eng::View>("wide", eng::Size{2048, 1152}));
  const auto scaled = [](Vec2 p) { return Vec2{2 * p.x, 1.5f * p.y}; };
  game::LockManage = 1;
  start();
  tapAt(scaled(kCategoryAt[kShoes]));
  ASSERT_EQ(panel().lastCategory, 3);
  advance(2);
  for (int k = 1; k <= 5; ++k) expectAt(item(kShoes, k), scaled(kInPanelAt[kShoes][k - 1]));
  // Parked items scale as well: 1500 * 2 = 3000.
  EXPECT_NEAR(item(kShoes, 6)->getPositionX(), 3000, 0.01f);
  expectAt(category(kShoes).nextButton, scaled(kNextPage));
  EXPECT_FLOAT_EQ(category(kShoes).button->getScaleX(), 1);
  // m is the mean of the two scales, (2 + 1.5) / 2 = 1.75, and the press leaves it on the height
  // only.
  EXPECT_FLOAT_EQ(category(kShoes).button->getScaleY(), 1.75f);
  expectAt(badge(kShoes, 2), {2 * 56.29f, 1.5f * 29.87f});
  // The shoes badge has a scale of 1.2 of its own, giving 1.2 * 2 = 2.4 across and 1.2 * 1.5 = 1.8
  // up.
  EXPECT_FLOAT_EQ(badge(kShoes, 2)->getScaleX(), 2.4f);
  EXPECT_FLOAT_EQ(badge(kShoes, 2)->getScaleY(), 1.8f);

  tapItem(kShoes, 2);
  advance(1);
  expectAt(view().flyParticles[1], scaled({580.89f, 49.55f}));
  EXPECT_EQ(worn(kShoes), 2);
  advance(0.2);
  expectAt(view().flyParticles[1], scaled({892.38f, 457.88f}));

  tapItem(kShoes, 4);
  advance(1);
  EXPECT_FLOAT_EQ(view().videoOffer.container->getScale(), 1.75f);
  // Only the part before the constant offset is scaled: 1.5 * 380.273 - 140 = 430.41. At scale 1
  // the same sum gives 380.273 - 140 = 240.273, the y of kWatch.
  expectAt(view().videoOffer.watchButton, {1024, 1.5f * 380.273f - 140});
  // The same rule for x: 2 * 563.028 + 170 = 1296.056, against 563.028 + 170 = 733.028 at scale 1.
  expectAt(view().videoOffer.closeButton, {2 * 563.028f + 170, 1.5f * 656.512f - 140});
  tapAt({1024, 1.5f * 380.273f - 140});
  EXPECT_TRUE(director().store().getBool("ShoesVKey"));
}

}  // namespace
}  // namespace test
