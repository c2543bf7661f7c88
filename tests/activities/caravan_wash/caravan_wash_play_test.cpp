// The caravan wash play: which tool can be taken when, soaping counted per
// move event, the shower and both towels each ended by the event past 95 %,
// the water drops, the loop sounds, letting go, and the hand-over from one
// tool to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <string>

#include "activities/common/praise_sound.h"
#include "tests/activities/caravan_wash/caravan_wash_fixture.h"

namespace test {
namespace {

// Plays the wash through the fixture's touch moves and reads the result back from three places:
// the scene's own state, the nodes found by image, and the audio log. A tool goes from Waiting to
// Held to Finished, or back to Waiting when let go early, and the end of one phase starts the
// timed hand-over that brings the next tool. Tests of a later tool therefore play the earlier
// phases first. The log is cleared just before a stretch whose sounds are checked, so that older
// entries do not count.
constexpr int kSoap = game::CaravanWash::Soap;
using ToolState = game::CaravanWash::ToolState;
// Covers a tool off-screen, one still sliding in and one just let go, so this state alone does not
// say that the tool can be taken.
constexpr ToolState kWaiting = ToolState::Waiting;
constexpr ToolState kHeld = ToolState::Held;
constexpr ToolState kFinished = ToolState::Finished;

// The first tap comes before any time has passed, the others after 1.1 s, when the soap has slid
// in. The towel is checked only through the touch that takes the soap, because their homes are
// about 5 points apart and a separate tap there would pick up the soap.
TEST_F(CaravanWash, OnlyTheSoapCanBeTakenAtFirstAndOnlyOnceItHasArrived) {
  tap(kToolHome[kSoap].x, kToolHome[kSoap].y);
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 0) << "the soap is still sliding in";
  advance(1.1);
  // The towel's home is the soap's; the shower and the second towel's are free.
  for (int i : {1, 3}) {
    tap(kToolHome[i].x, kToolHome[i].y);
    EXPECT_EQ(view().toolState[i], kWaiting) << "tool " << i << " waits off-screen";
  }
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 0);
  down(kToolHome[kSoap].x, kToolHome[kSoap].y);
  EXPECT_EQ(view().toolState[2], kWaiting) << "the towel waits off-screen";
  EXPECT_EQ(view().toolState[kSoap], kHeld);
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 1);
  EXPECT_FALSE(hintHand(1)->isVisible()) << "the pick-up puts the hint hand away";
}

// Counts passes by watching the hand turn from hidden to visible over 360 frames, six seconds at
// 60 frames a second.
TEST_F(CaravanWash, OpeningHintHandShowsTheSoapGoingToTheCaravanThreeTimes) {
  advance(1.02);
  EXPECT_TRUE(hintHand(1)->isVisible());
  advance(0.5);
  EXPECT_GT(hintHand(1)->getPositionX(), 189.53f) << "on its way to the caravan";
  int shows = 0;
  // The hand is already showing its first pass here, so starting from true leaves that pass
  // uncounted and the loop finds only the other two.
  bool was = true;
  for (int f = 0; f < 6 * 60; ++f) {
    frames(1);
    const bool now = hintHand(1)->isVisible();
    if (now && !was) ++shows;
    was = now;
  }
  EXPECT_EQ(shows, 2) << "three passes in all";
  EXPECT_FALSE(hintHand(1)->isVisible());
  EXPECT_NEAR(hintHand(1)->getPositionX(), 189.53f, 0.01f);
}

