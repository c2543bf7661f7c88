#include "engine/runtime/timers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Runs Timers frame by frame and notes the end time of the frame in which
// each step ran.
class TimersTest : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      now += kFrame;
      timers.advance(kFrame);
    }
  }
  std::function<void()> recordInto(std::vector<double>& runs) {
    return [this, &runs] { runs.push_back(now); };
  }

  eng::Timers timers;
  double now = 0;
};

struct ScheduleCase {
  const char* name;
  double interval;
  unsigned count;
  double firstDelay;
  std::vector<double> due;
};

class ScheduleTimes : public TimersTest, public ::testing::WithParamInterface<ScheduleCase> {};

// Each run happens in the frame within which it falls due: the frame ends at
// or after its time, less than one frame later.
TEST_P(ScheduleTimes, EachRunFallsInTheFrameOfItsTime) {
  const ScheduleCase& c = GetParam();
  std::vector<double> runs;
  timers.schedule("step", recordInto(runs), c.interval, c.count, c.firstDelay);
  frames(static_cast<int>((c.due.back() + 1.0) * 60));

  ASSERT_EQ(runs.size(), c.due.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_GE(runs[i], c.due[i] - 1e-6) << "run " << i;
    EXPECT_LT(runs[i], c.due[i] + kFrame) << "run " << i;
  }
  EXPECT_FALSE(timers.isScheduled("step"));
}

