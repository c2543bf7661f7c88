// Laying the sticks on the fire place and ringing it with stones: one stick
// per touch, the laid sticks that take their place, the stones, and the
// hand-overs when the finger lifts with all five done.
#include <gtest/gtest.h>

#include "tests/activities/campfire/campfire_fixture.h"

namespace test {
namespace {

// Plays the scene up to the laying phase through the fixture's own gathering and raking helpers,
// then empties the audio log so that play counts start from the phase under test. The tests send
// touches, move the clock, and read back three things: the progress arrays, the nodes and the
// logged sounds. Order matters, because the laying opens 1.5 s after the raking and touches before
// that take no stick. The fixture for the stones builds on this one by laying all five sticks
// first.
class Laying : public CampFire {
 protected:
  void SetUp() override {
    CampFire::SetUp();
    gatherAll();
    rakeAll();
    advance(1.6);  // laying is open
    audio().clearLog();
  }
};

TEST_F(Laying, ATouchTakesOnlyTheFirstStickUnderTheFinger) {
  // S1 and S5 both lie under S1's pile spot.
  ASSERT_TRUE(stick(4)->getBoundingBox().containsPoint(kPileSpots[0]));
  down(kPileSpots[0].x, kPileSpots[0].y);
  EXPECT_EQ(view().progress().stickToFire,
            (std::array<Piece, 5>{Piece::Held, Piece::Waiting, Piece::Waiting, Piece::Waiting,
                                  Piece::Waiting}));
  EXPECT_EQ(plays("stick_pick_up.mp3"), 1);
  EXPECT_FALSE(hintHand(2)->isVisible());
  move(400, 400);
  EXPECT_EQ(stick(0)->getPosition(), eng::Vec2(400, 400));
  // The drag has moved stick 0 while stick 4, which was also under the finger, has to stay at its
  // own pile spot.
  EXPECT_TRUE(at(stick(4), kPileSpots[4]));
  // Let go off the fire place, it glides back to its pile spot.
  up(400, 400);
  EXPECT_EQ(view().progress().stickToFire[0], Piece::Waiting);
  EXPECT_EQ(plays("throw.mp3"), 1);
  // The glide home has to be over within 1.1 s; the state went back to Waiting on the lift, before
  // the stick arrived.
  advance(1.1);
  EXPECT_TRUE(at(stick(0), kPileSpots[0]));
}

// One row for each stick, by zero-based index, so LayCase{1, ...} is the one reported as S2.
struct LayCase {
  int stick;
  const char* praise;  // nullptr: none
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of LayCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const LayCase& c, std::ostream* os) {
  *os << "S" << c.stick + 1;
}

class LayEach : public Laying, public ::testing::WithParamInterface<LayCase> {};

TEST_P(LayEach, AStickOnTheSoilJumpsToItsSpotHidesAndItsLaidStickShows) {
  const int i = GetParam().stick;
  // The lower-numbered sticks go down first, so case 3 starts with sticks 0, 1 and 2 laid. For
  // case 0 the loop does nothing.
  for (int k = 0; k < i; ++k) layStick(k);
  // A laid stick sounds 1 s after it lands. Waiting 1.1 s before clearing the log keeps the
  // previous stick's sound from being counted as this one's.
  advance(1.1);  // their own sounds are out of the way
  audio().clearLog();
  down(kPileSpots[i].x, kPileSpots[i].y);
  ASSERT_EQ(view().progress().stickToFire[i], Piece::Held);
  // Reaching the soil places the stick during the move itself; the finger is still down for the
  // rest of this test.
  move(kSoilCentre.x, kSoilCentre.y);
  const double landed = now();
  EXPECT_EQ(view().progress().stickToFire[i], Piece::Placed);
  EXPECT_EQ(plays("open_the_popup.mp3"), 1);
  // Both praises are checked in each case: S2 expects one nice_01.mp3 and no great_job_02.mp3, and
  // S1 expects neither. The null test has to come first, since comparing a std::string with a null
  // pointer is undefined.
  for (const char* praise : {"nice_01.mp3", "great_job_02.mp3"})
    EXPECT_EQ(plays(praise), GetParam().praise && std::string(praise) == GetParam().praise ? 1 : 0);
  // The swap is bracketed: one frame before the full second the carried stick still shows, and two
  // frames after it the laid one has taken over. The margin allows for the clock moving in whole
  // frames.
  advanceTo(landed + 1 - kOneFrame);
  EXPECT_TRUE(stick(i)->isVisible());
  EXPECT_FALSE(laidStick(i)->isVisible());
  advanceTo(landed + 1 + 2 * kOneFrame);
  EXPECT_FALSE(stick(i)->isVisible());
  EXPECT_TRUE(laidStick(i)->isVisible());
  EXPECT_EQ(stick(i)->getLocalZOrder(), 0);
  ASSERT_EQ(plays("stick_put_for_fire1.mp3"), 1);
  EXPECT_NEAR(soundTimes("stick_put_for_fire1.mp3")[0] - landed, 1, kOneFrame);
}

INSTANTIATE_TEST_SUITE_P(Sticks, LayEach,
                         ::testing::Values(LayCase{0, nullptr}, LayCase{1, "nice_01.mp3"},
                                           LayCase{2, nullptr}, LayCase{3, "great_job_02.mp3"},
                                           LayCase{4, nullptr}),
                         [](const auto& info) {
                           // These suffixes become part of the test names, so they must be unique
                           // and may hold no spaces or punctuation.
                           return "S" + std::to_string(info.param.stick + 1);
                         });

TEST_F(Laying, ThePhaseEndsWhenTheFingerLiftsAndOpensTheStonesASecondLater) {
  for (int i = 0; i < 4; ++i) layStick(i);
  down(kPileSpots[4].x, kPileSpots[4].y);
  move(kSoilCentre.x, kSoilCentre.y);
  // Two seconds pass with the finger still down. All five sticks are Placed, yet the success sound
  // stays away, which shows that the lift ends the phase and not the fifth landing.
  advance(2);
  EXPECT_EQ(view().progress().stickToFire,
            (std::array<Piece, 5>{Piece::Placed, Piece::Placed, Piece::Placed, Piece::Placed,
                                  Piece::Placed}));
  EXPECT_EQ(plays("success_level_pop_up.mp3"), 0);
  up(kSoilCentre.x, kSoilCentre.y);
  const double ended = now();
  EXPECT_EQ(
      view().progress().stickToFire,
      (std::array<Piece, 5>{Piece::Done, Piece::Done, Piece::Done, Piece::Done, Piece::Done}));
  EXPECT_EQ(plays("success_level_pop_up.mp3"), 1);
  // One burst is left from the end of the raking and the second comes from this phase, so finished
  // bursts still count here.
  EXPECT_EQ(allByImage("clean1.plist").size(), 2u);

  advanceTo(ended + 1 - kOneFrame);
  EXPECT_FALSE(view().progress().stonesOpen);
  EXPECT_FALSE(hintHand(3)->isVisible());
  advanceTo(ended + 1 + 2 * kOneFrame);
  EXPECT_TRUE(view().progress().stonesOpen);
  EXPECT_TRUE(hintHand(3)->isVisible());
  ASSERT_EQ(plays("Arrange_Stones.mp3"), 1);
  EXPECT_NEAR(soundTimes("Arrange_Stones.mp3")[0] - ended, 1, kOneFrame);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(stone(i)->getNumberOfRunningActions(), 1) << "pulsing";
  // The stones hand makes three passes: 1 s out, hidden, 0.3 s back.
  advanceTo(ended + 2);
  EXPECT_TRUE(at(hintHand(3), {411.17f, 116.44f}));
  advanceTo(ended + 1 + 3 * 1.3 + 0.1);
  // A pass takes 1.3 s, so three passes from the opening at 1 s end 4.9 s after the lift; the
  // check comes at 5 s. The hand then rests, still visible, at the place it was built at.
  EXPECT_TRUE(hintHand(3)->isVisible());
  EXPECT_TRUE(at(hintHand(3), {188.53f, 214.28f}));
  EXPECT_EQ(hintHand(3)->getNumberOfRunningActions(), 0);
}

// Lays all five sticks and waits just past the second it takes for the stones to open. The log is
// cleared last, so the laying's sounds and the stones' voice stay out of the counts below.
class Stones : public Laying {
 protected:
  void SetUp() override {
    Laying::SetUp();
    for (int i = 0; i < 5; ++i) layStick(i);
    advance(1.1);  // the stones are open
    audio().clearLog();
  }
};

TEST_F(Stones, ATouchTakesEveryStoneUnderItAndAStoneLetGoGlidesHomeAndPulsesAgain) {
  // Puts a second stone on the first one's home so that a single touch covers both. Unlike the
  // sticks, both are taken, and the press and throw sounds below are counted once per stone.
  stone(1)->setPosition(kStoneHomes[0]);
  down(kStoneHomes[0].x, kStoneHomes[0].y);
  EXPECT_EQ(view().progress().stoneStep,
            (std::array<Piece, 5>{Piece::Held, Piece::Held, Piece::Waiting, Piece::Waiting,
                                  Piece::Waiting}));
  EXPECT_EQ(plays("button_press.mp3"), 2);
  EXPECT_EQ(stone(0)->getLocalZOrder(), 6);
  EXPECT_EQ(stone(0)->getNumberOfRunningActions(), 0);
  EXPECT_FALSE(hintHand(3)->isVisible());
  move(800, 600);
  up(800, 600);
  // The empty braces value-initialise all five entries, so this compares the whole array with
  // Piece's zero value.
  EXPECT_EQ(view().progress().stoneStep, (std::array<Piece, 5>{}));
  EXPECT_EQ(plays("throw.mp3"), 2);
  advance(1.1);
  EXPECT_TRUE(at(stone(0), kStoneHomes[0]));
  // Stone 1 was picked up at stone 0's home but goes back to its own, so the glide aims at a fixed
  // home and not at the place where the touch began.
  EXPECT_TRUE(at(stone(1), kStoneHomes[1]));
  EXPECT_EQ(stone(0)->getNumberOfRunningActions(), 1) << "pulsing again";
}

TEST_F(Stones, AStoneOnTheSoilJumpsToItsRingSpotWithItsSounds) {
  struct Praise {
    int stone;
    const char* file;
  };
  for (const Praise& p : {Praise{1, "there_you_go_01.mp3"}, Praise{4, "good_01.mp3"}}) {
    SCOPED_TRACE(p.file);
    // Clearing inside the loop gives each stone its own counts. It also makes the check after the
    // loop cover the second stone alone.
    audio().clearLog();
    down(kStoneHomes[p.stone].x, kStoneHomes[p.stone].y);
    move(kSoilCentre.x, kSoilCentre.y);
    const double landed = now();
    EXPECT_EQ(view().progress().stoneStep[p.stone], Piece::Placed);
    EXPECT_EQ(plays("open_the_popup.mp3"), 1);
    EXPECT_EQ(plays(p.file), 1);
    up(kSoilCentre.x, kSoilCentre.y);
    advanceTo(landed + 1 + 2 * kOneFrame);
    EXPECT_TRUE(at(stone(p.stone), kRingSpots[p.stone]));
    EXPECT_EQ(stone(p.stone)->getLocalZOrder(), 6);
    ASSERT_EQ(plays("stone_place.mp3"), 1);
    EXPECT_NEAR(soundTimes("stone_place.mp3")[0] - landed, 1, kOneFrame);
  }
  EXPECT_EQ(plays("there_you_go_01.mp3"), 0) << "R5 has only its own praise";
}

TEST_F(Stones, TheRingEndsOnTheLiftHidesThePilePatchAndBringsTheFireSticks) {
  for (int i = 0; i < 4; ++i) placeStone(i);
  down(kStoneHomes[4].x, kStoneHomes[4].y);
  move(kSoilCentre.x, kSoilCentre.y);
  // Longer than the second a stone needs to reach its ring spot, so the pile patch is still
  // showing because the finger is down and not because the stone is on its way.
  advance(1.5);
  EXPECT_TRUE(pilePatch()->isVisible());
  up(kSoilCentre.x, kSoilCentre.y);
  const double ended = now();
  EXPECT_EQ(
      view().progress().stoneStep,
      (std::array<Piece, 5>{Piece::Done, Piece::Done, Piece::Done, Piece::Done, Piece::Done}));
  EXPECT_FALSE(pilePatch()->isVisible());
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(laidStick(i)->isVisible());
  EXPECT_EQ(plays("success_level_pop_up.mp3"), 1);
  // The raking, the laying and now the ring have each left one burst.
  EXPECT_EQ(allByImage("clean1.plist").size(), 3u);

  advanceTo(ended + 1 + 2 * kOneFrame);
  ASSERT_EQ(plays("tool_aayu.mp3"), 1);
  EXPECT_NEAR(soundTimes("tool_aayu.mp3")[0] - ended, 1, kOneFrame);
  // The stick was built at x = -500, so at this moment it has hardly left its waiting place, if at
  // all; it has to be at rest by 2.5 s.
  EXPECT_LT(rubbingStick()->getPositionX(), -499);
  advanceTo(ended + 1.5 + 2 * kOneFrame);
  ASSERT_EQ(plays("Lightup_Fire.mp3"), 1);
  EXPECT_NEAR(soundTimes("Lightup_Fire.mp3")[0] - ended, 1.5, kOneFrame);
  EXPECT_TRUE(hintHand(4)->isVisible());
  advanceTo(ended + 2 + 2 * kOneFrame);
  EXPECT_TRUE(at(fixedFireStick(), {554.93f, 251.22f}));
  advanceTo(ended + 2.5 + 2 * kOneFrame);
  EXPECT_TRUE(at(rubbingStick(), kRubbingStickRest));
  // The rubbing hand: out 1 s, to and fro 0.5 s each, hidden, back in 0.2 s.
  advanceTo(ended + 1.5 + 3 * 2.2 + 0.1);
  // One pass takes 1 + 0.5 + 0.5 + 0.2 = 2.2 s, so three passes from 1.5 s end 8.1 s after the
  // lift, and the check comes at 8.2 s.
  EXPECT_TRUE(hintHand(4)->isVisible());
  EXPECT_TRUE(at(hintHand(4), {490.04f, 73.51f}));
  EXPECT_EQ(hintHand(4)->getNumberOfRunningActions(), 0);
}

}  // namespace
}  // namespace test
