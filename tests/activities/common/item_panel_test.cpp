// The shared item panel: a category opens on page 1 with its items coming
// in one after the other, paging both ways, the busy window, choosing a
// style, the badges that lock items 3 to 10, and the unlock.
#include <gtest/gtest.h>

#include <cmath>

#include "app/game_state.h"
#include "tests/activities/common/item_panel_fixture.h"

namespace test {
namespace {

using eng::Vec2;

class ItemPanel : public ItemPanelFixture {
 protected:
  // Items `first`..`first + 4` of category i stand on their slots and the
  // other five wait off the panel.
  void expectPage(int i, int first) {
    for (int k = 1; k <= 10; ++k) {
      SCOPED_TRACE("item " + std::to_string(k));
      const bool shown = k >= first && k < first + 5;
      expectAt(item(i, k), shown ? category(i).slots[k - 1] : panel().restPoint(category(i), k));
    }
  }
  void expectEmpty(int i) {
    for (int k = 1; k <= 10; ++k) expectAt(item(i, k), panel().restPoint(category(i), k));
  }
};

TEST_F(ItemPanel, ACategoryOpensOnPageOneItemByItem) {
  start(sideLayout());
  expectEmpty(0);
  expectEmpty(1);
  pressCategory(0);
  EXPECT_EQ(panel().lastCategory, 1);
  EXPECT_TRUE(category(0).opened);
  EXPECT_FALSE(category(1).opened);
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 1);

  // Item k starts 0.2 · (k - 1) s after the press and takes 1 s.
  advance(1.0);
  expectAt(item(0, 1), category(0).slots[0]);
  EXPECT_GT(std::abs(item(0, 2)->getPositionX() - category(0).slots[1].x), 1);
  advance(0.8);
  expectPage(0, 1);
  expectAt(category(0).nextButton, {900, 60});
  expectAt(category(1).nextButton, {1500, 60});
  expectAt(category(0).backButton, {1500, 700});
  EXPECT_EQ(scene().pageSounds, 5);
  // The button squashed and is back at rest.
  EXPECT_FLOAT_EQ(category(0).button->getScaleX(), 1);
  EXPECT_FLOAT_EQ(category(0).button->getScaleY(), 1);
}

TEST_F(ItemPanel, EveryAcceptedPressKeepsThePanelBusyForOneSecond) {
  start(sideLayout());
  pressCategory(0);
  EXPECT_TRUE(panel().busy());
  advance(0.5);
  pressCategory(1);
  EXPECT_EQ(panel().lastCategory, 1) << "a press inside the busy window is ignored";
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 1);
  advance(0.5);
  EXPECT_FALSE(panel().busy());
  pressCategory(1);
  EXPECT_EQ(panel().lastCategory, 2);
}

// The busy window ends before the last item of a page is in: clearing the
// panel or turning the page then still sends every item of the old page out.
TEST_F(ItemPanel, ItemsStillComingInLeaveWhenTheCategoryOrPageChanges) {
  start(sideLayout());
  pressCategory(0);
  advance(1.0);
  pressCategory(1);
  advance(3);
  expectEmpty(0);
  expectPage(1, 1);

  tapAt({900, 60});
  advance(3);
  expectPage(1, 6);
  pressCategory(1);
  advance(1.0);
  tapAt({900, 60});
  advance(3);
  expectPage(1, 6);
}

// Two controls under one finger: only the first in test order acts, so the
// page turned by a next button lying over item 5 chooses nothing.
TEST_F(ItemPanel, OneTouchActsOnOneControlOnly) {
  auto layout = sideLayout();
  layout.nextShown = columnSlots(900)[4];
  start(layout);
  pressCategory(0);
  advance(2);
  tapAt(layout.nextShown);
  EXPECT_TRUE(scene().chosen.empty());
  advance(2);
  expectPage(0, 6);
}

// The busy second ends while the fly particle is still on its way home: a
// new choice then starts it from its own slot, not from where it was.
TEST_F(ItemPanel, AChoiceRightAfterTheBusySecondFliesFromTheSlotAgain) {
  start(sideLayout());
  pressCategory(0);
  advance(2);
  tapItem(0, 1);
  eng::Node* fly = findByImage("Test_Fly.png", 0);
  frames(61);
  ASSERT_FALSE(panel().busy());
  tapItem(0, 1);
  frames(60);
  expectAt(fly, kFlyTargets[0]);
  advance(0.2);
  expectAt(fly, kFlyRest[0]);
}

