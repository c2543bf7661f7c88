// Easing curves against values worked out by hand from the standard closed
// forms, and the symmetries those forms imply.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/actions/easing.h"

namespace {

using Curve = float (*)(float);

float elastic(float t) {
  return eng::ease::elasticInOut(t);
}

struct CurvePoint {
  const char* curve;
  Curve f;
  float t;
  float expected;
};

// s = 1.70158; in-out uses s·1.525 = 2.5949095.
//   backIn(t)    = t²((s+1)t − s)
//   backOut(t)   = u²((s+1)u + s) + 1, u = t − 1
//   backInOut(t) = half of backIn on 2t, half of backOut on 2t − 1, with s·1.525
//   elastic(t)   = −½·2^(10u)·sin((u − p/4)·2π/p) below ½, ½·2^(−10u)·sin(…) + 1 above, u = 2t − 1
const CurvePoint kPoints[] = {
    {"backIn", eng::ease::backIn, 0.25f, -0.064137f},
    {"backIn", eng::ease::backIn, 0.5f, -0.087698f},
    {"backIn", eng::ease::backIn, 0.9f, 0.591172f},
    {"backOut", eng::ease::backOut, 0.1f, 0.408828f},
    {"backOut", eng::ease::backOut, 0.5f, 1.087697f},
    {"backOut", eng::ease::backOut, 0.75f, 1.064137f},
    {"backInOut", eng::ease::backInOut, 0.1f, -0.037519f},
    {"backInOut", eng::ease::backInOut, 0.25f, -0.099682f},
    {"backInOut", eng::ease::backInOut, 0.5f, 0.5f},
    {"backInOut", eng::ease::backInOut, 0.75f, 1.099682f},
    {"elasticInOut", elastic, 0.4f, -0.0625f},
    {"elasticInOut", elastic, 0.45f, -0.125f},
    {"elasticInOut", elastic, 0.5f, 0.5f},
    {"elasticInOut", elastic, 0.55f, 1.125f},
    {"elasticInOut", elastic, 0.7f, 1.015625f},
};

class EasingCurve : public testing::TestWithParam<CurvePoint> {};

TEST_P(EasingCurve, MatchesClosedForm) {
  const CurvePoint& p = GetParam();
  EXPECT_NEAR(p.f(p.t), p.expected, 1e-5) << p.curve << " at " << p.t;
}

INSTANTIATE_TEST_SUITE_P(KnownPoints, EasingCurve, testing::ValuesIn(kPoints));

const Curve kCurves[] = {eng::ease::backIn, eng::ease::backOut, eng::ease::backInOut, elastic};

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Curve f : kCurves) {
    EXPECT_NEAR(f(0), 0, 1e-6);
    EXPECT_NEAR(f(1), 1, 1e-6);
  }
}

TEST(Easing, InOutCurvesArePointSymmetricAboutTheMiddle) {
  for (Curve f : {eng::ease::backInOut, elastic}) {
    for (float t : {0.05f, 0.2f, 0.35f, 0.48f}) {
      EXPECT_NEAR(f(1 - t), 1 - f(t), 1e-5) << t;
    }
  }
}

TEST(Easing, BackOutMirrorsBackInAndOvershootsByAboutTenPercent) {
  float peak = 0;
  for (int i = 0; i <= 1000; ++i) {
    const float t = i / 1000.0f;
    EXPECT_NEAR(eng::ease::backOut(t), 1 - eng::ease::backIn(1 - t), 1e-5);
    peak = std::max(peak, eng::ease::backOut(t));
  }
  EXPECT_NEAR(peak, 1.1f, 1e-3);
}

TEST(Easing, ElasticPeriodShapesTheWobble) {
  // With p = 0.45, s = 0.1125: at t = 0.4 (u = −0.2), −½·¼·sin(−0.3125·2π/0.45).
  EXPECT_NEAR(eng::ease::elasticInOut(0.4f, 0.45f), -0.117462f, 1e-5);
  EXPECT_NEAR(eng::ease::elasticInOut(0.25f, 0.45f), 0.011969f, 1e-5);
  // A period of 0 would divide by zero; it falls back to the default.
  EXPECT_FLOAT_EQ(eng::ease::elasticInOut(0.45f, 0), elastic(0.45f));
}

}  // namespace