// An event over a spot takes 4 off its opacity and adds 0.2 % to the bar. After 61 events the
// opacity is 255 - 244 = 11 and the bar stands at 61 * 0.2 = 12.2 %. The 62nd event removes the
// spot instead of fading it, which is why the bar does not move.
TEST_F(CaravanWash, ASpotIsClearedOnTheSixtySecondEventOverIt) {
  advance(1.1);
  // D1 stands alone above the roof.
  scrub(0, kEventsPerSpot - 1);
  EXPECT_EQ(dirt(0)->getOpacity(), 255 - 4 * 61);
  EXPECT_NEAR(fill(kSoap)->getPercentage(), 12.2f, 1e-3f);
  EXPECT_EQ(view().soapCount, 0);
  move(soapAt(0).x, soapAt(0).y);
  EXPECT_EQ(view().soapCount, 1);
  EXPECT_EQ(dirt(0)->getPosition(), eng::Vec2(2000, 2000));
  EXPECT_NEAR(fill(kSoap)->getPercentage(), 12.2f, 1e-3f) << "the clearing event adds nothing";
  move(soapAt(0).x, soapAt(0).y);
  EXPECT_EQ(view().soapCount, 1) << "a cleared spot is out of reach";
}

// Seven spots at 12.2 % give 85.4 %, so the soap ends on the count of cleared spots and the bar
// then jumps to 100. The other spots lie close together and may fade at the same time, so they are
// rubbed until they have moved away, not for a fixed number of events.
TEST_F(CaravanWash, TheSeventhSpotEndsTheSoapAt85Point4ThenTheBarShowsFull) {
  advance(1.1);
  down(kToolHome[kSoap].x, kToolHome[kSoap].y);
  frames(20);  // the soap is half way through its squash
  // D1 stands alone above the roof, so it is cleared last.
  for (int k = 1; k < 7; ++k)
    playUntil([&] { return dirt(k)->getPositionX() >= 1000; },
              [&] { move(soapAt(k).x, soapAt(k).y); }, "dirt spot cleared");
  // Opacity runs 255, 251 and so on down to 15 after 60 events and 11 after 61, so below 14 means
  // that the next event clears the spot.
  playUntil([&] { return dirt(0)->getOpacity() < 14; }, [&] { move(soapAt(0).x, soapAt(0).y); },
            "D1 faded");
  EXPECT_EQ(view().soapCount, 6);
  EXPECT_NEAR(fill(kSoap)->getPercentage(), 85.4f, 1e-3f);
  // Cleared right before the last move, so that entries 0 and 1 below are the first two sounds of
  // the ending.
  audio().clearLog();
  const double end = now();
  move(soapAt(0).x, soapAt(0).y);

  EXPECT_EQ(view().soapCount, 7);
  EXPECT_EQ(view().toolState[kSoap], kFinished);
  EXPECT_EQ(fill(kSoap)->getPercentage(), 100);
  ASSERT_GE(audio().log().size(), 2u);
  EXPECT_EQ(audio().log()[0].op, "stopAllEffects");
  EXPECT_EQ(audio().log()[1].file, "fix_success.mp3");
  EXPECT_EQ(dirt(0)->getOpacity(), 0);
  EXPECT_EQ(dirt(0)->getPosition(), eng::Vec2(20000, 20000));
  EXPECT_EQ(zone(kSoap)->getPosition(), eng::Vec2(20000, 20000));
  EXPECT_FALSE(foam()->isVisible());
  EXPECT_EQ(foam()->getPosition(), eng::Vec2(20000, 20000));

  up(soapAt(0).x, soapAt(0).y);
  EXPECT_EQ(plays("woosh.mp3"), 0) << "a finished tool is not let go";
  // Times are counted from the ending event. By 1.05 s the one-second return has finished and the
  // bar has been emptied for good.
  advanceTo(end + 1.05);
  EXPECT_EQ(fill(kSoap)->getPercentage(), 0);
  EXPECT_NEAR(tool(kSoap)->getPositionX(), kToolHome[kSoap].x, 0.01f) << "back at home";
  EXPECT_FLOAT_EQ(tool(kSoap)->getScaleX(), 1) << "its squash has ended as it began";
  EXPECT_FLOAT_EQ(tool(kSoap)->getScaleY(), 1);
  EXPECT_EQ(allByImage("Gen_Par.plist").size(), 1u);
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 0);
  tap(kToolHome[kSoap].x, kToolHome[kSoap].y);
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 0) << "a finished tool cannot be taken again";
}

