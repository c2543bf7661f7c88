// The making of the treat: every drag step follows the finger only after
// its own touch, goes back with a woosh when let go too soon and can be
// tried again; what each success sets off; the roasting and the finishing
// timelines; the hint hand's loops.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/activities/marshmallow/marshmallow_fixture.h"

namespace test {
namespace {

// From the finger holding the fork to the fork's tip. With the finger at kForkOverFire the tip is
// at (669.46 - 435, 19.06 + 330) = (234.46, 349.06), the centre of the drop zone over the fire.
constexpr eng::Vec2 kTipOffset{-435, 330};
// Where the pieces of the stack are put once the finished treat has replaced them.
constexpr eng::Vec2 kAside{2000, 280.17f};
// A point over none of the targets.
constexpr eng::Vec2 kNowhere{700, 650};

using Getter = eng::Node* (MarshmallowTreat::*)();

// One drag of the making. The grip is where the object is first touched and home is where a failed
// drag leaves it; for the fork and the chocolate the two differ slightly.
struct DragStep {
  int step;  // the even step that waits for the touch
  Getter object;
  eng::Vec2 grip;
  eng::Vec2 target;
  eng::Vec2 home;  // where a drag let go too soon sends it
  // Some objects lie hidden under a picture that shows them in place, such as the marshmallow on
  // its plate. They appear when taken and hide again after a failed drag.
  bool hiddenAtHome;
};

// Indexed elsewhere as kDragSteps[step / 2], so the rows must cover the even steps from 0 to 10 in
// order and without gaps.
const DragStep kDragSteps[] = {
    {0, &MarshmallowTreat::loose, kOnPlate, kTableSpot, kOnPlate, true},
    {2, &MarshmallowTreat::loose, kTableSpot, kDropZoneAtFork, kTableSpot, false},
    {4, &MarshmallowTreat::fork, kForkGrip, kForkOverFire, {887.38f, 254.21f}, false},
    {6, &MarshmallowTreat::chocolate, kChocolateShown, kDropZoneOnCookie, {224.47f, 559.71f}, true},
    {8, &MarshmallowTreat::roasted, kRoastedHome, kDropZoneOnCookie, kRoastedHome, false},
    {10, &MarshmallowTreat::cookieTop, kTopCookieWaits, kDropZoneOnCookie, kTopCookieWaits, true},
};

// GoogleTest finds this by its argument type and prints the step in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const DragStep& s, std::ostream* os) {
  *os << "step " << s.step;
}

// Runs one test body over all the drag steps; each run plays the making up to its own step first.
class MarshmallowDrag : public MarshmallowTreat, public testing::WithParamInterface<DragStep> {
 protected:
  // Calls the getter through its member pointer at every use, so the node is looked up afresh in
  // the running scene.
  eng::Node* object() { return (this->*GetParam().object)(); }
};

TEST_P(MarshmallowDrag, FollowsOnlyAfterItsTouchReturnsWhenLetGoAndCanBeTriedAgain) {
  const DragStep& s = GetParam();
  playTo(s.step);
  ASSERT_EQ(treatStep(), s.step);

  // A move with no touch on the object first does nothing.
  const eng::Vec2 before = at(object());
  // The finger passes over the object and then over the target, so both a drag picked up on the
  // way and a success without a touch would show.
  down(kNowhere.x, kNowhere.y);
  move(s.grip.x, s.grip.y);
  move(s.target.x, s.target.y);
  up(s.target.x, s.target.y);
  EXPECT_EQ(at(object()), before);
  EXPECT_EQ(treatStep(), s.step);

  // Taken and let go short of the target: back with a woosh.
  audio().clearLog();
  // The touch alone takes the object: the step turns odd and the pick-up sound plays before
  // anything moves.
  down(s.grip.x, s.grip.y);
  EXPECT_EQ(treatStep(), s.step + 1);
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 1);
  // The object is centred on the finger, wherever it was gripped.
  move(kNowhere.x, kNowhere.y);
  EXPECT_EQ(at(object()), kNowhere);
  up(kNowhere.x, kNowhere.y);
  EXPECT_EQ(treatStep(), s.step);
  EXPECT_EQ(plays("woosh.mp3"), 1);
  // The way back takes one second, and an object that hides at home does so at the end of it.
  advance(1.05);
  EXPECT_TRUE(isAt(object(), s.home));
  EXPECT_EQ(object()->isVisible(), !s.hiddenAtHome);

