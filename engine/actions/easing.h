// Easing curves: the standard back and elastic equations on t in 0..1.
#pragma once

namespace eng::ease {

inline constexpr float kBackOvershoot = 1.70158f;

float backIn(float t);
float backOut(float t);
// In-out uses the overshoot 1.70158 · 1.525.
float backInOut(float t);
// A period of 0 or less falls back to the default 0.3.
float elasticInOut(float t, float period = 0.3f);

}  // namespace eng::ease
