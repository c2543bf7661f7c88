/*
 * Computes the curves, which run from 0 to 1 but may leave that range on the way.
 */
#include "engine/actions/easing.h"

#include <cmath>
#include <numbers>

namespace eng::ease {

float backIn(float t) {
  constexpr float s = kBackOvershoot;
  return t * t * ((s + 1) * t - s);
}

// This is backIn turned around: backOut(t) equals 1 - backIn(1 - t).
float backOut(float t) {
  constexpr float s = kBackOvershoot;
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}

float backInOut(float t) {
  constexpr float s = kBackOvershoot * 1.525f;
  t *= 2;
  if (t < 1) return t * t * ((s + 1) * t - s) / 2;
  t -= 2;
  return (t * t * ((s + 1) * t + s) + 2) / 2;
}

float elasticInOut(float t, float period) {
  // The ends are returned as they are because the formula misses them slightly: with period 0.3 it
  // gives about -0.00024 at 0.
  if (t == 0 || t == 1) return t;
  if (period <= 0) period = 0.3f;
  const float s = period / 4;
  const float w = 2 * std::numbers::pi_v<float> / period;
  const float t2 = 2 * t - 1;
  if (t < 0.5f) return -0.5f * std::pow(2.0f, 10 * t2) * std::sin((t2 - s) * w);
  return 0.5f * std::pow(2.0f, -10 * t2) * std::sin((t2 - s) * w) + 1;
}

}  // namespace eng::ease