// Walks the hand-over in order: praise at 1 s, the bar frame leaving at about 2 s, the next tool's
// sound at 3 s, the shower at home by 4.05 s and its hint hand by 4.1 s. The 0.02 s tolerance
// leaves room for one frame of 1/60 s. A change to these delays also affects kHandOverTime in the
// fixture.
TEST_F(CaravanWash, HandOverFromTheSoapBringsTheShowerAndItsHintHand) {
  advance(1.1);
  soapUntilDone();
  const double end = now();
  audio().clearLog();
  advanceTo(end + 2.1);
  EXPECT_NEAR(firstSoundTime("playEffect", "Pachhu_gayu.mp3") - end, 2, 0.02);
  EXPECT_NEAR(frame(0)->getPositionX(), -200, 0.01f);
  advanceTo(end + 3.05);
  EXPECT_NEAR(tool(kSoap)->getPositionX(), -200, 0.01f);
  EXPECT_NEAR(firstSoundTime("playEffect", "tool_aayu.mp3") - end, 3, 0.02);
  tap(kToolHome[1].x, kToolHome[1].y);
  EXPECT_EQ(view().toolState[1], kWaiting) << "the shower is still sliding in";
  advanceTo(end + 4.05);
  EXPECT_NEAR(tool(1)->getPositionX(), kToolHome[1].x, 0.01f);
  EXPECT_NEAR(frame(1)->getPositionX(), 59, 0.01f);
  advanceTo(end + 4.1);
  EXPECT_TRUE(hintHand(2)->isVisible());
  // Which praise is played is left open, so the plays of all of them are added up and must come to
  // one.
  int praises = 0;
  for (const char* praise : game::kPraiseSounds) {
    for (double t : soundTimes(praise)) {
      EXPECT_NEAR(t - end, 1, 0.02);
      ++praises;
    }
  }
  EXPECT_EQ(praises, 1) << "praise a second after the end";
}

// The shower, the towel and the second towel: 191 events over the body add
// 0.5 % each and change the drops; the 192nd ends the phase.
struct WipeCase {
  int tool;
  // Opacity of the drops after 191 events, which the ending event leaves alone. The shower raises
  // it by 1 per event, from 0 to 191; the towel takes the same 191 off again, and the second towel
  // finds it at 0 already.
  int dropsAfter;
};

class CaravanWashWipe : public CaravanWash, public ::testing::WithParamInterface<WipeCase> {};

// The limit must be passed, not just reached: 190 events give exactly 95 %, the 191st still counts
// and gives 95.5 %, and the 192nd finds the bar above 95 and finishes the tool.
TEST_P(CaravanWashWipe, EndsOnTheEventPast95PercentWithTheDropsWhereTheyBelong) {
  const WipeCase c = GetParam();
  washUpTo(c.tool - 1);
  holdAndMove(c.tool, kOverBody[c.tool], kEventsPerWipe - 1);
  EXPECT_EQ(view().toolState[c.tool], kHeld);
  EXPECT_FLOAT_EQ(fill(c.tool)->getPercentage(), 95.5f);
  for (eng::Node* drop : drops()) ASSERT_EQ(drop->getOpacity(), c.dropsAfter);
  move(kOverBody[c.tool].x, kOverBody[c.tool].y);
  EXPECT_EQ(view().toolState[c.tool], kFinished);
  EXPECT_EQ(fill(c.tool)->getPercentage(), 100);
  for (eng::Node* drop : drops()) ASSERT_EQ(drop->getOpacity(), c.dropsAfter);
  EXPECT_EQ(zone(c.tool)->getPosition(), eng::Vec2(20000, 20000));
}

// Indexed by tool number, so the soap keeps its place in the table although no case uses it. The
// names hold only letters because gtest does not accept spaces in a parameter name.
std::string toolName(const ::testing::TestParamInfo<WipeCase>& info) {
  static const char* const kNames[] = {"Soap", "Shower", "Towel", "SecondTowel"};
  return kNames[info.param.tool];
}

INSTANTIATE_TEST_SUITE_P(Tools, CaravanWashWipe,
                         ::testing::Values(WipeCase{1, 191}, WipeCase{2, 0}, WipeCase{3, 0}),
                         toolName);

