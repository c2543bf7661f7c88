/*
 * Shapes sounds in place and judges how well a loop closes. Trimming, fading and the two ways of
 * folding set the length and edges; levelling comes after them, since it measures whatever
 * remains. It alternates gain and peak limiting until the loudness fits. The seam check compares
 * the step from the last frame back to the first with the steps found inside the same sound.
 */
#include "tools/sound/mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound/loudness.h"

namespace sound {
namespace {

// Rises from 0 through 0.5 at the middle to 1. The clamp lets callers pass positions beyond the
// fade, which then get full gain.
double raisedCosine(double x) {
  return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

}  // namespace

void trimSilence(AudioBuffer& audio, double thresholdDb, double padBefore, double padAfter) {
  // The threshold is relative to the sound's own peak: -45 dB is about 0.0056 of it. An all-zero
  // sound gets a threshold of 0, so nothing falls below it and nothing is cut.
  const float threshold = audio.peak() * static_cast<float>(std::pow(10.0, thresholdDb / 20.0));
  const std::size_t frames = audio.frames(), ch = static_cast<std::size_t>(audio.channels);
  std::size_t first = frames, last = 0;
  for (std::size_t i = 0; i < frames * ch; ++i) {
    if (std::fabs(audio.samples[i]) < threshold) continue;
    // Dividing by the channel count gives the frame, so a frame is kept as soon as one of its
    // channels is loud enough.
    first = std::min(first, i / ch);
    last = std::max(last, i / ch);
  }
  if (first > last) return;
  const auto before = static_cast<std::size_t>(padBefore * kRate);
  const auto after = static_cast<std::size_t>(padAfter * kRate);
  // The comparison avoids an unsigned subtraction below 0 when the sound starts within the
  // padding.
  first = first > before ? first - before : 0;
  last = std::min(frames - 1, last + after);
  audio.samples =
      std::vector<float>(audio.samples.begin() + static_cast<std::ptrdiff_t>(first * ch),
                         audio.samples.begin() + static_cast<std::ptrdiff_t>((last + 1) * ch));
}

void fadeEdges(AudioBuffer& audio, double in, double out) {
  const std::size_t frames = audio.frames(), ch = static_cast<std::size_t>(audio.channels);
  const double inFrames = in * kRate, outFrames = out * kRate;
  for (std::size_t i = 0; i < frames; ++i) {
    double gain = 1.0;
    // A length of 0 skips its fade and the division with it. Otherwise the first frame, and
    // likewise the last, gets a gain of exactly 0; where both fades overlap, their gains multiply.
    if (inFrames > 0) gain *= raisedCosine(static_cast<double>(i) / inFrames);
    if (outFrames > 0) gain *= raisedCosine(static_cast<double>(frames - 1 - i) / outFrames);
    for (std::size_t c = 0; c < ch; ++c) audio.samples[i * ch + c] *= static_cast<float>(gain);
  }
}

void foldCrossfade(AudioBuffer& audio, std::size_t loopFrames) {
  const std::size_t ch = static_cast<std::size_t>(audio.channels);
  // The inner minimum keeps the unsigned difference from wrapping when the audio is shorter than
  // the loop. The outer one keeps the crossfade within the loop.
  const std::size_t extra =
      std::min(audio.frames() - std::min(audio.frames(), loopFrames), loopFrames);
  for (std::size_t i = 0; i < extra; ++i) {
    const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(extra);
    // The squares of the two gains add up to 1, which holds the power steady when the two parts
    // are unrelated, such as noise. The head starts almost entirely as the audio that followed the
    // loop's end, so the jump back continues it.
    const double in = std::sin(0.5 * std::numbers::pi * x),
                 out = std::cos(0.5 * std::numbers::pi * x);
    for (std::size_t c = 0; c < ch; ++c) {
      float& head = audio.samples[i * ch + c];
      head = static_cast<float>(head * in + audio.samples[(loopFrames + i) * ch + c] * out);
    }
  }
  audio.samples.resize(std::min(audio.frames(), loopFrames) * ch);
}

void foldTail(AudioBuffer& audio, std::size_t loopFrames) {
  const std::size_t ch = static_cast<std::size_t>(audio.channels);
  if (loopFrames == 0) return;
  // The divisor is a whole number of frames, so each sample returns to its own channel. A tail
  // longer than the loop wraps around more than once.
  for (std::size_t i = loopFrames * ch; i < audio.samples.size(); ++i)
    audio.samples[i % (loopFrames * ch)] += audio.samples[i];
  audio.samples.resize(std::min(audio.frames(), loopFrames) * ch);
}

// A look-ahead peak limiter: the gain falls smoothly (raised cosine over
// 3 ms) before a peak that would pass `ceiling`, and recovers over 60 ms.
void limit(AudioBuffer& audio, float ceiling) {
  const std::size_t frames = audio.frames(), ch = static_cast<std::size_t>(audio.channels);
  // One gain per frame, set by its loudest channel, applies to all channels and so keeps the
  // stereo balance.
  std::vector<double> need(frames, 1.0);
  for (std::size_t i = 0; i < frames; ++i)
    for (std::size_t c = 0; c < ch; ++c) {
      const float s = std::fabs(audio.samples[i * ch + c]);
      if (s > ceiling) need[i] = std::min(need[i], double(ceiling / s));
    }
  // This comes to 132 frames.
  const std::size_t ahead = kRate * 3 / 1000;
  std::vector<double> gain(frames, 1.0);
  for (std::size_t i = 0; i < frames; ++i) {
    if (need[i] >= 1.0) continue;
    // At k = 0 the gain is the full reduction, and at k = 132 it is back to 1. The minimum lets
    // the stronger of two overlapping reductions win.
    for (std::size_t k = 0; k <= ahead && k <= i; ++k) {
      const double shaped = 1.0 - (1.0 - need[i]) * raisedCosine(1.0 - double(k) / double(ahead));
      gain[i - k] = std::min(gain[i - k], shaped);
    }
  }
  // The 60 ms are a time constant: about 63 % of the reduction is gone after that time. The pass
  // runs forward because each gain builds on the one before, and it can only lower gains, so the
  // peaks stay covered.
  const double recover = 1.0 - std::exp(-1.0 / (0.06 * kRate));
  for (std::size_t i = 1; i < frames; ++i)
    gain[i] = std::min(gain[i], gain[i - 1] + (1.0 - gain[i - 1]) * recover);
  for (std::size_t i = 0; i < frames; ++i)
    for (std::size_t c = 0; c < ch; ++c) audio.samples[i * ch + c] *= static_cast<float>(gain[i]);
}

double normalise(AudioBuffer& audio, double targetLufs, double ceilingDb) {
  const auto ceiling = static_cast<float>(std::pow(10.0, ceilingDb / 20.0));
  double loudness = integratedLoudness(audio);
  // Limiting lowers the loudness, so gain and limit go round until they
  // land on the target (a click's peaks flatten a little more each time).
  for (int round = 0;
       round < 12 && std::isfinite(loudness) && std::fabs(loudness - targetLufs) > 0.02; ++round) {
    // From -20 to a target of -14 the factor is 10^(6/20), about 2. Limiting comes after scaling,
    // so a round ends with the peaks held down. Silence measures minus infinity and skips the
    // loop.
    audio.scale(static_cast<float>(std::pow(10.0, (targetLufs - loudness) / 20.0)));
    limit(audio, ceiling);
    loudness = integratedLoudness(audio);
  }
  // This is the last measurement, which may still be off the target after 12 rounds.
  return loudness;
}

bool Seam::smooth() const {
  // With a usual step of 0.01, a jump of up to 0.022 passes. The constant leaves some room for
  // very quiet sounds.
  return jump <= 2.0 * usualStep + 0.002 && levelStepDb <= usualLevelStepDb + 1.0;
}

namespace {

double percentile(std::vector<double> values, double fraction) {
  // Takes its own copy because the selection reorders it. The index rounds down: for 101 values
  // and 0.999 it is 99, which passes over the single largest.
  if (values.empty()) return 0;
  const auto at = static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + at, values.end());
  return values[static_cast<std::size_t>(at)];
}

}  // namespace

Seam seamOf(const AudioBuffer& audio) {
  Seam seam;
  const std::size_t frames = audio.frames(), ch = static_cast<std::size_t>(audio.channels);
  const std::size_t window = kRate / 50;  // 20 ms
  // Below 80 ms there are too few windows to compare, and the seam keeps its default figures.
  if (frames < 4 * window) return seam;
  std::vector<double> steps;
  steps.reserve(frames * ch);
  for (std::size_t i = 1; i < frames; ++i)
    for (std::size_t c = 0; c < ch; ++c)
      steps.push_back(std::fabs(audio.samples[i * ch + c] - audio.samples[(i - 1) * ch + c]));
  for (std::size_t c = 0; c < ch; ++c)
    seam.jump = std::max(
        seam.jump, double(std::fabs(audio.samples[c] - audio.samples[(frames - 1) * ch + c])));
  seam.usualStep = percentile(std::move(steps), 0.999);
  // Levels of 20 ms windows, the last one ending at the seam.
  std::vector<double> levels, levelSteps;
  // Starting at the remainder makes the windows end exactly on the last frame: 4000 frames start
  // at 472.
  for (std::size_t start = frames % window; start + window <= frames; start += window)
    levels.push_back(std::max(-100.0, rmsDb(audio, start, window)));
  for (std::size_t k = 1; k < levels.size(); ++k)
    levelSteps.push_back(std::fabs(levels[k] - levels[k - 1]));
  // The first window is measured from frame 0 separately, because the row of windows above may
  // start later.
  seam.levelStepDb = std::fabs(std::max(-100.0, rmsDb(audio, 0, window)) - levels.back());
  seam.usualLevelStepDb = percentile(std::move(levelSteps), 0.999);
  return seam;
}

}  // namespace sound
