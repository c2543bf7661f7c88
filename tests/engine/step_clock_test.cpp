// Real time turned into fixed steps of 1/60 s: whole steps only, the rest
// kept for the next call, and a stall caught up by a tenth of a second at most.
#include "engine/runtime/step_clock.h"

#include <gtest/gtest.h>

namespace {

using eng::StepClock;

struct ClockCase {
  const char* what;
  double scale;
  double frameSeconds;  // real time between calls
  int calls;
  int steps;  // due over all the calls
};

void PrintTo(const ClockCase& c, std::ostream* os) {
  *os << c.what;
}

class StepClockSteps : public ::testing::TestWithParam<ClockCase> {};

TEST_P(StepClockSteps, AddUpToTheRealTimePassed) {
  const ClockCase& c = GetParam();
  StepClock clock(c.scale);
  int steps = 0;
  for (int i = 0; i < c.calls; ++i) steps += clock.advance(c.frameSeconds);
  EXPECT_EQ(steps, c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, StepClockSteps,
    ::testing::Values(ClockCase{"a second at 60 Hz", 1, 1.0 / 60, 60, 60},
                      ClockCase{"a second at 144 Hz keeps the remainders", 1, 1.0 / 144, 144, 60},
                      ClockCase{"a second at 30 Hz, two steps a frame", 1, 1.0 / 30, 30, 60},
                      ClockCase{"a stall of five seconds", 1, 5.0, 1, 6},
                      ClockCase{"four times as fast", 4, 1.0 / 60, 60, 240},
                      ClockCase{"a stall four times as fast", 4, 5.0, 1, 24},
                      ClockCase{"time going backwards", 1, -1.0, 3, 0}));

TEST(StepClock, SaysHowLongUntilTheNextStep) {
  StepClock clock;
  EXPECT_EQ(clock.advance(0.01), 0);
  EXPECT_NEAR(clock.untilNextStep(), 1.0 / 60 - 0.01, 1e-12);
  EXPECT_EQ(clock.advance(clock.untilNextStep()), 1);
  StepClock fast(2);
  EXPECT_NEAR(fast.untilNextStep(), 1.0 / 120, 1e-12) << "in real seconds";
}

}  // namespace
