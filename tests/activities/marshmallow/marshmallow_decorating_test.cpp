// The decorating of the finished treat: the four panels with their pages,
// the busy window, the slot trails, the praise clips, one style per
// category; the next button to the interlude; the Home button and the back
// key in every phase.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "screens/exit_popup.h"
#include "tests/activities/marshmallow/marshmallow_fixture.h"

namespace test {
namespace {

using eng::Vec2;

// Unscoped on purpose of use as an index: the order must match the rows of kCategories.
enum Cat { IceCream, Sparkle, Chocolate, Plate };

// What one category shows and plays. Item k, counted from 1, uses index k - 1 in slots and praise;
// items 1 to 5 make up the first page and 6 to 10 the second.
struct CategoryCase {
  const char* name;
  Vec2 button;
  const char* items;   // "Panel_..._Button_0"
  const char* styles;  // "..._Use_0"
  std::array<Vec2, 10> slots;
  Vec2 trailTarget;
  std::array<const char*, 10> praise;  // nullptr: the click alone
};

// One row per Cat, in the same order. In each row the items with an odd number have a praise clip
// and the even ones have nullptr.
const CategoryCase kCategories[] = {
    {"ice cream",
     {84.70f, 548.73f},
     "Panel_Ice_Cream_Button_0",
     "Ice_Cream_Use_0",
     {{{938.30f, 560.71f},
       {939.30f, 465.87f},
       {941.30f, 354.05f},
       {938.30f, 256.21f},
       {941.30f, 171.35f},
       {938.30f, 570.69f},
       {936.30f, 464.87f},
       {938.30f, 355.05f},
       {937.30f, 262.20f},
       {938.30f, 169.35f}}},
     {543.95f, 407.96f},
     {"cool_01.mp3", nullptr, "well_done_02.mp3", nullptr, "there_you_go_01.mp3", nullptr,
      "good_01.mp3", nullptr, "cool_01.mp3", nullptr}},
    {"sparkle",
     {84.70f, 425.93f},
     "Panel_Sparkle_Button_0",
     "Sparkle_Use_0",
     {{{939.30f, 560.71f},
       {939.30f, 462.87f},
       {938.30f, 361.04f},
       {940.30f, 257.21f},
       {937.30f, 167.36f},
       {941.30f, 579.68f},
       {939.30f, 483.84f},
       {938.30f, 376.01f},
       {940.30f, 274.18f},
       {939.30f, 169.35f}}},
     {543.95f, 407.96f},
     {"perfect_01.mp3", nullptr, "wow.mp3", nullptr, "amazing_02.mp3", nullptr, "great_job_02.mp3",
      nullptr, "nice_01.mp3", nullptr}},
    {"chocolate",
     {84.70f, 304.13f},
     "Panel_Chocolate_Button_0",
     "Chocolate_Use_0",
     {{{938.30f, 541.74f},
       {938.30f, 442.90f},
       {937.30f, 350.06f},
       {938.30f, 251.22f},
       {937.30f, 157.37f},
       {938.30f, 541.74f},
       {938.30f, 442.90f},
       {937.30f, 350.06f},
       {938.30f, 251.22f},
       {937.30f, 157.37f}}},
     {607.84f, 254.21f},
     {"perfect_01.mp3", nullptr, "good_01.mp3", nullptr, "amazing_02.mp3", nullptr,
      "there_you_go_01.mp3", nullptr, "tada_01.mp3", nullptr}},
    {"plate",
     {84.70f, 183.33f},
     "Panel_Plate_Button_0",
     "Plate_Use_0",
     {{{938.30f, 541.74f},
       {938.30f, 442.90f},
       {938.30f, 350.06f},
       {938.30f, 251.22f},
       {938.30f, 157.37f},
       {938.30f, 541.74f},
       {938.30f, 442.90f},
       {938.30f, 350.06f},
       {938.30f, 251.22f},
       {938.30f, 157.37f}}},
     {676.73f, 254.21f},
     {"great.mp3", nullptr, "cool_01.mp3", nullptr, "nice_01.mp3", nullptr, "cheer.mp3", nullptr,
      "shiny_02.mp3", nullptr}},
};

constexpr Vec2 kNextPage{940.30f, 75.51f};
constexpr Vec2 kBack{939.30f, 649.56f};
// Where the five slot trails rest, from the top slot down; a trail goes back here after its
// flight.
constexpr std::array<Vec2, 5> kTrails{{
    {892.38f, 552.72f},
    {892.38f, 457.88f},
    {892.38f, 343.07f},
    {892.38f, 243.23f},
    {892.38f, 162.36f},
}};
// Past the busy window.
constexpr double kAfterBusy = 1.05;
// Past the staggered slide-in of a page: the fifth item starts at 0.8 s.
constexpr double kPageIn = 1.9;

// Plays the whole making by touch and waits until the decorating controls have arrived. Its
// helpers name items and styles by category and number, so the tests can press and look up without
// coordinates.
class MarshmallowDecorating : public MarshmallowTreat {
 protected:
  void SetUp() override {
    MarshmallowTreat::SetUp();
    playTo(13);
    // Counted from the tap on the stack. The fourth category button sets off at 5.6 s and is in
    // place by about 6.15 s.
    advance(6.2);  // the category buttons and the next button are in
  }
  // The number is appended to a prefix that already ends in 0, so item 2 is "..._02.png" and item
  // 10 is "..._010.png".
  eng::Node* item(Cat c, int k) {
    return findByImage(kCategories[c].items + std::to_string(k) + ".png");
  }
  eng::Node* style(Cat c, int k) {
    return findByImage(kCategories[c].styles + std::to_string(k) + ".png");
  }
  // Slots count from 1. This relies on allByImage returning the five trails in slot order.
  eng::Node* trail(int slot) { return allByImage("Move_Particle.plist")[slot - 1]; }
  void press(Vec2 p) { tap(p.x, p.y); }
  void open(Cat c) { press(kCategories[c].button); }
  // Taps the place where item k stands when its page is in, so the right page has to be open
  // first. Items 2 and 7 of the chocolate, for example, share one place.
  void choose(Cat c, int k) { press(kCategories[c].slots[k - 1]); }
  // Adds up the visibility flags as 0 or 1; a result of 1 means one style has replaced the others.
  int visibleStyles(Cat c) {
    int n = 0;
    for (int k = 1; k <= 10; ++k) n += style(c, k)->isVisible();
    return n;
  }
};

TEST_F(MarshmallowDecorating, CategoryBringsItsFirstPageInOneItemAfterAnother) {
  audio().clearLog();
  open(IceCream);
  const double t0 = now();
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 1);
  for (int k = 1; k <= 5; ++k) {
    // Item k sets off at (k - 1) * 0.2 s and slides for one second, so item 1 is in place at 1.0 s
    // and item 5 at 1.8 s. The extra frame covers the step in which the slide ends.
    advanceTo(t0 + (k - 1) * 0.2 + 1.0 + kFrame);
    EXPECT_TRUE(isAt(item(IceCream, k), kCategories[IceCream].slots[k - 1])) << "item " << k;
  }
  EXPECT_TRUE(isAt(findByImage("Next_Button.png", 0), kNextPage));
  // The second page stays parked off the right edge until it is asked for.
  for (int k = 6; k <= 10; ++k) EXPECT_FLOAT_EQ(item(IceCream, k)->getPositionX(), 1500);
  EXPECT_TRUE(view().panel.categories()[0].opened);
}

TEST_F(MarshmallowDecorating, BusyWindowKeepsTheControlsFromASecondPressForOneSecond) {
  open(IceCream);
  // Still inside the second that began with the ice cream press, so the sparkle press has to be
  // ignored.
  advance(0.9);
  open(Sparkle);
  // Long enough for a page to slide in completely; had the early press been queued or accepted,
  // the sparkle item would have left x 1500 by now.
  advance(kPageIn);
  EXPECT_FLOAT_EQ(item(Sparkle, 1)->getPositionX(), 1500) << "the press within the second";
  EXPECT_TRUE(isAt(item(IceCream, 1), kCategories[IceCream].slots[0]));
  // The same press now works, which shows that the window has ended, and it clears the other
  // category away.
  open(Sparkle);
  advance(kPageIn);
  EXPECT_TRUE(isAt(item(Sparkle, 1), kCategories[Sparkle].slots[0]));
  EXPECT_FLOAT_EQ(item(IceCream, 1)->getPositionX(), 1500);
}

TEST_F(MarshmallowDecorating, HomeAndNextStillAnswerWithinTheBusyWindow) {
  open(IceCream);
  // At 0.3 s the category buttons are still busy, yet the Home press is answered at once with its
  // own sound.
  advance(0.3);
  audio().clearLog();
  press(kHome);
  EXPECT_EQ(game::open_check, 1);
  EXPECT_EQ(plays("142.mp3"), 1);
}

// Paging or clearing while the items still slide in: the busy window ends
// at 1 s, the slide-in at 1.8 s.
TEST_F(MarshmallowDecorating, PageTurnedWhileItemsStillSlideInLeavesNoneBehind) {
  open(IceCream);
  // At 1.05 s item 1 has arrived but items 2 to 5 are still moving, the last until 1.8 s. Turning
  // the page must stop those slides, or the items would end up on top of the second page.
  advance(kAfterBusy);
  press(kNextPage);
  // Outlasts both the old slides and those of the new page, so a leftover would have reached its
  // slot and be seen.
  advance(2.5);
  for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(item(IceCream, k)->getPositionX(), 1500) << k;
  for (int k = 6; k <= 10; ++k)
    EXPECT_TRUE(isAt(item(IceCream, k), kCategories[IceCream].slots[k - 1])) << k;
  EXPECT_TRUE(isAt(findByImage("Back_Button.png", 0), kBack));
  EXPECT_FLOAT_EQ(findByImage("Next_Button.png", 0)->getPositionX(), 1500);

  // The same trap the other way: back to page one, then another category is opened while items 2
  // to 5 are sliding in again. Both pages and the back arrow must be gone afterwards.
  press(kBack);
  advance(kAfterBusy);
  open(Plate);
  advance(2.5);
  for (int k = 1; k <= 10; ++k) EXPECT_FLOAT_EQ(item(IceCream, k)->getPositionX(), 1500) << k;
  EXPECT_FLOAT_EQ(findByImage("Back_Button.png", 0)->getPositionX(), 1500);
  EXPECT_TRUE(isAt(item(Plate, 5), kCategories[Plate].slots[4]));
}

TEST_F(MarshmallowDecorating, TouchingTheOpenCategoryAgainBringsPageOneBack) {
  open(Sparkle);
  advance(kAfterBusy);
  press(kNextPage);
  advance(kPageIn);
  // Pressed with page two in view: the category starts again at its first page instead of keeping
  // the page it was on.
  open(Sparkle);
  advance(2.5);
  for (int k = 1; k <= 5; ++k)
    EXPECT_TRUE(isAt(item(Sparkle, k), kCategories[Sparkle].slots[k - 1])) << k;
  for (int k = 6; k <= 10; ++k) EXPECT_FLOAT_EQ(item(Sparkle, k)->getPositionX(), 1500) << k;
}

TEST_F(MarshmallowDecorating, ItemAndTheOneFivePlacesOnShareASlotTrail) {
  open(Chocolate);
  advance(kPageIn);
  // Slots repeat every five items, so items 2 and 7 both use trail 2.
  for (int k : {2, 7}) {
    if (k == 7) {
      press(kNextPage);
      advance(kPageIn);
    }
    choose(Chocolate, k);
    // The trail is switched on by the choice and seen after one frame, with the other four still
    // hidden.
    frames(1);
    EXPECT_TRUE(trail(2)->isVisible()) << "item " << k;
    for (int other : {1, 3, 4, 5}) EXPECT_FALSE(trail(other)->isVisible());
    // Makes one full second since the choice, when the trail reaches the category's target on the
    // treat. The wider slack of 0.5 allows for a flight that is a frame short of its end.
    advance(1.0 - kFrame);
    EXPECT_TRUE(isAt(trail(2), kCategories[Chocolate].trailTarget, 0.5f));
    // Shortly afterwards the trail is hidden and back at its resting place, ready for the next
    // choice in that slot; the second round of the loop depends on this.
    advance(0.2);
    EXPECT_FALSE(trail(2)->isVisible());
    EXPECT_TRUE(isAt(trail(2), kTrails[1]));
  }
}

TEST_F(MarshmallowDecorating, EveryItemPlaysTheClickAndTheOddOnesTheirPraise) {
  for (Cat c : {IceCream, Sparkle, Chocolate, Plate}) {
    open(c);
    advance(kPageIn);
    for (int k = 1; k <= 10; ++k) {
      if (k == 6) {
        press(kNextPage);
        advance(kPageIn);
      }
      SCOPED_TRACE(testing::Message() << kCategories[c].name << " item " << k);
      // Cleared before the choice and read before time moves on, so the list holds what the press
      // itself plays, in order: the click and then any praise. fix_success.mp3 comes later and is
      // counted after the wait.
      audio().clearLog();
      choose(c, k);
      std::vector<std::string> heard;
      for (const auto& call : audio().log())
        if (call.op == "playEffect") heard.push_back(call.file);
      std::vector<std::string> expected{"button_touch.mp3"};
      // An entry of nullptr adds nothing, so for even items the click alone must be heard.
      if (const char* praise = kCategories[c].praise[k - 1]) expected.push_back(praise);
      EXPECT_EQ(heard, expected);
      // Serves twice: the new style appears after 1 s, and the controls answer the next press
      // again.
      advance(kAfterBusy);
      EXPECT_TRUE(style(c, k)->isVisible());
      EXPECT_EQ(visibleStyles(c), 1);
      EXPECT_EQ(plays("fix_success.mp3"), 1);
    }
  }
}

TEST_F(MarshmallowDecorating, PlateStyleTwoIsOnWhenDecoratingBeginsAndChoicesReplaceIt) {
  // Plate style 2 is on without any choice having been made; the other three categories begin with
  // none.
  EXPECT_TRUE(style(Plate, 2)->isVisible());
  EXPECT_EQ(visibleStyles(Plate), 1);
  for (Cat c : {IceCream, Sparkle, Chocolate}) EXPECT_EQ(visibleStyles(c), 0);

  open(Plate);
  advance(kPageIn);
  choose(Plate, 4);
  // The old style must stay until the new one replaces it. The checks at 0.9 s and 1.05 s lie on
  // either side of the change.
  advance(0.9);
  EXPECT_TRUE(style(Plate, 2)->isVisible()) << "the new style comes after 1 s";
  advance(0.15);
  EXPECT_TRUE(style(Plate, 4)->isVisible());
  EXPECT_EQ(visibleStyles(Plate), 1);
  // The same item again plays it all and leaves it shown.
  choose(Plate, 4);
  // Guards against choosing a shown style hiding it, as a switch that toggles would do.
  advance(kAfterBusy);
  EXPECT_TRUE(style(Plate, 4)->isVisible());
  EXPECT_EQ(visibleStyles(Plate), 1);
}

TEST_F(MarshmallowDecorating, BurstShowsOverTheTreatForTheSecondAfterTheChoice) {
  open(Sparkle);
  advance(kPageIn);
  choose(Sparkle, 1);
  eng::Node* burst = findByImage("Sparkle_Particle.plist");
  // The burst lasts from 1 s to 2 s after the choice: hidden at 0.95 s, shown at 1.05 s, hidden
  // again at 2.05 s.
  advance(0.95);
  EXPECT_FALSE(burst->isVisible());
  advance(0.1);
  EXPECT_TRUE(burst->isVisible());
  advance(1.0);
  EXPECT_FALSE(burst->isVisible());
}

TEST_F(MarshmallowDecorating, BadgesStayHiddenAndTravelWithTheirItemsWhateverTheVideos) {
  // Set before the category is opened, so the rest of the test runs with this flag on and shows
  // that it neither reveals a badge nor locks an item.
  game::LockManage = 1;
  open(IceCream);
  advance(kPageIn);
  const auto badges = allByImage("Video_Button.png");
  // Five badges for each of the four categories. The fatal check protects the fixed indices used
  // below.
  ASSERT_EQ(badges.size(), 20u);
  for (const eng::Node* badge : badges) EXPECT_FALSE(badge->isVisible());
  // The ice-cream badges are the last five: over items 2, 4, 6, 8, 10.
  EXPECT_EQ(at(badges[15]), at(item(IceCream, 2)));
  EXPECT_EQ(at(badges[16]), at(item(IceCream, 4)));
  // Item 4 carries one of the badges, so choosing it shows that a badge does not stand in the way.
  choose(IceCream, 4);
  advance(kAfterBusy);
  EXPECT_TRUE(style(IceCream, 4)->isVisible()) << "no item is locked";
}

TEST_F(MarshmallowDecorating, NextButtonLeadsOnOnceWithLevelCountFive) {
  audio().clearLog();
  eng::Node* next = nextButton();  // the fade makes the interlude the running scene
  // From here on the running scene is no longer the treat, so the checks use the node kept above.
  press(kNextShown);
  EXPECT_EQ(game::level_count, 5);
  EXPECT_FALSE(next->isVisible());
  ASSERT_GE(audio().log().size(), 2u);
  EXPECT_EQ(audio().log()[0].op, "stopAllEffects");
  EXPECT_EQ(audio().log()[1].file, "button_touch123.mp3");
  // The second press falls into the fade and must not play the click or lead on again.
  press(kNextShown);
  EXPECT_EQ(plays("button_touch123.mp3"), 1);
  advance(0.85);
  EXPECT_EQ(runningClassName(), "LoadingScreen_Velmor");
}

TEST_F(MarshmallowDecorating, NextButtonLeadsOnAfterDecoratingToo) {
  open(IceCream);
  advance(kPageIn);
  choose(IceCream, 3);
  // Half a second after a choice the busy window is still open; the next button has to answer
  // regardless.
  advance(0.5);
  press(kNextShown);
  advance(0.85);
  EXPECT_EQ(game::level_count, 5);
  EXPECT_EQ(runningClassName(), "LoadingScreen_Velmor");
}

// --- the Home button and the back key, in every phase -------------------------------

class MarshmallowWaysOut : public MarshmallowTreat, public testing::WithParamInterface<int> {
 protected:
  // Looks through the view's direct children by type, so a second popup laid over the first would
  // be counted too.
  std::vector<game::ExitPopup*> popups() {
    std::vector<game::ExitPopup*> found;
    for (const auto& child : view().getChildren())
      if (auto* popup = dynamic_cast<game::ExitPopup*>(child.get())) found.push_back(popup);
    return found;
  }
};

TEST_P(MarshmallowWaysOut, HomeButtonAndBackKeyOpenOnePopup) {
  playTo(GetParam());
  tap(kHome.x, kHome.y);
  ASSERT_EQ(popups().size(), 1u);
  // The Home button puts the popup at 1000 in both the local and the global order, while the back
  // key uses a local order of 100. The next test checks that other way in.
  EXPECT_EQ(popups()[0]->getLocalZOrder(), 1000);
  EXPECT_FLOAT_EQ(popups()[0]->getGlobalZOrder(), 1000);
  EXPECT_TRUE(director().isPaused());
  // With the popup open, neither the back key nor another tap on Home may add a second one.
  keyRelease();
  tap(kHome.x, kHome.y);
  EXPECT_EQ(popups().size(), 1u) << "one popup at a time";
}

TEST_P(MarshmallowWaysOut, BackKeyOpensThePopupAtZOrder100) {
  playTo(GetParam());
  keyRelease();
  ASSERT_EQ(popups().size(), 1u);
  EXPECT_EQ(popups()[0]->getLocalZOrder(), 100);
  EXPECT_TRUE(director().isPaused());
}

// One step from each phase: 0 before anything is dragged, 6 once the roasting is over and the
// chocolate waits, 13 in the decorating.
INSTANTIATE_TEST_SUITE_P(EveryPhase, MarshmallowWaysOut, testing::Values(0, 6, 13),
                         [](const auto& info) { return "Step" + std::to_string(info.param); });

}  // namespace
}  // namespace test