TEST_F(ItemPanel, PagesTurnBothWaysAndACategoryReopensOnPageOne) {
  start(sideLayout());
  pressCategory(0);
  advance(2);
  tapAt({900, 60});
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 2);
  advance(2);
  expectPage(0, 6);
  expectAt(category(0).backButton, {900, 700});
  expectAt(category(0).nextButton, {1500, 60});
  EXPECT_EQ(scene().pageSounds, 10);

  tapAt({900, 700});
  advance(2);
  expectPage(0, 1);
  expectAt(category(0).backButton, {1500, 700});
  expectAt(category(0).nextButton, {900, 60});

  tapAt({900, 60});
  advance(2);
  pressCategory(0);
  advance(2);
  expectPage(0, 1);
  expectAt(category(0).backButton, {1500, 700});
}

TEST_F(ItemPanel, PanelsThatSlideUpFromBelowWaitUnderTheScreenInTheirColumn) {
  start(bottomLayout(), true);
  expectAt(item(0, 3), {520, -500});
  expectAt(item(0, 8), {520, -500});
  pressCategory(0);
  advance(2);
  expectPage(0, 1);
  expectAt(category(0).nextButton, {850, 70});
  tapAt({850, 70});
  advance(2);
  expectPage(0, 6);
  expectAt(category(0).backButton, {200, 70});
  expectAt(category(0).nextButton, {850, -500});
}

TEST_F(ItemPanel, ChoosingAStyleFliesTheSlotParticleThenShowsTheStyle) {
  start(sideLayout());
  pressCategory(1);
  advance(2);
  tapAt({900, 60});
  advance(2);
  audio().clearLog();
  const double pressed = now();
  tapItem(1, 8);  // row 3, shared with item 3
  EXPECT_TRUE(panel().busy());
  EXPECT_EQ(plays("button_touch.mp3"), 1);
  EXPECT_EQ(scene().chosen, (std::vector<std::pair<int, int>>{{1, 8}}));
  eng::Node* fly = findByImage("Test_Fly.png", 2);
  frames(1);
  EXPECT_TRUE(fly->isVisible());

  advance(0.5);
  EXPECT_FALSE(category(1).styles[7]->isVisible());
  EXPECT_FALSE(category(1).sparkle->isVisible());
  frames(29);  // one second after the press
  EXPECT_NEAR(firstSoundTime("playEffect", "fix_success.mp3") - pressed, 1, 0.02);
  EXPECT_TRUE(category(1).styles[7]->isVisible());
  for (int k = 0; k < 10; ++k) {
    if (k != 7) {
      EXPECT_FALSE(category(1).styles[k]->isVisible()) << k;
    }
  }
  EXPECT_FALSE(fly->isVisible());
  expectAt(fly, kFlyTargets[1]);
  EXPECT_TRUE(category(1).sparkle->isVisible());
  EXPECT_FALSE(panel().busy());
  advance(1.05);
  expectAt(fly, kFlyRest[2]);
  EXPECT_FALSE(category(1).sparkle->isVisible());

  // The worn style chosen again stays on.
  tapItem(1, 8);
  advance(1.1);
  EXPECT_TRUE(category(1).styles[7]->isVisible());
  EXPECT_EQ(plays("fix_success.mp3"), 2);
}

struct BadgeCase {
  const char* what;
  int lockManage;
  bool keyStored;
  bool lockedAfterPress;  // items 3..10
};

constexpr BadgeCase kBadgeCases[] = {
    {"no video loaded", 0, false, false},
    {"a video loaded", 1, false, true},
    {"unlocked for good", 1, true, false},
    {"unlocked, no video", 0, true, false},
};

