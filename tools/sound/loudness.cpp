/*
 * Measures how loud a buffer is, either as gated, frequency-weighted loudness or as the plain RMS
 * level of a range of frames. For the loudness each channel is filtered on its own, the squares
 * are added across channels, and the averages of overlapping blocks pass two gates before the
 * final mean. Powers are averaged as linear values and turned into decibels only for comparing and
 * for the result. Neither measurement changes the buffer.
 */
#include "tools/sound/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace sound {
namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double run(double x) {
    const double y = b0 * x + z1;
    // The order matters: z1 takes the old z2, which the next line overwrites.
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two K-weighting stages (a high shelf for the head, a high pass for
// the lowest bass), derived for kRate from their analogue prototypes.
std::vector<double> kWeighted(const AudioBuffer& audio, int channel) {
  const double fs = kRate;
  double k = std::tan(std::numbers::pi * 1681.974450955533 / fs);
  const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  double q = 0.7071752369554196;
  double a0 = 1.0 + k / q + k * k;
  Biquad shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
               (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
               (1.0 - k / q + k * k) / a0};
  k = std::tan(std::numbers::pi * 38.13547087602444 / fs);
  q = 0.5003270373238773;
  a0 = 1.0 + k / q + k * k;
  // The numerator 1, -2, 1 is left undivided by a0, as the standard's own coefficients are. It
  // sums to zero, so a constant offset is filtered out.
  Biquad highPass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  std::vector<double> out(audio.frames());
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The filters are local to the call, so each channel starts with cleared state and nothing
    // leaks from one into the next.
    const double x = audio.samples[i * audio.channels + channel];
    out[i] = highPass.run(shelf.run(x));
  }
  return out;
}

double toLufs(double power) {
  return -0.691 + 10.0 * std::log10(power);
}

}  // namespace

double integratedLoudness(const AudioBuffer& audio) {
  const std::size_t frames = audio.frames();
  if (frames == 0) return -std::numeric_limits<double>::infinity();
  std::vector<double> squares(frames, 0.0);
  for (int c = 0; c < audio.channels; ++c) {
    const auto weighted = kWeighted(audio, c);
    // Channels add with equal weight, so the same signal on two channels measures about 3 LU
    // louder than on one.
    for (std::size_t i = 0; i < frames; ++i) squares[i] += weighted[i] * weighted[i];
  }
  // A full block is 17640 frames and the step 4410. A sound of 1000 frames gets one block of 1000,
  // because a second one starting at 250 would not fit. The step is at least 1, or the loop would
  // not advance on tiny blocks.
  const std::size_t block = std::min<std::size_t>(frames, kRate * 4 / 10);
  const std::size_t step = std::max<std::size_t>(1, block / 4);
  std::vector<double> powers;
  for (std::size_t start = 0; start + block <= frames; start += step) {
    double sum = 0;
    for (std::size_t i = start; i < start + block; ++i) sum += squares[i];
    const double power = sum / static_cast<double>(block);
    // The test for zero comes first, so digital silence does not reach the logarithm.
    if (power > 0 && toLufs(power) > -70.0) powers.push_back(power);
  }
  if (powers.empty()) return -std::numeric_limits<double>::infinity();
  double mean = 0;
  for (const double p : powers) mean += p;
  mean /= static_cast<double>(powers.size());
  // The second gate is relative to the blocks that passed the first. The loudest of them is no
  // quieter than their mean and so lies above the gate, which keeps count from being 0 in the
  // division below.
  const double gate = toLufs(mean) - 10.0;
  double gated = 0;
  std::size_t count = 0;
  for (const double p : powers) {
    if (toLufs(p) <= gate) continue;
    gated += p;
    ++count;
  }
  return toLufs(gated / static_cast<double>(count));
}

double rmsDb(const AudioBuffer& audio, std::size_t first, std::size_t frames) {
  // Both ends are cut to the buffer, then turned from frames into samples. A range wholly past the
  // end becomes empty and yields minus infinity.
  const std::size_t begin = std::min(first, audio.frames()) * audio.channels;
  const std::size_t end = std::min(first + frames, audio.frames()) * audio.channels;
  if (end <= begin) return -std::numeric_limits<double>::infinity();
  double sum = 0;
  for (std::size_t i = begin; i < end; ++i) sum += double(audio.samples[i]) * audio.samples[i];
  return 10.0 * std::log10(sum / static_cast<double>(end - begin));
}

}  // namespace sound
