// The pack tool's measures and finishing steps on sounds whose answers are
// known: the loudness of reference sines, a loop cut mid-wave against one
// closed on itself, and the limiter's ceiling.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/sound/audio_buffer.h"
#include "tools/sound/loudness.h"
#include "tools/sound/mastering.h"
#include "tools/sound/synth.h"

namespace {

using sound::AudioBuffer;
using sound::kRate;

// `seconds` of a sine of `hz` at `peakDb`, on `channels` channels.
AudioBuffer sine(double hz, double peakDb, double seconds, int channels = 1) {
  AudioBuffer audio;
  audio.channels = channels;
  const double amp = std::pow(10.0, peakDb / 20.0);
  const auto frames = static_cast<std::size_t>(seconds * kRate);
  for (std::size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      audio.samples.push_back(
          static_cast<float>(amp * std::sin(2 * std::numbers::pi * hz * double(i) / kRate)));
  return audio;
}

TEST(Loudness, ReadsTheReferenceSinesAsTheStandardDoes) {
  // EBU Tech 3341: a 1 kHz sine at -23 dBFS on both channels reads -23 LUFS;
  // on one channel, 3 LU less. Silence has no loudness.
  EXPECT_NEAR(sound::integratedLoudness(sine(1000, -23, 5, 2)), -23.0, 0.1);
  EXPECT_NEAR(sound::integratedLoudness(sine(1000, -23, 5, 1)), -26.0, 0.1);
  EXPECT_NEAR(sound::integratedLoudness(sine(1000, -23, 0.1, 1)), -26.0, 0.1)
      << "a click's own block";
  // K-weighting: the head's shelf lifts 4 kHz, the high pass cuts 30 Hz.
  EXPECT_GT(sound::integratedLoudness(sine(4000, -23, 2)), -26.0 + 2.5);
  EXPECT_LT(sound::integratedLoudness(sine(30, -23, 2)), -26.0 - 1.0);
  EXPECT_TRUE(std::isinf(sound::integratedLoudness(sine(1000, -200, 1))));
}

TEST(Normalise, LandsOnTheTargetAndKeepsUnderTheCeiling) {
  struct Case {
    const char* what;
    AudioBuffer audio;
    double target, ceiling;
  };
  // A click: all peak, little body, so only the limiter gets it to its loudness.
  const nlohmann::json click = {{{"wave", "sine"}, {"f", {1500, 800}}, {"decay", 0.01}}};
  Case cases[] = {{"a quiet steady tone", sine(440, -40, 2), -20, -6},
                  {"a loud steady tone", sine(440, -1, 2, 2), -26, -6},
                  {"a click", sound::synthesise(click, 0.08, 1), -20, -6}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(sound::normalise(c.audio, c.target, c.ceiling), c.target, 0.05);
    EXPECT_LE(20 * std::log10(c.audio.peak()), c.ceiling + 0.01);
  }
}

TEST(Seam, ALoopCutMidWaveIsHeardAndOneClosedOnItselfIsNot) {
  // 2.01 s of a 220 Hz tone: its end is not where its start is.
  AudioBuffer cut = sine(220, -12, 2.01);
  EXPECT_FALSE(sound::seamOf(cut).smooth());
  // The same rendered longer and crossfaded onto its start.
  AudioBuffer folded = sine(220, -12, 2.26);
  sound::foldCrossfade(folded, static_cast<std::size_t>(2.01 * kRate));
  EXPECT_EQ(folded.frames(), static_cast<std::size_t>(2.01 * kRate));
  EXPECT_TRUE(sound::seamOf(folded).smooth());
  // A loop that falls silent before it starts again loud.
  AudioBuffer gap = sine(220, -12, 2.0);
  for (std::size_t i = gap.frames() - kRate / 10; i < gap.frames(); ++i) gap.samples[i] = 0;
  EXPECT_FALSE(sound::seamOf(gap).smooth());
}

TEST(FoldTail, TheRingingPastTheLoopSoundsAtItsStart) {
  AudioBuffer audio;
  audio.samples = {0, 0, 0, 0, 0.5f, 0.25f};
  sound::foldTail(audio, 4);
  EXPECT_EQ(audio.samples, (std::vector<float>{0.5f, 0.25f, 0, 0}));
}

TEST(Synth, TheSameRecipeAndSeedGiveTheSameSamplesAndBadRecipesAreRefused) {
  const nlohmann::json noise = {{{"wave", "noise"}, {"bp", 1000}, {"dur", 0.2}}};
  EXPECT_EQ(sound::synthesise(noise, 0.3, 7).samples, sound::synthesise(noise, 0.3, 7).samples);
  EXPECT_NE(sound::synthesise(noise, 0.3, 7).samples, sound::synthesise(noise, 0.3, 8).samples);
  const nlohmann::json bad[] = {nlohmann::json::array(),
                                {{{"wave", "kazoo"}}},
                                {{{"f", "high"}}},
                                {{{"scatter", {{"rate", 0}}}}}};
  for (const auto& recipe : bad)
    EXPECT_THROW(sound::synthesise(recipe, 0.3, 1), sound::RecipeError) << recipe;
}

}  // namespace