class ItemPanelBadges : public ItemPanel, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(ItemPanelBadges, LockItemsThreeToTenOnlyWhileAVideoIsReadyAndTheKeyIsNotSet) {
  const BadgeCase& c = GetParam();
  game::LockManage = c.lockManage;
  director().store().setBool(kKeys[0], c.keyStored);
  start(sideLayout());
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(badge(0, k)->isVisible(), c.lockManage != 0 && k >= 3) << "at build, item " << k;
  pressCategory(0);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(badge(0, k)->isVisible(), c.lockedAfterPress && k >= 3) << "item " << k;
    EXPECT_EQ(panel().locked(category(0), k), c.lockedAfterPress && k >= 3) << "item " << k;
  }
  // The other category stays locked whenever a video is ready.
  advance(1);
  pressCategory(1);
  EXPECT_EQ(badge(1, 3)->isVisible(), c.lockManage != 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemPanelBadges, ::testing::ValuesIn(kBadgeCases),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (char& ch : name)
                             if (ch == ' ' || ch == ',') ch = '_';
                           return name;
                         });

TEST_F(ItemPanel, ALockedItemOpensTheOfferAndChangesNothing) {
  game::LockManage = 1;
  start(sideLayout());
  pressCategory(0);
  advance(2);
  tapItem(0, 2);  // items 1 and 2 are never locked
  EXPECT_EQ(scene().chosen, (std::vector<std::pair<int, int>>{{0, 2}}));
  advance(1.2);
  tapItem(0, 3);
  EXPECT_EQ(scene().chosen.size(), 1u);
  EXPECT_FALSE(panel().busy());
  advance(1.2);
  EXPECT_TRUE(category(0).styles[1]->isVisible());
  EXPECT_FALSE(category(0).styles[2]->isVisible());
  expectAt(scene().offer.container, {0, 0});
  tapItem(0, 1);
  EXPECT_EQ(scene().chosen.size(), 1u) << "the open offer's backdrop takes the touch";
}

TEST_F(ItemPanel, APanelWithoutBadgesNeverLocksAnItem) {
  game::LockManage = 1;
  auto layout = sideLayout();
  layout.badges = false;
  start(layout, false, true);
  pressCategory(0);
  advance(2);
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(badge(0, k)->isVisible()) << k;
  tapItem(0, 5);
  EXPECT_EQ(scene().chosen, (std::vector<std::pair<int, int>>{{0, 5}}));
}

TEST_F(ItemPanel, BadgesBesideTheirItemsTravelWithThem) {
  start(sideLayout(), false, true);
  pressCategory(0);
  advance(2);
  for (int k = 1; k <= 5; ++k) expectAt(badge(0, k), category(0).slots[k - 1]);
  tapAt({900, 60});
  advance(2);
  for (int k = 1; k <= 10; ++k) expectAt(badge(0, k), item(0, k)->getPosition());
}

TEST_F(ItemPanel, OutObjectCanLeaveOneNextButtonToTheCategoryButtons) {
  auto layout = sideLayout();
  layout.outKeepsNextOf = 1;
  layout.pageButtonsOutDelay = 0.25;
  start(layout);
  pressCategory(1);
  advance(2);
  panel().slideItemsOut();
  advance(0.25);
  expectAt(category(1).nextButton, {900, 60});
  advance(1);
  expectAt(category(1).nextButton, {900, 60});
  expectEmpty(1);
}

TEST_F(ItemPanel, ACategoryButtonCanLeaveTheOtherNextButtonsToOutObject) {
  auto layout = bottomLayout();
  layout.pageButtonsOutDelay = 0.25;
  layout.pressSendsOtherNextButtons = false;
  start(layout, true);
  pressCategory(0);
  advance(1.1);
  pressCategory(1);
  advance(0.2);
  expectAt(category(0).nextButton, {850, 70});  // waits a quarter second
  advance(0.35);
  expectAt(category(0).nextButton, {850, -500});  // gone after half a second
  advance(0.5);
  expectAt(category(1).nextButton, {850, 70});
}

TEST_F(ItemPanel, UnlockFreesOnlyTheNamedCategoryForGood) {
  game::LockManage = 1;
  start(sideLayout());
  panel().unlock(2);
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(badge(1, k)->isVisible()) << k;
  EXPECT_TRUE(badge(0, 3)->isVisible());
  EXPECT_TRUE(director().store().getBool(kKeys[1]));
  EXPECT_FALSE(director().store().getBool(kKeys[0]));
  panel().unlock(7);
  EXPECT_EQ(director().store().all().size(), 1u);
}

}  // namespace
}  // namespace test