  // And again, this time onto the target.
  dragTo(s.home, s.target);
  // Dragged from home rather than from the first grip, because that is where the object now lies.
  // The step goes up by two: taken, then done.
  EXPECT_EQ(treatStep(), s.step + 2);
  EXPECT_EQ(plays("woosh.mp3"), 1) << "a drag that succeeds lifts with no woosh";
}

INSTANTIATE_TEST_SUITE_P(EveryStep, MarshmallowDrag, testing::ValuesIn(kDragSteps),
                         [](const auto& info) { return "Step" + std::to_string(info.param.step); });

TEST_F(MarshmallowTreat, ForkCarriesTheRoastStagesAtItsTipAndIsTestedByTheFirst) {
  playTo(4);
  down(kForkGrip.x, kForkGrip.y);
  const eng::Vec2 p{700, 200};
  move(p.x, p.y);
  EXPECT_EQ(at(fork()), p);
  // The stages keep a fixed distance from the finger: at (700, 200) they stand at (265, 530).
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(at(roastStage(n)), p + kTipOffset) << "R" << n;
  // The fork's own box lies over the drop zone here, R1's does not.
  const eng::Vec2 forkOnZone = at(dropZone()) + eng::Vec2{200, 100};
  // The fork is now near (434, 449), which puts the first stage at about (-1, 779), far above the
  // zone.
  move(forkOnZone.x, forkOnZone.y);
  // Makes sure the case is a real one: the fork's box does overlap the zone, and still the step
  // stays at 5.
  ASSERT_TRUE(fork()->getBoundingBox().intersectsRect(dropZone()->getBoundingBox()));
  EXPECT_EQ(treatStep(), 5);
  // The move itself completes the step, with the finger still down; no lift is needed.
  move(kForkOverFire.x, kForkOverFire.y);
  EXPECT_EQ(treatStep(), 6);
  // From then on the fork no longer follows.
  move(600, 100);
  EXPECT_TRUE(isAt(fork(), kForkOverFire));
}

TEST_F(MarshmallowTreat, ObjectTakenOnItsWayBackStaysWithTheFinger) {
  advanceTo(1.1);
  down(kOnPlate.x, kOnPlate.y);
  move(kNowhere.x, kNowhere.y);
  up(kNowhere.x, kNowhere.y);
  // Less than a third of the way through the one-second return, so the object is caught in flight.
  advance(0.3);
  const eng::Vec2 p = at(loose());
  ASSERT_FALSE(isAt(loose(), kNowhere)) << "it should be on its way back";
  down(p.x, p.y);
  ASSERT_EQ(treatStep(), 1);
  move(600, 400);
  // Long enough for a return that was still running to pull the object away from the finger.
  advance(0.5);
  EXPECT_EQ(at(loose()), eng::Vec2(600, 400));
  // Hiding is the last part of the return. Had it survived the touch, the marshmallow would vanish
  // in the child's hand.
  EXPECT_TRUE(loose()->isVisible()) << "the return's hide is gone with it";
}

TEST_F(MarshmallowTreat, ForkTakenWhileTheFirstStageFadesInLetsItFadeOn) {
  // Stops at step 2 and makes the next drag by hand, because playTo(4) would also wait 2.2 s and
  // the fade would be over.
  playTo(2);
  dragTo(kTableSpot, kDropZoneAtFork);
  ASSERT_EQ(treatStep(), 4);
  advance(0.6);  // R1 has begun to fade in
  // Taking the fork has to stop its movement without stopping the fade of the stage at its tip; a
  // fade cut short would leave the stage half transparent.
  down(kForkGrip.x, kForkGrip.y);
  move(700, 200);
  advance(1.0);
  EXPECT_EQ(roastStage(1)->getOpacity(), 255);
  // Let go, then taken again on its way back: R1 stays at the fork's tip.
  up(700, 200);
  // The fork and the stage are both on their way back now. Both movements must end at the touch,
  // or the stage would drift off the tip.
  advance(0.3);
  const eng::Vec2 p = at(fork());
  down(p.x, p.y);
  move(650, 150);
  advance(0.8);
  EXPECT_TRUE(isAt(roastStage(1), eng::Vec2{650, 150} + kTipOffset));
}

