// The four tool phases: what each tool counts per move event, its loop
// sound, its bar, the hand-over to the next tool and the hand-on after the
// towel.
#include <gtest/gtest.h>

#include <cmath>

#include "activities/common/praise_sound.h"
#include "app/game_state.h"
#include "tests/activities/caravan_clean/caravan_clean_fixture.h"

namespace test {
namespace {

using EffectState = eng::RecordingAudio::EffectState;
using Tool = game::CaravanCleaning::Tool;

// One frame at 60 per second plus a microsecond, so that a wait of this length surely passes a
// frame boundary. The timeline tests look this far before and after a deadline, and use it as the
// tolerance for sound times.
constexpr double kOneFrame = 1.0 / 60 + 1e-6;
// What one counted move adds to the bar of the scrubber, the vacuum and the towel. 240 moves give
// about 99.74 and 241 about 100.15, which is why the bar is full on the 241st.
constexpr float kWipeStep = 0.415574468085106f;

// Lets a test start at a given phase and read the audio log. loopHandle scans the calls logged
// since the last clearLog, so a test that measures one step has to clear the log just before it.
class CaravanTools : public CaravanClean {
 protected:
  // Plays every phase before tool `t`, which is then in place.
  void reach(Tool t) {
    // The tidying comes before the tools, so it has to be done before the first tool can be
    // finished.
    tidyAll();
    // Counts up through the enumerators, which works only while Tool runs from 0 without gaps in
    // the order of the phases.
    for (int before = 0; before < t; ++before) finishTool(static_cast<Tool>(before));
  }
  // Gives the handle of the first looped start of `file` in the log, or 0 if there was none.
  // Callers assert that it is not 0 before asking for the state of the effect.
  unsigned loopHandle(const std::string& file) {
    for (const auto& call : audio().log())
      if (call.op == "playEffect" && call.file == file && call.loop) return call.handle;
    return 0;
  }
  // Sums over the whole list of praise sounds, so a test can expect one praise without knowing
  // which one was picked.
  int praises() {
    int n = 0;
    for (const char* sound : game::kPraiseSounds) n += plays(sound);
    return n;
  }
};

// --- counting per move event --------------------------------------------------

struct Wipe {
  const char* name;
  Tool tool;
  // From the finger to the zone that does the cleaning. To bring the zone over a spot, the finger
  // goes to the spot's position minus this offset.
  eng::Vec2 offset;
  int spot;
  int events;             // the move events that wipe the spot out
  int opacityBeforeLast;  // after one event fewer
  int arrow;              // the arrow that marks the spot for this tool
  float burstScale;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the bytes of the struct.
void PrintTo(const Wipe& w, std::ostream* os) {
  *os << w.name;
}

class CaravanWipe : public CaravanTools, public ::testing::WithParamInterface<Wipe> {};

// Stops one event short of the end, checks that nothing final has happened yet, then sends the
// last event alone. This pins both the exact number of events and what the last one sets off.
TEST_P(CaravanWipe, ASpotFadesPerCountedMoveEventAndGoesWithABurstWhereItWasSeen) {
  const Wipe& w = GetParam();
  reach(w.tool);
  // Read before the rubbing, because the last event moves the spot away and both the burst and the
  // finger position below are compared with the old place.
  const eng::Vec2 seen = spot(w.spot)->getPosition();
  const std::size_t burstsBefore = allByImage("General_Par.plist").size();
  ASSERT_TRUE(arrow(w.arrow)->isVisible());
  takeTool(w.tool);
  rub(w.spot, w.offset, w.events - 1);
  EXPECT_EQ(spot(w.spot)->getOpacity(), w.opacityBeforeLast);
  expectAt(spot(w.spot), seen);
  // The bar depends on the number of counted events and not on the opacity: 81 scrubber events
  // give about 33.66. The tolerance allows for float sums.
  EXPECT_NEAR(fill(w.tool)->getPercentage(), (w.events - 1) * kWipeStep, 1e-3);
  EXPECT_TRUE(arrow(w.arrow)->isVisible());
  EXPECT_EQ(allByImage("General_Par.plist").size(), burstsBefore);

  audio().clearLog();
  rub(w.spot, w.offset, 1);
  // The last event does not take off a full step. The scrubber would go from 12 to 9, but the spot
  // is left at 11, and so it is with the other two tools.
  EXPECT_EQ(spot(w.spot)->getOpacity(), 11);
  // A wiped spot goes to y 20000, unlike the 2000 used when the phase ends, so the two ways of
  // leaving can be told apart.
  expectAt(spot(w.spot), {2000, 20000});
  EXPECT_NEAR(fill(w.tool)->getPercentage(), w.events * kWipeStep, 1e-3);
  EXPECT_FALSE(arrow(w.arrow)->isVisible());
  EXPECT_EQ(plays("particles_sound.mp3"), 1);
  eng::Node* burst = view().spotBurst;
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->assetName(), "General_Par.plist");
  expectAt(burst, seen);
  EXPECT_FLOAT_EQ(burst->getScaleX(), w.burstScale);
  EXPECT_EQ(burst->getLocalZOrder(), 5000);
  // The praise is counted after one more frame, not straight after the move event.
  frames(1);
  EXPECT_EQ(praises(), 1);

