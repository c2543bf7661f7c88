// The leaf phase: only the pulsing leaf can be taken, none for 1 s after a
// leaf is binned, a leaf let go outside the bin glides back with "woosh.mp3"
// and pulses again after 1 s, and the sixth leaf hands over to the towel.
#include <gtest/gtest.h>

#include "tests/activities/hair/hair_styling_fixture.h"

namespace test {
namespace {

// Leaves are numbered from 1 as in their image names, while the array starts at 0, so n must lie
// between 1 and 6.
Vec2 place(int n) {
  return game::HairStyling::kLeafPlaces[n - 1];
}

TEST_F(HairStyling, OnlyThePulsingLeafCanBeTaken) {
  // L6 becomes takeable with its pulse after 1 s, so the wait goes just past that. Without it the
  // refusals below would prove nothing about the pulse.
  advance(1.1);
  for (int n = 1; n <= 5; ++n) {
    down(place(n).x, place(n).y);
    move(kBin.x, kBin.y);
    up(kBin.x, kBin.y);
    // 0 is leaf order 0 in its waiting state. A wrong leaf that was taken or binned would have
    // changed the state to 1 or 2.
    EXPECT_EQ(leafStep(), 0) << "L" << n;
  }
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 0);
  down(place(6).x, place(6).y);
  EXPECT_EQ(leafStep(), 1);
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 1);
  EXPECT_EQ(leaf(6)->getNumberOfRunningActions(), 1) << "the pulse stops, the shake runs";
}

TEST_F(HairStyling, TheHeldLeafFollowsTheFingerIntoTheBin) {
  advance(1.1);
  down(place(6).x, place(6).y);
  frames(1);
  move(600, 300);
  // An exact comparison: the leaf's position is the finger's own, with no offset kept from where
  // it was grabbed.
  EXPECT_EQ(leaf(6)->getPosition(), (Vec2{600, 300}));
  move(kBin.x, kBin.y);
  // The leaf is binned by the move that reaches the bin, while the finger is still down. The
  // release that follows must therefore find nothing to send back.
  EXPECT_EQ(leafStep(), 2);
  EXPECT_EQ(plays("12037.mp3"), 1);
  EXPECT_EQ(plays("amezing123.mp3"), 1);
  up(kBin.x, kBin.y);
  EXPECT_EQ(plays("woosh.mp3"), 0) << "a binned leaf does not glide back";
  advance(1.3);
  EXPECT_FALSE(leaf(6)->isVisible());
  EXPECT_EQ(allByImage("Gen_Par.plist").size(), 1u) << "the bin's burst after 1 s";
}

TEST_F(HairStyling, AnotherFingerDoesNotMoveTheHeldLeaf) {
  advance(1.1);
  // The last argument is the finger's id. Finger 0 holds the leaf, and finger 1 then goes through
  // a whole press, move and release over the bin without effect.
  down(place(6).x, place(6).y, 0);
  down(300, 300, 1);
  move(kBin.x, kBin.y, 1);
  EXPECT_EQ(leafStep(), 1) << "still held";
  up(kBin.x, kBin.y, 1);
  EXPECT_EQ(leafStep(), 1) << "and not let go";
  move(kBin.x, kBin.y, 0);
  EXPECT_EQ(leafStep(), 2);
}

TEST_F(HairStyling, NoLeafCanBeTakenForOneSecondAfterOneIsBinned) {
  advance(1.1);
  down(place(6).x, place(6).y);
  move(kBin.x, kBin.y);
  up(kBin.x, kBin.y);
  ASSERT_EQ(leafStep(), 2);
  // 0.95 s is just inside the pause, and the further 0.1 s below ends it at 1.05 s. Widening
  // either step would blur the 1 s limit.
  advance(0.95);
  down(place(1).x, place(1).y);
  up(place(1).x, place(1).y);
  EXPECT_EQ(leafStep(), 2);
  EXPECT_EQ(leaf(1)->getNumberOfRunningActions(), 0) << "L1 does not pulse yet";
  advance(0.1);
  // 5 * 1 + 0: the second leaf in the order, L1, now waits to be taken.
  EXPECT_EQ(leafStep(), 5);
  EXPECT_EQ(leaf(1)->getNumberOfRunningActions(), 1) << "L1 pulses";
  down(place(1).x, place(1).y);
  EXPECT_EQ(leafStep(), 6);
}