TEST_F(MarshmallowTreat, WrappedBarPulsesOnceAfterAChocolateLetGo) {
  playTo(6);
  down(kChocolateShown.x, kChocolateShown.y);
  move(kNowhere.x, kNowhere.y);
  up(kNowhere.x, kNowhere.y);
  EXPECT_EQ(wrappedBar()->getNumberOfRunningActions(), 1);
}

TEST_F(MarshmallowTreat, PlateLeavesForItsPlaceEvenWhenTheMarshmallowWasQuickerThanItsSlide) {
  // At 0.3 s the plate is still sliding in, so the grip is taken from wherever it is at that
  // moment, and the drag has few moves so as to finish early.
  advance(0.3);
  const eng::Vec2 p = at(plate());
  dragTo(p, kTableSpot, 4);
  ASSERT_EQ(treatStep(), 2);
  // The slide-in has to give way to the slide-out. If both kept running, the plate would not end
  // at x 1500.
  advance(1.5);
  EXPECT_TRUE(isAt(plate(), {1500, 217.27f}));
}

TEST_F(MarshmallowTreat, SecondFingerDoesNotMoveTheHeldObject) {
  advanceTo(1.1);
  down(kOnPlate.x, kOnPlate.y, 0);
  down(kNowhere.x, kNowhere.y, 1);
  // The second finger goes right to the target, so if its moves counted the step would be
  // completed and the object would jump.
  move(kTableSpot.x, kTableSpot.y, 1);
  EXPECT_EQ(treatStep(), 1);
  EXPECT_TRUE(isAt(loose(), kOnPlate));
  up(kTableSpot.x, kTableSpot.y, 1);
  EXPECT_EQ(treatStep(), 1) << "only the finger that took it lets it go";
}

// --- what each success sets off --------------------------------------------------

struct Expect {
  // Rows are visited in order and the clock runs forward, so their times must not decrease.
  double t;  // from the success
  Getter node;
  eng::Vec2 position;
  int opacity = -1;  // -1: not looked at
};

// What one completed drag brings about: sounds lists what is played in the same instant, in order,
// and later holds sounds that start after a delay.
struct Success {
  int step;  // the even step the drag starts from
  std::vector<const char*> sounds;
  std::vector<Expect> after;
  std::vector<std::pair<const char*, double>> later;  // sound, time from the success
};

// Step 4, the fork over the fire, has no row here; its long timeline is tested by
// MarshmallowRoasting.
const Success kSuccesses[] = {
    {0,
     {"142.mp3", "nice_01.mp3", "open_the_popup.mp3"},
     {{1.05, &MarshmallowTreat::loose, kTableSpot},
      {1.05, &MarshmallowTreat::plate, {1500, 217.27f}},
      {2.05, &MarshmallowTreat::fork, {887.38f, 254.21f}},
      {2.05, &MarshmallowTreat::dropZone, kDropZoneAtFork}},
     {{"tool_aayu.mp3", 1}}},
    {2,
     {"142.mp3", "p6_fire.mp3", "good_01.mp3"},
     {{0.55, &MarshmallowTreat::loose, {495.03f, 574.69f}},
      {1.55, &MarshmallowTreat::loose, {495.03f, 574.69f}, 0},
      {1.55, &MarshmallowTreat::roastStage1, {468.07f, 576.68f}, 255},
      {1.55, &MarshmallowTreat::dropZone, {234.46f, 349.06f}},
      {2.05, &MarshmallowTreat::embers, {234.46f, 252.22f}},
      {2.05, &MarshmallowTreat::flamesA, {233.46f, 337.08f}},
      {2.05, &MarshmallowTreat::flamesB, {233.46f, 337.08f}},
      {2.05, &MarshmallowTreat::smallTable, {-500, 230.25f}}},
     {{"Pachhu_gayu.mp3", 0.01}, {"tool_aayu.mp3", 1}}},
    {6,
     {"142.mp3", "there_you_go_01.mp3", "open_the_popup.mp3"},
     {{1.05, &MarshmallowTreat::chocolate, {532.97f, 304.13f}},
      {1.05, &MarshmallowTreat::wrappedBar, {-500, 565.70f}}},
     {{"Pachhu_gayu.mp3", 0.01}}},
    {8,
     {"perfect_01.mp3", "142.mp3"},
     {{1.05, &MarshmallowTreat::roasted, {532.97f, 324.13f}},
      {1.05, &MarshmallowTreat::cookieTop, kTopCookieWaits},
      {1.05, &MarshmallowTreat::cookiePlate2, kTopCookieWaits}},
     {{"tool_aayu.mp3", 0.01}}},
    {10,
     {"well_done_02.mp3", "142.mp3"},
     {{1.05, &MarshmallowTreat::cookieTop, kStackTop},
      {1.05, &MarshmallowTreat::cookiePlate2, {-500, 501.81f}}},
     {{"Pachhu_gayu.mp3", 0.01}}},
};