INSTANTIATE_TEST_SUITE_P(
    Timers, ScheduleTimes,
    ::testing::Values(
        ScheduleCase{
            "FiveTimesFirstAfterTenMsThenEveryFifth", 0.2, 5, 0.01, {0.01, 0.21, 0.41, 0.61, 0.81}},
        ScheduleCase{"NegativeFirstDelayMeansOneInterval", 0.5, 3, -1, {0.5, 1.0, 1.5}},
        ScheduleCase{"OnceAfterADelay", 0, 1, 1.0, {1.0}},
        ScheduleCase{"IntervalZeroRunsEveryFrame", 0, 3, 0, {kFrame, 2 * kFrame, 3 * kFrame}},
        ScheduleCase{"DelayOnFrameBoundary", 0.25, 2, 0.5, {0.5, 0.75}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimersTest, HundredRunsAtSixTenthsEndAtSixtySeconds) {
  std::vector<double> runs;
  timers.schedule("step", recordInto(runs), 0.6, 100, -1);
  frames(70 * 60);
  ASSERT_EQ(runs.size(), 100u);
  EXPECT_GE(runs.back(), 60.0 - 1e-6);
  EXPECT_LT(runs.back(), 60.0 + kFrame);
}

TEST_F(TimersTest, RepeatingStepKeepsItsRemainderOverLongRuns) {
  std::vector<double> runs;
  // 0.21 s is 12.6 frames: a step that dropped the remainder at each run
  // would wait 13 frames every time and manage only 969 runs in 210 s.
  timers.schedule("step", recordInto(runs), 0.21, eng::Timers::kForever, -1);
  frames(210 * 60);
  EXPECT_EQ(runs.size(), 1000u);
}

TEST_F(TimersTest, StepDueSeveralTimesInOneFrameRunsThatManyTimes) {
  int runs = 0;
  timers.schedule(
      "step", [&] { ++runs; }, 0.01, eng::Timers::kForever, -1);
  timers.advance(0.05);
  EXPECT_EQ(runs, 5);
  timers.advance(0.005);
  EXPECT_EQ(runs, 5);
  timers.advance(0.005);
  EXPECT_EQ(runs, 6);
}

TEST_F(TimersTest, SameKeyReplacesTheEarlierStep) {
  std::vector<std::string> ran;
  timers.schedule(
      "step", [&] { ran.push_back("first"); }, 0, 1, 0.5);
  timers.schedule(
      "step", [&] { ran.push_back("second"); }, 0, 1, 1.0);
  frames(30);
  EXPECT_TRUE(ran.empty());
  frames(30);
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST_F(TimersTest, CancelledStepNeverRunsAgain) {
  int runs = 0;
  timers.schedule(
      "step", [&] { ++runs; }, 0.1, eng::Timers::kForever, -1);
  frames(30);
  const int before = runs;
  timers.unschedule("step");
  frames(120);
  EXPECT_EQ(runs, before);
  EXPECT_FALSE(timers.isScheduled("step"));
}

TEST_F(TimersTest, StepCancelledByAnotherInTheSameFrameDoesNotRun) {
  bool victimRan = false;
  timers.schedule(
      "killer", [&] { timers.unschedule("victim"); }, 0, 1, 0.5);
  timers.schedule(
      "victim", [&] { victimRan = true; }, 0, 1, 0.5);
  frames(120);
  EXPECT_FALSE(victimRan);
}

TEST_F(TimersTest, StepCancellingItselfStopsItsRemainingRunsOfTheFrame) {
  int runs = 0;
  timers.schedule(
      "step",
      [&] {
        if (++runs == 2) timers.unschedule("step");
      },
      0.01, eng::Timers::kForever, -1);
  timers.advance(0.1);  // due ten times in this one frame
  frames(60);
  EXPECT_EQ(runs, 2);
}

TEST_F(TimersTest, ClearingEveryStepFromInsideOneStopsTheRest) {
  std::vector<std::string> ran;
  timers.schedule(
      "a",
      [&] {
        ran.push_back("a");
        timers.unscheduleAll();
      },
      0, 1, 0.1);
  timers.schedule(
      "b", [&] { ran.push_back("b"); }, 0, 1, 0.1);
  frames(60);
  EXPECT_EQ(ran, std::vector<std::string>{"a"});
  EXPECT_TRUE(timers.empty());
}

TEST_F(TimersTest, StepMayRescheduleItsOwnKey) {
  std::vector<double> runs;
  // A chain: each run schedules the next one under the same name.
  std::function<void()> chain = [&] {
    runs.push_back(now);
    if (runs.size() < 3) timers.schedule("chain", chain, 0, 1, 0.5);
  };
  timers.schedule("chain", chain, 0, 1, 0.5);
  frames(180);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_NEAR(runs[1] - runs[0], 0.5, kFrame + 1e-9);
  EXPECT_NEAR(runs[2] - runs[1], 0.5, kFrame + 1e-9);
  EXPECT_FALSE(timers.isScheduled("chain"));
}

TEST_F(TimersTest, RepeatingStepReplacedFromInsideItselfRunsOnlyTheNewStep) {
  std::vector<std::string> ran;
  timers.schedule(
      "step",
      [&] {
        ran.push_back("old");
        timers.schedule(
            "step", [&] { ran.push_back("new"); }, 0.2, 1, -1);
      },
      0.01, eng::Timers::kForever, -1);
  timers.advance(0.1);  // the old step is due ten times but is replaced at its first run
  frames(60);
  EXPECT_EQ(ran, (std::vector<std::string>{"old", "new"}));
}

TEST_F(TimersTest, StepAddedWhileRunningStartsCountingNextFrame) {
  int added = 0;
  timers.schedule(
      "adder",
      [&] {
        timers.schedule(
            "added", [&] { ++added; }, 0, 1, 0);
      },
      0, 1, 0);
  frames(1);
  EXPECT_EQ(added, 0);
  frames(1);
  EXPECT_EQ(added, 1);
}

TEST_F(TimersTest, ZeroCountSchedulesNothingAndCancelsTheOldStep) {
  int runs = 0;
  timers.schedule(
      "step", [&] { ++runs; }, 0.1, 5, -1);
  timers.schedule(
      "step", [&] { ++runs; }, 0.1, 0, -1);
  frames(60);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(timers.isScheduled("step"));
}

struct ReleaseCase {
  const char* name;
  double interval;
  unsigned count;
};

class StepReleasingItsNode : public ::testing::TestWithParam<ReleaseCase> {};

// The node is owned by its parent alone, so the step's removal destroys it
// (and its timers) while the step runs; the frame's other steps never run.
TEST_P(StepReleasingItsNode, EndsTheFrameOfThatNodeAtOnce) {
  const ReleaseCase& c = GetParam();
  auto parent = eng::Node::create();
  eng::Node* child = parent->addChild(eng::Node::create());
  std::weak_ptr<eng::Node> alive = child->weak_from_this();
  int runs = 0, after = 0;
  child->schedule(
      "Release",
      [child, &runs] {
        ++runs;
        child->removeFromParent();
      },
      c.interval, c.count, 0);
  child->scheduleOnce("After", 0, [&after] { ++after; });
  child->advanceTimers(0.1);  // the release step is due several times here
  EXPECT_TRUE(alive.expired());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(after, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Timers, StepReleasingItsNode,
    ::testing::Values(ReleaseCase{"OneShot", 0, 1}, ReleaseCase{"LastRun", 0.01, 1},
                      ReleaseCase{"RepeatingDueTenTimes", 0.01, eng::Timers::kForever}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct ProgressCase {
  const char* name;
  double interval;
  double firstDelay;
  int frames;
  double progress;
};

class StepProgress : public TimersTest, public ::testing::WithParamInterface<ProgressCase> {};

// How far a step is on its way to its next run: measured from the scheduling
// until the first run, then from run to run.
TEST_P(StepProgress, CountsFromTheLastRunToTheNext) {
  const ProgressCase& c = GetParam();
  timers.schedule(
      "step", [] {}, c.interval, eng::Timers::kForever, c.firstDelay);
  frames(c.frames);
  ASSERT_TRUE(timers.progress("step"));
  EXPECT_NEAR(*timers.progress("step"), c.progress, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Timers, StepProgress,
    ::testing::Values(ProgressCase{"JustScheduled", 0.1, -1, 0, 0},
                      ProgressCase{"HalfWayToTheFirstRun", 0.1, -1, 3, 0.5},
                      ProgressCase{"RightAfterARun", 0.1, -1, 6, 0},
                      ProgressCase{"AThirdIntoTheThirdInterval", 0.1, -1, 14, 1.0 / 3},
                      ProgressCase{"ALongFirstDelay", 0.1, 1.0, 30, 0.5},
                      ProgressCase{"AfterAShortFirstDelay", 0.1, 0.05, 6, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimersTest, NoProgressForAStepThatIsNotWaiting) {
  EXPECT_FALSE(timers.progress("step"));
  timers.schedule(
      "step", [] {}, 0, 1, 0.05);
  frames(2);
  EXPECT_NEAR(*timers.progress("step"), 2 * kFrame / 0.05, 1e-6);
  frames(2);  // it has run its one time and is gone
  EXPECT_FALSE(timers.progress("step"));
  timers.schedule(
      "other", [] {}, 0.1, eng::Timers::kForever, -1);
  timers.unschedule("other");
  EXPECT_FALSE(timers.progress("other"));
}

}  // namespace