TEST_F(HairStyling, ALeafLetGoOutsideTheBinGlidesBackAndPulsesAgain) {
  advance(1.1);
  down(place(6).x, place(6).y);
  frames(1);
  move(500, 200);
  up(500, 200);
  EXPECT_EQ(leafStep(), 0);
  EXPECT_EQ(plays("woosh.mp3"), 1);
  advance(0.9);
  // The single action here is the glide, and after 1.1 s it is the pulse. The count is 1 both
  // times, so the position checks are what tell the two apart.
  EXPECT_EQ(leaf(6)->getNumberOfRunningActions(), 1) << "gliding, not yet pulsing";
  EXPECT_FALSE(hintHand()->isVisible());
  advance(0.2);
  EXPECT_NEAR(leaf(6)->getPositionX(), place(6).x, 0.01f);
  EXPECT_NEAR(leaf(6)->getPositionY(), place(6).y, 0.01f);
  EXPECT_EQ(leaf(6)->getNumberOfRunningActions(), 1) << "pulsing again";
  advance(3);
  EXPECT_FALSE(hintHand()->isVisible()) << "the hint hand stays hidden until a leaf is binned";
}

TEST_F(HairStyling, ALeafTakenAgainBeforeItsPulseDoesNotPulseInTheHand) {
  advance(1.1);
  down(place(6).x, place(6).y);
  frames(1);
  move(500, 200);
  up(500, 200);
  advance(1.2);  // home
  down(place(6).x, place(6).y);
  frames(1);
  move(520, 220);
  up(520, 220);
  advance(0.5);
  down(place(6).x, place(6).y);  // before the renewed pulse
  // This reaches 1.5 s after the second release, beyond the 1 s at which that release would have
  // renewed the pulse. The shake that comes with taking a leaf has also run out, so the count can
  // be 0.
  advance(1);
  move(600, 250);
  EXPECT_EQ(leaf(6)->getNumberOfRunningActions(), 0) << "no pulse while held";
}

TEST_F(HairStyling, LeavesInTheirOrderEndThePhaseAndTheTowelArrivesThreeSecondsLater) {
  advance(1.1);
  // The first five of kLeafOrder, which are L6, L1, L2, L3 and L5. L4 is left for the step that
  // ends the phase.
  for (int k = 0; k < 5; ++k) binLeaf(k);
  EXPECT_EQ(leafStep(), 25);
  const Vec2 l4 = place(4);
  // Dragged directly because binLeaf() would also wait 1.1 s, and the end of the phase has to be
  // timed from the drag itself.
  drag(l4.x, l4.y, kBin.x, kBin.y, 12);
  const double ended = now();
  EXPECT_EQ(leafStep(), 27);
  EXPECT_EQ(plays("fix_success.mp3"), 1);
  EXPECT_EQ(plays("well_done123.mp3"), 1);

  advanceTo(ended + 2.9);
  EXPECT_FALSE(onScreen(towel()));
  EXPECT_EQ(plays("Pachhu_gayu.mp3"), 1) << "the bin leaves at 2 s";
  down(kToolRest.x, kToolRest.y);
  up(kToolRest.x, kToolRest.y);
  EXPECT_EQ(toolStep(), 0);
  advanceTo(ended + 3.5);
  EXPECT_TRUE(onScreen(towel())) << "sliding in";
  // Pressed where the towel is at this moment, so the refusal comes from the slide and not from
  // missing the towel.
  down(towel()->getPosition().x, towel()->getPosition().y);
  up(towel()->getPosition().x, towel()->getPosition().y);
  EXPECT_EQ(toolStep(), 0) << "not until it has arrived";
  advanceTo(ended + 4.1);
  EXPECT_NEAR(towel()->getPositionX(), kToolRest.x, 0.01f);
  EXPECT_NEAR(barFrame(1)->getPositionX(), 59, 0.01f);
  EXPECT_FALSE(onScreen(findByImage("Dust_Bin_Back_111.png")));
  EXPECT_FALSE(onScreen(binZone()));
  EXPECT_EQ(allByImage("Gen_Par.plist").size(), 6u) << "one burst per leaf";
  down(kToolRest.x, kToolRest.y);
  EXPECT_EQ(toolStep(), 1);
}

TEST_F(HairStyling, TheHintHandShowsTheTowelSevenTimesAfterTheLeaves) {
  clearLeaves();  // ends 4.1 s after the last leaf
  int shows = 0;
  // Starting from the current state keeps a pass already under way from being counted, so only
  // hidden to shown changes add to the count: six of the seven.
  bool was = hintHand()->isVisible();
  for (int i = 0; i < 60 * 15; ++i) {
    frames(1);
    if (hintHand()->isVisible() && !was) ++shows;
    was = hintHand()->isVisible();
  }
  EXPECT_EQ(shows, 6) << "seven passes from 3 s; the first one began before this count";
  EXPECT_NEAR(hintHand()->getPositionX(), 879.40f, 0.01f);
}

}  // namespace
}  // namespace test