// The shower is held but its zone stays clear of the caravan, so 50 moves that would be worth 25 %
// leave both the bar and the drops at zero.
TEST_F(CaravanWash, MovesOffTheBodyCountNothing) {
  washUpTo(0);
  holdAndMove(1, kOffBody, 50);
  EXPECT_EQ(fill(1)->getPercentage(), 0);
  for (eng::Node* drop : drops()) ASSERT_EQ(drop->getOpacity(), 0);
}

// The loop is started and paused at pick-up, and the first contact resumes that same handle.
// Leaving the body does not pause it, so coming back needs no second resume. Letting go pauses the
// loop first and then plays the woosh, which makes them the last two entries.
TEST_F(CaravanWash, AHeldToolIsSilentUntilItsZoneFirstMeetsTheTargetThenPlaysUntilLetGo) {
  washUpTo(0);
  audio().clearLog();
  holdAndMove(1, kOffBody, 3);
  const auto& log = audio().log();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0].op, "playEffect");
  EXPECT_EQ(log[0].file, "Shower.mp3");
  EXPECT_TRUE(log[0].loop);
  EXPECT_EQ(log[1].op, "pauseEffect") << "paused at once";
  EXPECT_EQ(log[1].handle, view().toolSound[1]);
  // Reads the log afresh on each call, so the same lambda can be asked again after further moves.
  const auto resumes = [&] {
    int n = 0;
    for (const auto& call : audio().log()) n += call.op == "resumeEffect";
    return n;
  };
  EXPECT_EQ(resumes(), 0);
  move(kOverBody[1].x, kOverBody[1].y);
  EXPECT_EQ(resumes(), 1);
  move(kOffBody.x, kOffBody.y);
  move(kOverBody[1].x, kOverBody[1].y);
  EXPECT_EQ(resumes(), 1) << "it keeps playing, also off the body";
  up(kOffBody.x, kOffBody.y);
  EXPECT_EQ(audio().log().back().file, "woosh.mp3");
  EXPECT_EQ(audio().log()[audio().log().size() - 2].op, "pauseEffect");
}

// Ten events give 5 %, and the single one after the second pick-up makes it 5.5 %, so letting go
// loses no progress. The water follows the finger at an offset of (-299, -5): for a finger at
// (680, 390) it stands at (381, 385).
TEST_F(CaravanWash, ALetGoToolGlidesHomeAndCanBeTakenAgain) {
  washUpTo(0);
  audio().clearLog();
  holdAndMove(1, kOverBody[1], 10);
  EXPECT_EQ(waterA()->getPosition(), eng::Vec2(kOverBody[1].x - 299, kOverBody[1].y - 5));
  up(kOverBody[1].x, kOverBody[1].y);
  EXPECT_EQ(view().toolState[1], kWaiting);
  EXPECT_EQ(plays("woosh.mp3"), 1);
  advance(1.1);
  EXPECT_NEAR(tool(1)->getPositionX(), kToolHome[1].x, 0.01f);
  EXPECT_NEAR(tool(1)->getPositionY(), kToolHome[1].y, 0.01f);
  EXPECT_EQ(waterA()->getOpacity(), 0);
  EXPECT_NEAR(waterA()->getPositionX(), 591.87f, 0.01f);
  holdAndMove(1, kOverBody[1], 1);
  EXPECT_EQ(view().toolState[1], kHeld);
  EXPECT_FLOAT_EQ(fill(1)->getPercentage(), 5.5f) << "the bar keeps what it had";
}

// The touch lands half a second into the glide, at the point the soap has reached by then. If the
// glide went on after the pick-up, ten frames would carry the soap away from that point.
TEST_F(CaravanWash, TheSoapTakenBackDuringItsGlideHomeStaysUnderTheFinger) {
  advance(1.1);
  scrub(0, 5);
  up(soapAt(0).x, soapAt(0).y);
  advance(0.5);
  const eng::Vec2 p = tool(kSoap)->getPosition();
  down(p.x, p.y);
  frames(10);
  EXPECT_EQ(tool(kSoap)->getPosition(), p) << "its glide home stopped";
}