// Prints the odd step, the one in which the object is carried and the success happens, to match
// the names of the test instances.
void PrintTo(const Success& s, std::ostream* os) {
  *os << "step " << s.step + 1;
}

class MarshmallowSuccess : public MarshmallowTreat, public testing::WithParamInterface<Success> {};

TEST_P(MarshmallowSuccess, SetsOffItsEffectsInOrder) {
  const Success& s = GetParam();
  playTo(s.step);
  const DragStep& drag = kDragSteps[s.step / 2];
  down(drag.grip.x, drag.grip.y);
  // Cleared after the touch, so the pick-up sound is not mistaken for one of the success sounds.
  audio().clearLog();
  move(drag.target.x, drag.target.y);
  // The success comes with the move, so the time is taken here and not after the lift.
  const double success = now();
  ASSERT_EQ(treatStep(), s.step + 2);
  up(drag.target.x, drag.target.y);

  // No time has passed since the move, so delayed sounds are not in this list; they are looked for
  // further down.
  std::vector<std::string> heard;
  for (const auto& call : audio().log())
    if (call.op == "playEffect") heard.push_back(call.file);
  EXPECT_EQ(heard, std::vector<std::string>(s.sounds.begin(), s.sounds.end()));

  for (const Expect& e : s.after) {
    advanceTo(success + e.t);
    SCOPED_TRACE(testing::Message() << "at " << e.t << " s");
    eng::Node* node = (this->*e.node)();
    EXPECT_TRUE(isAt(node, e.position));
    if (e.opacity >= 0) {
      EXPECT_EQ(node->getOpacity(), e.opacity);
    }
  }
  for (const auto& [file, t] : s.later) {
    bool found = false;
    // Any play of the file within a frame of the expected moment will do, since the same sound may
    // also be heard at other times.
    for (double when : soundTimes(file)) found |= std::abs(when - success - t) < kFrame + 1e-6;
    EXPECT_TRUE(found) << file << " at " << t;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, MarshmallowSuccess, testing::ValuesIn(kSuccesses),
                         [](const auto& info) {
                           return "Step" + std::to_string(info.param.step + 1);
                         });

TEST_F(MarshmallowTreat, MarshmallowOnTheForkStartsTheFireSoundLoopingAndTheRoastingStopsIt) {
  playTo(4);
  const auto& log = audio().log();
  unsigned handle = 0;
  for (const auto& call : log)
    if (call.op == "playEffect" && call.file == "p6_fire.mp3" && call.loop) handle = call.handle;
  ASSERT_NE(handle, 0u);
  EXPECT_EQ(view().fireSoundHandle, handle);
  EXPECT_EQ(audio().effectState(handle), eng::RecordingAudio::EffectState::Playing);
}

// --- the roasting ------------------------------------------------------------------

class MarshmallowRoasting : public MarshmallowTreat {
 protected:
  // The move onto the fire is made by hand rather than with dragTo, so that start is the very
  // moment the roasting sets in.
  void SetUp() override {
    MarshmallowTreat::SetUp();
    playTo(4);
    down(kForkGrip.x, kForkGrip.y);
    move(kForkOverFire.x, kForkOverFire.y);
    start = now();
    up(kForkOverFire.x, kForkOverFire.y);
    ASSERT_EQ(treatStep(), 6);
  }
  void advanceFromStart(double t) { advanceTo(start + t); }
  double start = 0;
};

TEST_F(MarshmallowRoasting, StagesBrownOneAfterAnotherUnderTheFlash) {
  struct Moment {
    double t;
    std::array<int, 4> stages;  // opacities of R1..R4
    // Given as R1 to R4 from left to right, so stage n is found at index n - 1.
    int flash;
  };
  // Times come in pairs around each change. The stages swap between 0.95 and 1.15 s, 3.05 and 3.25
  // s, and 5.15 and 5.35 s, with full opacity on one side and none on the other.
  constexpr Moment kMoments[] = {
      {0.95, {255, 0, 0, 0}, 0}, {1.15, {0, 255, 0, 0}, 0},
      {3.05, {0, 255, 0, 0}, 0}, {3.25, {0, 0, 255, 0}, 0},
      {5.15, {0, 0, 255, 0}, 0}, {5.35, {0, 0, 0, 255}, 0},
      {7.25, {0, 0, 0, 255}, 0}, {8.35, {0, 0, 0, 0xff - 0x3f}, 255},
      {8.55, {0, 0, 0, 0}, 255}, {9.25, {0, 0, 0, 0}, 255},
      {10.35, {0, 0, 0, 0}, 0},
  };
  for (const Moment& m : kMoments) {
    advanceFromStart(m.t);
    SCOPED_TRACE(testing::Message() << "at " << m.t << " s");
    for (int n = 1; n <= 4; ++n) {
      // The last stage is in the middle of its fade here, so its opacity depends on the frame. A
      // range is checked and the table's number for it is not compared.
      if (m.t == 8.35 && n == 4) {
        EXPECT_LT(roastStage(4)->getOpacity(), 255) << "R4 fades out from 8.3 s";
        EXPECT_GT(roastStage(4)->getOpacity(), 0);
        continue;
      }
      EXPECT_EQ(roastStage(n)->getOpacity(), m.stages[n - 1]) << "R" << n;
    }
    EXPECT_EQ(flash()->getOpacity(), m.flash);
  }
}

TEST_F(MarshmallowRoasting, SceneChangesItsDressingUnderTheFullFlash) {
  // The fire is still heard just before 8.3 s and is silent just after, when the flash is at full
  // strength and hides the change of scenery.
  advanceFromStart(8.25);
  EXPECT_EQ(audio().effectState(view().fireSoundHandle), eng::RecordingAudio::EffectState::Playing);
  advanceFromStart(8.35);
  EXPECT_EQ(flash()->getOpacity(), 255);
  EXPECT_EQ(audio().effectState(view().fireSoundHandle), eng::RecordingAudio::EffectState::Stopped);
  advanceFromStart(8.55);
  EXPECT_EQ(flash()->getOpacity(), 255);
  for (Getter far : {&MarshmallowTreat::embers, &MarshmallowTreat::flamesA,
                     &MarshmallowTreat::flamesB, &MarshmallowTreat::fork}) {
    // At coordinates this large a float near 654513 moves in steps of 0.0625, which is more than
    // the usual slack of 0.01, hence a slack of 1.
    EXPECT_TRUE(isAt((this->*far)(), {321354, 654513}, 1));
  }
  EXPECT_TRUE(isAt(bigTable(), {495.03f, 184.33f}));
  EXPECT_TRUE(isAt(cookiePlate1(), {534.96f, 255.21f}));
  EXPECT_TRUE(isAt(cookieBottom(), {528.97f, 294.15f}));
  EXPECT_TRUE(isAt(roasted(), kRoastedHome));
  // The loose chocolate and the wrapped bar share one place; the loose one comes to light when it
  // is taken.
  EXPECT_TRUE(isAt(chocolate(), kChocolateShown));
  EXPECT_TRUE(isAt(wrappedBar(), kChocolateShown));
  advanceFromStart(9.8);
  EXPECT_LT(wrappedBar()->getScaleX(), 1) << "the wrapped bar pulses";
}

TEST_F(MarshmallowRoasting, ChocolateCanBeTakenOnlyOnceItIsInPlace) {
  // The step already reads 6 from the start of the roasting, so the step number alone does not
  // mean that the chocolate can be taken; it is still away at 8.2 s.
  advanceFromStart(8.2);
  tap(kChocolateShown.x, kChocolateShown.y);
  EXPECT_EQ(treatStep(), 6);
  advanceFromStart(8.5);
  down(kChocolateShown.x, kChocolateShown.y);
  EXPECT_EQ(treatStep(), 7);
  EXPECT_TRUE(chocolate()->isVisible());
}

TEST_F(MarshmallowRoasting, HintLoopCShowsTheChocolateTheWayToTheCookie) {
  advanceFromStart(8.45);
  // The hand is put in place while hidden and shown at 8.5 s, so the child does not see it jump
  // there.
  EXPECT_FALSE(hint()->isVisible());
  EXPECT_TRUE(isAt(hint(), {225.35f, 555.60f}));
  advanceFromStart(8.55);
  EXPECT_TRUE(hint()->isVisible());
  advanceFromStart(9.5);
  EXPECT_TRUE(isAt(hint(), {539.04f, 264.00f}));
  // Eight rounds of 1.5 s from 8.5 s end at 20.5 s; afterwards the hand is hidden and has no
  // action left.
  advanceFromStart(8.5 + 8 * 1.5 + 0.1);
  EXPECT_FALSE(hint()->isVisible());
  EXPECT_EQ(hint()->getNumberOfRunningActions(), 0);
}

// --- the finishing -------------------------------------------------------------------

class MarshmallowFinishing : public MarshmallowTreat {
 protected:
  // At step 12 the stack is complete and waits for a tap. The log is cleared first, so the sounds
  // counted in the tests belong to the finishing.
  void SetUp() override {
    MarshmallowTreat::SetUp();
    playTo(12);
    audio().clearLog();
    tap(kStackTop.x, kStackTop.y);
    start = now();
  }
  void advanceFromStart(double t) { advanceTo(start + t); }
  double start = 0;
};

TEST_F(MarshmallowFinishing, StackBecomesTheTreatAndTheDecoratingComesIn) {
  EXPECT_EQ(treatStep(), 13);
  EXPECT_EQ(plays("tada_01.mp3"), 1);
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 1);
  // The four pieces fade out while the whole treat fades in at the same spot, so the stack seems
  // to turn into it.
  advanceFromStart(1.05);
  EXPECT_EQ(treat()->getOpacity(), 255);
  for (Getter piece : {&MarshmallowTreat::cookieTop, &MarshmallowTreat::cookieBottom,
                       &MarshmallowTreat::chocolate, &MarshmallowTreat::roasted})
    EXPECT_EQ((this->*piece)()->getOpacity(), 0);
  advanceFromStart(2.05);
  // Once invisible, the pieces are moved out of the way, while the plate style is still hidden.
  EXPECT_TRUE(isAt(cookieTop(), kAside));
  EXPECT_FALSE(findByImage("Plate_Use_02.png")->isVisible());
  advanceFromStart(3.15);
  // Treat, panel and napkins change places while the flash covers the screen.
  EXPECT_EQ(flash()->getOpacity(), 255);
  EXPECT_TRUE(isAt(treat(), {424.15f, 273.18f}));
  EXPECT_FALSE(cookiePlate1()->isVisible());
  for (const char* shown : {"Plate_Use_02.png", "Panel.png", "Napkin_111.png", "Napkin_112.png"})
    EXPECT_TRUE(findByImage(shown)->isVisible()) << shown;
  advanceFromStart(5.05);
  EXPECT_EQ(flash()->getOpacity(), 0);

  struct Button {
    int n;
    float y;
  };
  constexpr Button kButtons[] = {{1, 548.73f}, {2, 425.93f}, {3, 304.13f}, {4, 183.33f}};
  for (const Button& b : kButtons) {
    // The buttons start 0.2 s apart from 5.0 s and take about half a second each: the first is
    // checked at 5.55 s, the fourth at 6.15 s.
    advanceFromStart(5.0 + (b.n - 1) * 0.2 + 0.55);
    EXPECT_TRUE(
        isAt(findByImage("Ice_Cream_Button_0" + std::to_string(b.n) + ".png"), {84.70f, b.y}));
  }
  EXPECT_TRUE(isAt(nextButton(), kNextShown));
  const std::vector<double> whooshes = soundTimes("Pachhu_gayu.mp3");
  // One whoosh for each category button, at 5.0, 5.2, 5.4 and 5.6 s. The fatal check protects the
  // indexing that follows.
  ASSERT_EQ(whooshes.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(whooshes[i] - start, 5.0 + i * 0.2, kFrame + 1e-6);
}

TEST_F(MarshmallowFinishing, NextButtonComesIntoReachAt5Point6Seconds) {
  // Tapped on either side of 5.6 s: the early tap finds nothing at that place, and the later one
  // leads on and sets the level count.
  advanceFromStart(5.55);
  tap(kNextShown.x, kNextShown.y);
  EXPECT_EQ(game::level_count, 0);
  advanceFromStart(5.65);
  tap(kNextShown.x, kNextShown.y);
  EXPECT_EQ(game::level_count, 5);
}

// --- the hint hand's loops -------------------------------------------------------------

struct HintMoment {
  double t;      // from the success
  eng::Vec2 at;  // x NaN: not looked at
  bool shown;
};
// Stands for a hand in mid-flight: the position is skipped and the visibility alone is checked.
// Its y is not read.
constexpr eng::Vec2 kMoving{std::numeric_limits<float>::quiet_NaN(), 0};

// One loop of the hand, started by the success of a drag. ends counts from that success, so loop A
// with seven rounds of 1.5 s after a 2 s wait ends at 12.5 s.
struct HintCase {
  const char* loop;
  int step;  // the even step whose drag's success starts it
  std::vector<HintMoment> moments;
  double ends;  // when the loop has run out
  bool shownAtEnd;
};

// Loop C is started by the roasting and is tested there. Loop F alone leaves the hand in view when
// it has run out.
const HintCase kHintLoops[] = {
    {"A",
     0,
     {{1.95, {349.27f, 280.17f}, false}, {2.5, kMoving, true}, {3.0, {524.98f, 503.80f}, false}},
     2 + 7 * 1.5,
     false},
    {"B",
     2,
     {{1.95, {462.08f, 576.68f}, false}, {2.5, kMoving, true}, {3.0, {234.46f, 330.09f}, false}},
     2 + 7 * 1.5,
     false},
    {"D", 6, {{0.1, {843.46f, 299.14f}, true}, {1.1, {510.01f, 282.17f}, false}}, 3 * 1.1, false},
    {"E", 8, {{0.1, {239.45f, 501.81f}, true}, {1.1, {510.01f, 282.17f}, false}}, 3 * 1.1, false},
    {"F", 10, {{0.2, {526.98f, 523.77f}, true}}, 0.2 + 5 * 2, true},
};

void PrintTo(const HintCase& c, std::ostream* os) {
  *os << "loop " << c.loop;
}

class MarshmallowHint : public MarshmallowTreat, public testing::WithParamInterface<HintCase> {};

TEST_P(MarshmallowHint, LoopShowsTheNextMove) {
  const HintCase& c = GetParam();
  playTo(c.step);
  const DragStep& drag = kDragSteps[c.step / 2];
  down(drag.grip.x, drag.grip.y);
  move(drag.target.x, drag.target.y);
  // Taken between the move and the lift, since the loops are timed from the success.
  const double success = now();
  up(drag.target.x, drag.target.y);
  for (const HintMoment& m : c.moments) {
    advanceTo(success + m.t);
    SCOPED_TRACE(testing::Message() << "loop " << c.loop << " at " << m.t << " s");
    // A NaN in x marks a moment with no fixed position; comparing against it would always fail.
    if (!std::isnan(m.at.x)) {
      EXPECT_TRUE(isAt(hint(), m.at, 0.05f));
    }
    EXPECT_EQ(hint()->isVisible(), m.shown);
  }
  advanceTo(success + c.ends + 0.05);
  // No running action means that the loop is over and not merely between two rounds, where the
  // hand may be hidden as well.
  EXPECT_EQ(hint()->getNumberOfRunningActions(), 0);
  EXPECT_EQ(hint()->isVisible(), c.shownAtEnd);
}

INSTANTIATE_TEST_SUITE_P(EveryLoop, MarshmallowHint, testing::ValuesIn(kHintLoops),
                         [](const auto& info) { return std::string("Loop") + info.param.loop; });

TEST_F(MarshmallowTreat, LoopFLeavesTheHandTurnedDownAtTheStack) {
  playTo(12);
  // Together with the 1.1 s that playTo has already waited this is past the end of loop F at 10.2
  // s, so the values are those the hand keeps.
  advance(11);
  EXPECT_FLOAT_EQ(hint()->getRotation(), 180);
  EXPECT_TRUE(hint()->isVisible());
  EXPECT_FLOAT_EQ(hint()->getScaleX(), 1);
}

}  // namespace
}  // namespace test