  // Where the spot was, nothing counts any more.
  const eng::Vec2 finger = seen - w.offset;
  for (int i = 0; i < 5; ++i) move(finger.x, finger.y);
  EXPECT_NEAR(fill(w.tool)->getPercentage(), w.events * kWipeStep, 1e-3);
}

// The scrubber takes 3 off the opacity per event: 255 - 81 * 3 = 12. The vacuum takes 4: 255 - 61
// * 4 = 11. The towel also takes 4 but starts at the 205 left by the spray: 205 - 48 * 4 = 13. The
// spray counts a spot once and has its own test.
INSTANTIATE_TEST_SUITE_P(
    Tools, CaravanWipe,
    ::testing::Values(Wipe{"scrubber", Tool::Scrubber, kScrubberOffset, 10, 82, 12, 1, 0.5f},
                      Wipe{"vacuum", Tool::Vacuum, kVacuumOffset, 2, 62, 11, 3, 0.5f},
                      Wipe{"towel", Tool::Towel, kTowelOffset, 1, 49, 13, 12, 0.25f}),
    [](const auto& info) { return std::string(info.param.name); });

struct Fill {
  const char* name;
  Tool tool;
  eng::Vec2 offset;
  std::vector<int> spots;  // wiped out one after another, then the last one
  // Still being rubbed when the bar fills up, so this spot shows that the phase ends on the count
  // and does not wait for the spots to be wiped out.
  int last;
  int lastOpacityAt240;
};

void PrintTo(const Fill& f, std::ostream* os) {
  *os << f.name;
}

class CaravanFill : public CaravanTools, public ::testing::WithParamInterface<Fill> {};

// Wipes out all spots but one, tops the count up to 240 on the last one, then sends a single event
// more. The phase must be open before that event and finished after it.
TEST_P(CaravanFill, TheBarIsFullOnThe241stCountedEventAndThePhaseEndParksTheRest) {
  const Fill& f = GetParam();
  reach(f.tool);
  takeTool(f.tool);
  int counted = 0;
  for (int n : f.spots) {
    // Rubs one event at a time and counts, so the total is measured and not assumed. A wiped spot
    // is recognised by its x of 2000, past the 1500 limit.
    playUntil([&] { return spot(n)->getPositionX() >= 1500; },
              [&] {
                rub(n, f.offset, 1);
                ++counted;
              },
              "spot cleaned");
  }
  // Needs the spots before it to take fewer than 240 events together; the largest case here, the
  // towel, takes 196.
  rub(f.last, f.offset, 240 - counted);
  EXPECT_EQ(spot(f.last)->getOpacity(), f.lastOpacityAt240);
  EXPECT_LT(fill(f.tool)->getPercentage(), 100);
  EXPECT_EQ(slots()[f.tool], Slot::ToolInUse);

  rub(f.last, f.offset, 1);
  EXPECT_EQ(slots()[f.tool], Slot::ToolFinished);
  // 99 is less than the 99.74 reached a moment ago, so the end of the phase sets the bar to this
  // value.
  EXPECT_EQ(fill(f.tool)->getPercentage(), 99);
  // The spots wiped out earlier were at y 20000; the end of the phase brings them to the same
  // parking place as the last one.
  for (int n : f.spots) expectAt(spot(n), {2000, 2000});
  expectAt(spot(f.last), {2000, 2000});
  // The opacity is put back to full although the spot was half wiped.
  EXPECT_EQ(spot(f.last)->getOpacity(), 255);
  // Further moves neither count nor end the phase again.
  audio().clearLog();
  rub(f.last, f.offset, 10);
  EXPECT_EQ(fill(f.tool)->getPercentage(), 99);
  EXPECT_EQ(plays("fix_success.mp3"), 0);
}

// The opacity at 240 follows from the wipe counts. Scrubber: 2 * 82 = 164, so 76 events are left
// and 255 - 76 * 3 = 27. Vacuum: 3 * 62 = 186, 54 left, 255 - 54 * 4 = 39. Towel: 4 * 49 = 196, 44
// left, 205 - 44 * 4 = 29.
INSTANTIATE_TEST_SUITE_P(
    Tools, CaravanFill,
    ::testing::Values(Fill{"scrubber", Tool::Scrubber, kScrubberOffset, {10, 11}, 12, 27},
                      Fill{"vacuum", Tool::Vacuum, kVacuumOffset, {2, 4, 5}, 6, 39},
                      Fill{"towel", Tool::Towel, kTowelOffset, {1, 3, 7, 8}, 9, 29}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaravanTools, TheSprayCountsEachSpotOnceAndFiveSpotsFillItsBarExactly) {
  reach(Tool::Spray);
  takeTool(Tool::Spray);
  constexpr int kSpots[] = {1, 3, 7, 8, 9};
  // Paired with kSpots by index: spot 1 has arrow 7, spot 9 has arrow 11.
  constexpr int kArrows[] = {7, 8, 9, 10, 11};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(kSpots[i]);
    const eng::Vec2 at = spot(kSpots[i])->getPosition();
    audio().clearLog();
    rub(kSpots[i], kSprayOffset, 1);
    // A sprayed spot drops to 200. The fifth one fills the bar, and the end of the phase then sets
    // all five to 205, so 200 is no longer seen there.
    EXPECT_EQ(spot(kSpots[i])->getOpacity(), i < 4 ? 200 : 205);
    EXPECT_FALSE(arrow(kArrows[i])->isVisible());
    expectAt(view().spotBurst, at);
    EXPECT_FLOAT_EQ(view().spotBurst->getScaleX(), 0.25f);
    EXPECT_EQ(plays("particles_sound.mp3"), 1);
    // After the fifth spot the bar stands at 99 and not at 100, so the checks for a running phase
    // do not apply.
    if (i == 4) break;
    EXPECT_FLOAT_EQ(fill(Tool::Spray)->getPercentage(), 20.0f * (i + 1));
    // Spraying the same spot again adds nothing.
    rub(kSpots[i], kSprayOffset, 3);
    EXPECT_FLOAT_EQ(fill(Tool::Spray)->getPercentage(), 20.0f * (i + 1));
    EXPECT_EQ(plays("particles_sound.mp3"), 1);
  }
  EXPECT_EQ(slots()[Tool::Spray], Slot::ToolFinished);
  EXPECT_EQ(fill(Tool::Spray)->getPercentage(), 99);
  for (int n : kSpots) {
    EXPECT_EQ(spot(n)->getOpacity(), 205) << n;
    // The spots stay on the screen, unlike after the other tools, because the towel wipes these
    // same five next.
    EXPECT_LT(spot(n)->getPositionX(), 1024) << n;
  }
  EXPECT_FALSE(mist()->isVisible());
  EXPECT_EQ(mist()->getNumberOfRunningActions(), 0);
  EXPECT_FALSE(view().isScheduled("Tool3_Animation"));
}

TEST_F(CaravanTools, TheMistFollowsTheBottleAndRunsOneShowAndHideCycle) {
  reach(Tool::Spray);
  takeTool(Tool::Spray);
  // Ends with the finger at x 629, from which the positions below are measured.
  for (int i = 0; i < 30; ++i) move(600 + i, 400);
  expectAt(mist(), {629 + 15, 400 + 77});
  expectAt(zone(Tool::Spray), {629 + 73, 400 + 77});
  expectAt(toolPicture(4), {629, 400});
  // Thirty moves leave one running action, so a move during a cycle does not stack another one on
  // top.
  EXPECT_EQ(mist()->getNumberOfRunningActions(), 1);
  frames(1);
  EXPECT_TRUE(mist()->isVisible());
  advance(0.5);
  EXPECT_FALSE(mist()->isVisible());
  move(600, 400);
  advance(0.5);
  EXPECT_TRUE(mist()->isVisible());
  EXPECT_EQ(mist()->getNumberOfRunningActions(), 1);
}

TEST_F(CaravanTools, TheSprayBottleSqueezesWhileHeldAndStopsWhenLifted) {
  reach(Tool::Spray);
  eng::Node* frameA = toolPicture(3);
  eng::Node* frameB = toolPicture(4);
  takeTool(Tool::Spray);
  EXPECT_EQ(slots()[Tool::Spray], Slot::ToolInUse);
  // The log still holds the earlier phases, but their tools loop other files, so the first match
  // is this take.
  const unsigned loop = loopHandle("cleaningSpray 2.mp3");
  ASSERT_NE(loop, 0u);
  EXPECT_EQ(audio().effectState(loop), EffectState::Playing);
  // The first change of picture comes 0.5 s after a start delay of 0.1 s; the extra frame makes
  // sure it has been drawn. After that the pictures swap every half second.
  advance(0.1 + 0.5 + kOneFrame);
  EXPECT_FALSE(frameA->isVisible());
  EXPECT_TRUE(frameB->isVisible());
  advance(0.5);
  EXPECT_TRUE(frameA->isVisible());
  EXPECT_FALSE(frameB->isVisible());
  move(500, 400);
  up(500, 400);
  EXPECT_EQ(audio().effectState(loop), EffectState::Stopped);
  EXPECT_EQ(slots()[Tool::Spray], Slot::ToolWaiting);
  advance(1.05);
  expectAt(frameA, {144.61f, 298.14f});
  expectAt(frameB, {144.61f, 298.14f});
  EXPECT_EQ(frameA->getNumberOfRunningActions(), 0);
  EXPECT_FALSE(mist()->isVisible());

  // A lift before the squeeze starts cancels it.
  takeTool(Tool::Spray);
  // Lifted at the bottle's home before the 0.1 s delay has run out. The second that follows would
  // be enough for a squeeze to start if it were still pending.
  up(144.61f, 298.14f);
  advance(1);
  EXPECT_EQ(frameA->getNumberOfRunningActions(), 0);
  EXPECT_EQ(frameB->getNumberOfRunningActions(), 0);
}

// --- loop sounds --------------------------------------------------------------

struct Loop {
  const char* name;
  Tool tool;
  const char* file;
  eng::Vec2 offset;
  int spot;
  // The scrubber and the towel start their loop paused and resume it at the first spot; the vacuum
  // is heard from the moment it is taken.
  bool silentUntilSpot;
};

void PrintTo(const Loop& l, std::ostream* os) {
  *os << l.name;
}

class CaravanLoop : public CaravanTools, public ::testing::WithParamInterface<Loop> {};

TEST_P(CaravanLoop, ScrubberAndTowelAreSilentUntilTheirZoneMeetsASpotThenPlayUntilRelease) {
  const Loop& l = GetParam();
  reach(l.tool);
  // Keeps starts from the earlier phases out of loopHandle, which returns the first match.
  audio().clearLog();
  takeTool(l.tool);
  const unsigned loop = loopHandle(l.file);
  ASSERT_NE(loop, 0u);
  const EffectState held = l.silentUntilSpot ? EffectState::Paused : EffectState::Playing;
  EXPECT_EQ(audio().effectState(loop), held);
  move(600, 700);  // over no spot
  EXPECT_EQ(audio().effectState(loop), held);
  rub(l.spot, l.offset, 1);
  EXPECT_EQ(audio().effectState(loop), EffectState::Playing);
  // Off the spot again: contact starts the sound, but losing contact does not pause it.
  move(600, 700);
  frames(30);
  EXPECT_EQ(audio().effectState(loop), EffectState::Playing);
  up(600, 700);
  EXPECT_EQ(audio().effectState(loop), EffectState::Stopped);
  EXPECT_EQ(slots()[l.tool], Slot::ToolWaiting);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, CaravanLoop,
    ::testing::Values(Loop{"scrubber", Tool::Scrubber, "rubbing_soap.mp3", kScrubberOffset, 11,
                           true},
                      Loop{"vacuum", Tool::Vacuum, "vacuum.mp3", kVacuumOffset, 4, false},
                      Loop{"towel", Tool::Towel, "towel.mp3", kTowelOffset, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- releasing -----------------------------------------------------------------

TEST_F(CaravanTools, AReleasedToolGlidesHomeAndStaysUnderTheFingerWhenTakenOnTheWay) {
  reach(Tool::Scrubber);
  takeTool(Tool::Scrubber);
  move(500, 500);
  up(500, 500);
  // Part of the way through the glide, which takes up to a second.
  advance(0.3);
  const eng::Vec2 onTheWay = tool(Tool::Scrubber)->getPosition();
  EXPECT_GT(onTheWay.x, 600);
  down(onTheWay.x, onTheWay.y);
  EXPECT_EQ(slots()[Tool::Scrubber], Slot::ToolInUse);
  // The second between the two moves is longer than what was left of the old glide.
  move(400, 450);
  advance(1);
  move(400, 450);
  expectAt(tool(Tool::Scrubber), {400, 450});
  up(400, 450);
  advance(1.1);
  expectAt(tool(Tool::Scrubber), {903.36f, 213.28f});
}

TEST_F(CaravanTools, TheNextToolCannotBeTakenWhileItSlidesIn) {
  reach(Tool::Scrubber);
  takeTool(Tool::Scrubber);
  cleanUntilFull(Tool::Scrubber);
  up(500, 500);
  // The next tool starts to come in 3 s after the bar is full and rests at 4 s.
  advance(3.5);  // the vacuum cleaner is half way in
  const eng::Vec2 sliding = tool(Tool::Vacuum)->getPosition();
  ASSERT_LT(sliding.x, 1024);
  down(sliding.x, sliding.y);
  EXPECT_EQ(slots()[Tool::Vacuum], Slot::ToolWaiting);
  up(sliding.x, sliding.y);
  // Brings the time to 4.1 s, just past the end of the slide.
  advance(0.6);
  takeTool(Tool::Vacuum);
  EXPECT_EQ(slots()[Tool::Vacuum], Slot::ToolInUse);
}

// --- hand-overs between tools -------------------------------------------------

struct ToolEnd {
  const char* name;
  Tool tool;
  // In playing order, straight after all effects were stopped.
  std::vector<const char*> sounds;
  eng::Vec2 home, gone;
  eng::Vec2 fillGone;
  int firstArrow, arrowCount;  // this tool's arrows
  eng::Vec2 nextHome;          // where the next tool comes to rest
};

void PrintTo(const ToolEnd& e, std::ostream* os) {
  *os << e.name;
}

class CaravanToolEnd : public CaravanTools, public ::testing::WithParamInterface<ToolEnd> {};

// Follows the hand-over from the moment the bar is full: the tool is home at 1 s, leaves at 2 s,
// is gone at 3 s when the next one starts, and that one rests at 4 s with its arrows shown.
TEST_P(CaravanToolEnd, AFullBarHandsOverToTheNextTool) {
  const ToolEnd& e = GetParam();
  reach(e.tool);
  eng::Node* frame = findByImage("Progress_Bar_02514.png");
  eng::Node* celebration = findByImage("Tozzle_Fullscreen.plist");
  takeTool(e.tool);
  audio().clearLog();
  cleanUntilFull(e.tool);
  // All later times are counted from here, so it is read before anything lets the clock run on.
  const double ended = now();
  up(500, 500);

  // Every effect is stopped, then the phase's own sounds play.
  std::vector<std::string> afterStop;
  bool stopped = false;
  for (const auto& call : audio().log()) {
    if (call.op == "stopAllEffects") stopped = true;
    if (stopped && call.op == "playEffect") afterStop.push_back(call.file);
  }
  ASSERT_TRUE(stopped);
  // Further sounds may follow the listed ones, so only the start of the list is compared, and this
  // check keeps the index in range.
  ASSERT_GE(afterStop.size(), e.sounds.size());
  for (std::size_t i = 0; i < e.sounds.size(); ++i) EXPECT_EQ(afterStop[i], e.sounds[i]) << i;
  EXPECT_EQ(fill(e.tool)->getPercentage(), 99);
  frames(1);
  EXPECT_TRUE(celebration->isVisible());
  for (int i = e.firstArrow; i < e.firstArrow + e.arrowCount; ++i)
    EXPECT_FALSE(arrow(i)->isVisible()) << i;

  // The tool glides home, waits a second and leaves; frame and fill slide away.
  advanceTo(ended + 0.8);
  EXPECT_LT(frame->getPositionX(), 59);
  advanceTo(ended + 1 + kOneFrame);
  expectAt(tool(e.tool), e.home);
  expectAt(frame, {-200, 384.95f});
  expectAt(fill(e.tool), e.fillGone);
  expectAt(zone(e.tool), {2000, 2000});
  EXPECT_FALSE(celebration->isVisible());
  advanceTo(ended + 2 - kOneFrame);
  expectAt(tool(e.tool), e.home);
  // There is no tool after the towel, and at 3 s this scene is replaced, so the checks on its
  // nodes have to stop before then.
  if (e.tool == Tool::Towel) {
    // The scene hands on at 3 s, as the towel is almost out.
    advanceTo(ended + 3 - kOneFrame);
    EXPECT_LT(tool(e.tool)->getPositionX(), 0);
    EXPECT_EQ(plays("tool_aayu.mp3"), 0);
    ASSERT_EQ(soundTimes("Pachhu_gayu.mp3").size(), 1u);
    EXPECT_NEAR(soundTimes("Pachhu_gayu.mp3")[0], ended + 2, kOneFrame);
    return;
  }
  advanceTo(ended + 3 + kOneFrame);
  expectAt(tool(e.tool), e.gone);
  ASSERT_EQ(soundTimes("Pachhu_gayu.mp3").size(), 1u);
  EXPECT_NEAR(soundTimes("Pachhu_gayu.mp3")[0], ended + 2, kOneFrame);

  // The next tool comes in, the frame comes back, then the next arrows show.
  ASSERT_EQ(soundTimes("tool_aayu.mp3").size(), 1u);
  EXPECT_NEAR(soundTimes("tool_aayu.mp3")[0], ended + 3, kOneFrame);
  const Tool next = static_cast<Tool>(e.tool + 1);
  // The arrows are numbered through in tool order: scrubber 0 to 2, vacuum 3 to 6, spray 7 to 11,
  // towel 12 to 16.
  const int nextArrow = e.firstArrow + e.arrowCount;
  const int nextCount = next == Tool::Vacuum ? 4 : 5;
  advanceTo(ended + 4 - kOneFrame);
  EXPECT_FALSE(arrow(nextArrow)->isVisible());
  advanceTo(ended + 4 + kOneFrame);
  expectAt(tool(next), e.nextHome);
  // The spray bottle has two pictures that take turns, and the second has to come to rest in the
  // same place.
  if (next == Tool::Spray) expectAt(toolPicture(4), e.nextHome);
  expectAt(frame, {59, 384.95f});
  for (int i = nextArrow; i < nextArrow + nextCount; ++i) EXPECT_TRUE(arrow(i)->isVisible()) << i;
  EXPECT_EQ(slots()[next], Slot::ToolWaiting);
}

// The towel's last field stays empty because its case returns before the next tool is looked at.
INSTANTIATE_TEST_SUITE_P(Tools, CaravanToolEnd,
                         ::testing::Values(ToolEnd{"scrubber",
                                                   Tool::Scrubber,
                                                   {"amezing123.mp3", "fix_success.mp3"},
                                                   {903.36f, 213.28f},
                                                   {1300, 213.28f},
                                                   {-200, 414.95f},
                                                   0,
                                                   3,
                                                   {840.46f, 174.35f}},
                                           ToolEnd{"vacuum",
                                                   Tool::Vacuum,
                                                   {"fix_success.mp3", "fantastic123.mp3"},
                                                   {840.46f, 174.35f},
                                                   {1500, 174.35f},
                                                   {-200, 414.95f},
                                                   3,
                                                   4,
                                                   {144.61f, 298.14f}},
                                           ToolEnd{"spray",
                                                   Tool::Spray,
                                                   {"fix_success.mp3", "perfect123.mp3"},
                                                   {144.61f, 298.14f},
                                                   {-200, 298.14f},
                                                   {-200, 384},
                                                   7,
                                                   5,
                                                   {140.64f, 298.14f}},
                                           ToolEnd{
                                               "towel",
                                               Tool::Towel,
                                               {"fix_success.mp3", "well_done123.mp3", "cheer.mp3"},
                                               {140.64f, 298.14f},
                                               {-200, 298.14f},
                                               {-200, 384},
                                               12,
                                               5,
                                               {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the hand-on ------------------------------------------------------------------

TEST_F(CaravanTools, ThreeSecondsAfterTheTowelsBarTheSceneHandsOnToTheCaravanWash) {
  reach(Tool::Towel);
  const int levelBefore = game::level_count;
  takeTool(Tool::Towel);
  cleanUntilFull(Tool::Towel);
  ASSERT_EQ(slots()[Tool::Towel], Slot::ToolFinished);
  const double ended = now();
  up(500, 500);
  advanceTo(ended + 3 - kOneFrame);
  EXPECT_EQ(runningClassName(), "Caravan_Clean_View");
  EXPECT_EQ(findByImage("next.png"), nullptr) << "no next button";
  // Two frames past the deadline, which leaves time for the new scene to take over after the
  // replacement is asked for.
  advanceTo(ended + 3 + 2 * kOneFrame);
  EXPECT_EQ(runningClassName(), "Carvan_Wash_Dressup_View");
  EXPECT_FALSE(director().isInTransition()) << "a plain replacement";
  EXPECT_EQ(game::level_count, levelBefore);
  for (const std::string& warning : warnings())
    EXPECT_EQ(warning.find("hand-on"), std::string::npos) << warning;
}

}  // namespace
}  // namespace test