// The second key release arrives while the popup is open and must not add another one.
TEST_F(CaravanWash, TheBackKeyOpensOnePopupOverThePausedWash) {
  advance(1.1);
  keyRelease();
  keyRelease();
  EXPECT_TRUE(director().isPaused());
  EXPECT_EQ(allByImage("exit_popup_bg.png").size(), 1u);
}

// After every hand-over the hint hand on the next tool's side shows it going
// to the caravan: from that tool to its point on the caravan, three passes
// if the child waits, and then it rests hidden at the tool; the other hand
// stays hidden.
using eng::Vec2;

struct HintCase {
  const char* next;
  int phase;  // the phase that ends (0 soap, 1 shower, 2 first towel)
  int hand;   // 1 on the left, 2 on the right
  Vec2 home, target;
};

// Gtest finds this by argument-dependent lookup, so it has to stay in the namespace of HintCase.
// Failures then show the tool's name instead of the raw bytes of the struct.
void PrintTo(const HintCase& c, std::ostream* os) {
  *os << c.next;
}

class HintAfterHandOver : public CaravanWash, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintAfterHandOver, ThePointerOnTheNextToolsSideShowsItThreeTimes) {
  const HintCase& c = GetParam();
  // The phase played to its end, the finger lifted, and the time until just
  // before the hint hand is due (4 s after the end).
  if (c.phase == 0) {
    advance(1.1);
    soapUntilDone();
  } else {
    washUpTo(c.phase - 1);
    holdAndMove(c.phase, kOverBody[c.phase], kEventsPerWipe);
    up(kOverBody[c.phase].x, kOverBody[c.phase].y);
  }
  // Stops 0.1 s short of the hand's time, so the loop below sees it appear and can count the first
  // pass too.
  advance(3.9);
  eng::Node* hand = hintHand(c.hand);
  // Maps 1 to 2 and 2 to 1.
  eng::Node* other = hintHand(3 - c.hand);
  ASSERT_FALSE(hand->isVisible()) << "not before its time";
  bool was = false, otherShown = false;
  int shows = 0;
  float nearestTarget = 1e9f;
  std::vector<bool> passReached;
  // 1200 frames, or 20 s, leave time for three passes and for a fourth to show up if there were
  // one.
  for (int f = 0; f < 20 * 60; ++f) {
    frames(1);
    const bool now = hand->isVisible();
    otherShown = otherShown || other->isVisible();
    const Vec2 at = hand->getPosition();
    if (now && !was) {
      ++shows;
      EXPECT_LT(std::hypot(at.x - c.home.x, at.y - c.home.y), 40) << "a pass starts at the tool";
    }
    // Tracks the closest approach only while the hand is visible, so its hidden return to the tool
    // cannot count as reaching the caravan.
    if (now)
      nearestTarget = std::min(nearestTarget, std::hypot(at.x - c.target.x, at.y - c.target.y));
    // A pass is judged when the hand disappears, and the distance is then reset so that one good
    // pass cannot cover for the next.
    if (!now && was) {
      // The last frame it shows ends a step short of the point.
      passReached.push_back(nearestTarget < 15);
      nearestTarget = 1e9f;
    }
    was = now;
  }
  EXPECT_EQ(shows, 3) << "three passes if the child waits";
  // Comparing whole vectors checks the number of finished passes as well as the outcome of each.
  EXPECT_EQ(passReached, std::vector<bool>(3, true)) << "each pass reaches the caravan";
  EXPECT_FALSE(hand->isVisible());
  expectAt(hand, c.home);
  EXPECT_FALSE(otherShown) << "the other hand stays hidden";
}

INSTANTIATE_TEST_SUITE_P(
    EveryHandOver, HintAfterHandOver,
    ::testing::Values(HintCase{"shower", 0, 2, {881.39f, 110.45f}, {509.01f, 370.02f}},
                      HintCase{"first towel", 1, 1, {189.53f, 128.42f}, {518.99f, 403.97f}},
                      HintCase{"second towel", 2, 2, {881.39f, 110.45f}, {509.01f, 370.02f}}));

}  // namespace
}  // namespace test
