// A sound as the pack tool handles it: float samples in -1..1, interleaved,
// at the pack's one sample rate.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sound {

inline constexpr int kRate = 44100;

struct AudioBuffer {
  int channels = 1;
  std::vector<float> samples;

  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  double seconds() const { return static_cast<double>(frames()) / kRate; }
  float peak() const;
  void scale(float gain);
};

// Reads a WAV file of 16-bit PCM or 32-bit float samples at kRate; nothing,
// with the reason in `error`, for anything else.
std::optional<AudioBuffer> readWav(const std::filesystem::path& file, std::string* error);
// Writes 16-bit PCM, rounded to the nearest step (no dither, so the same
// samples always give the same bytes).
bool writeWav(const std::filesystem::path& file, const AudioBuffer& audio);

}  // namespace sound
