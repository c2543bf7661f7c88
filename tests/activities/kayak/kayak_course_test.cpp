// The course of cans and logs: every object loops from its start point,
// 10 s left across the river, a 0.3 s rest and 1 s back while hidden.
#include <gtest/gtest.h>

#include "tests/activities/kayak/kayak_race_fixture.h"

namespace test {
namespace {

struct CourseObject {
  const char* name;
  bool isCan;
  int index;
  eng::Vec2 start;
};

constexpr CourseObject kCourse[] = {
    {"C1", true, 0, {1536, 384}},      {"C2", true, 1, {2560, 468.86f}},
    {"C3", true, 2, {3584, 321.10f}},  {"C4", true, 3, {2036, 468.86f}},
    {"C5", true, 4, {3934, 175.34f}},  {"C6", true, 5, {6532, 175.34f}},
    {"W1", false, 0, {4584, 468.86f}}, {"W2", false, 1, {5656, 321.10f}},
    {"W3", false, 2, {2060, 175.34f}},
};

constexpr double kRunTime = 10;
constexpr double kCycle = 11.3;
// Where the loop begins: the end of the frame that 10.27 s falls in.
constexpr double kLoopStart = 617.0 / 60;
// Two frames of travel, the timing slack of a sample.
constexpr float kFrameTravel = 2 * kCourseSpeed / 60 + 0.01f;

class KayakCourse : public KayakRace {
 protected:
  void SetUp() override {
    KayakRace::SetUp();
    // The kayak's hit box out of the way, so the course runs untouched.
    hitBox()->setPosition(-5000, -5000);
  }
  eng::Node* object(const CourseObject& o) { return o.isCan ? can(o.index) : log(o.index); }
};

TEST_F(KayakCourse, ObjectsWaitAtTheirStartPointsUntilTheRace) {
  advanceTo(kRaceStart - 0.1);
  for (const CourseObject& o : kCourse) {
    SCOPED_TRACE(o.name);
    EXPECT_EQ(object(o)->getPosition(), o.start);
    EXPECT_TRUE(object(o)->isVisible());
  }
  EXPECT_FLOAT_EQ(can(0)->getScaleX(), 0.65f);
  EXPECT_FLOAT_EQ(can(0)->getScaleY(), 0.65f);
  EXPECT_FLOAT_EQ(log(0)->getScaleX(), 1);
}

TEST_F(KayakCourse, EveryObjectRunsAnElevenPointThreeSecondCycle) {
  struct Sample {
    double t;         // seconds after the loop began
    float travelled;  // units left of the start point
    bool visible;
    float slack;  // one frame of travel at that moment
  };
  constexpr float kReturnSlack = 6144.0f / 60 + 0.01f;
  const Sample kSamples[] = {
      {5, 3072, true, kFrameTravel},
      {kRunTime - 0.05, 6144 - 0.05f * kCourseSpeed, true, kFrameTravel},
      {kRunTime + 0.05, 6144, false, 0.01f},
      {kRunTime + 0.25, 6144, false, 0.01f},
      {kRunTime + 0.8, 3072, false, kReturnSlack},
      {kCycle - 0.05, 0.05f * 6144, false, kReturnSlack},
      {kCycle + 0.05, 0.05f * kCourseSpeed, true, kFrameTravel},
      {kCycle + 5, 3072, true, kFrameTravel},
      {2 * kCycle + 0.05, 0.05f * kCourseSpeed, true, kFrameTravel},
  };
  for (const Sample& s : kSamples) {
    advanceTo(kLoopStart + s.t);
    for (const CourseObject& o : kCourse) {
      SCOPED_TRACE(testing::Message() << o.name << " at loop time " << s.t);
      EXPECT_NEAR(object(o)->getPositionX(), o.start.x - s.travelled, s.slack);
      EXPECT_FLOAT_EQ(object(o)->getPositionY(), o.start.y);
      EXPECT_EQ(object(o)->isVisible(), s.visible);
    }
  }
}

TEST_F(KayakCourse, C6VanishesInMidRiverAtX388) {
  eng::Node* c6 = can(5);
  advanceTo(kLoopStart + kRunTime - 0.2);
  while (c6->isVisible()) {
    ASSERT_LT(now(), kLoopStart + kRunTime + 0.1) << "C6 never hid";
    frames(1);
  }
  EXPECT_NEAR(now(), kLoopStart + kRunTime, 1.0 / 60 + 1e-6);
  EXPECT_FLOAT_EQ(c6->getPositionX(), 388);
  EXPECT_FLOAT_EQ(c6->getPositionY(), 175.34f);
}

TEST_F(KayakRace, PickedCanStaysHiddenUntilItsNextCycle) {
  // Steer the hit box into C1's lane as soon as drags are allowed.
  advanceTo(kRaceStart + 0.02);
  down(400, 430);
  move(400, 464);
  up(400, 464);
  ASSERT_FLOAT_EQ(hitBox()->getPositionY(), 384);

  eng::Node* c1 = can(0);
  while (c1->isVisible()) {
    ASSERT_LT(now(), kRaceStart + 3) << "C1 was never picked up";
    frames(1);
  }
  EXPECT_FLOAT_EQ(fuelBar()->getPercentage(), 2.5f);
  EXPECT_EQ(c1->getOpacity(), 254);
  advanceTo(now() + 0.5 + 1.0 / 60);
  EXPECT_EQ(c1->getOpacity(), 255) << "the mark fades away";

  // Hidden the whole rest of the cycle, although it moves on underneath.
  while (now() < kLoopStart + kCycle - 1.0 / 60) {
    ASSERT_FALSE(c1->isVisible()) << "at " << now();
    frames(1);
  }
  advanceTo(kLoopStart + kCycle + 1.0 / 60);
  EXPECT_TRUE(c1->isVisible());
  EXPECT_NEAR(c1->getPositionX(), 1536, kFrameTravel);
}

}  // namespace
}  // namespace test
