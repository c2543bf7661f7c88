/*
 * Converts between WAV bytes and interleaved float samples. Reading loads the whole file, walks
 * its chunks, remembers the format fields and returns as soon as it has decoded a data chunk, so
 * the format chunk has to come first. Writing goes the other way with a fixed 44-byte header
 * followed by 16-bit samples. Both directions put bytes together by hand in little-endian order,
 * so the result does not depend on the machine's byte order.
 */
#include "tools/sound/audio_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace sound {
namespace {

std::uint32_t le32(const unsigned char* p) {
  // The top byte is widened to unsigned before its shift, because a value of 128 or more shifted
  // by 24 does not fit a signed int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

float AudioBuffer::peak() const {
  // Starting from 0 makes an empty buffer's peak 0.
  float top = 0;
  for (const float s : samples) top = std::max(top, std::fabs(s));
  return top;
}

void AudioBuffer::scale(float gain) {
  for (float& s : samples) s *= gain;
}

std::optional<AudioBuffer> readWav(const std::filesystem::path& file, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<AudioBuffer> {
    if (error) *error = file.string() + ": " + why;
    return std::nullopt;
  };
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return fail("not a WAV file");
  int format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id(bytes.begin() + at, bytes.begin() + at + 4);
    const std::size_t size = le32(&bytes[at + 4]);
    const std::size_t body = at + 8;
    // Only a data chunk may claim more bytes than the file holds; its end is cut to the file's
    // size below.
    if (body + size > bytes.size() && id != "data")
      return fail("chunk " + id + " runs past the end");
    if (id == "fmt " && size >= 16) {
      format = le16(&bytes[body]);
      channels = le16(&bytes[body + 2]);
      rate = le32(&bytes[body + 4]);
      bits = le16(&bytes[body + 14]);
      // The extensible form keeps the real format code in the first two bytes of its sub-format
      // field, 24 bytes into the chunk, hence the need for 26 bytes.
      if (format == 0xFFFE && size >= 26) format = le16(&bytes[body + 24]);  // extensible
    } else if (id == "data") {
      // A data chunk met before any format chunk fails here too, since rate is still 0.
      if (rate != kRate || channels < 1 || channels > 2) return fail("not 44100 Hz mono or stereo");
      const std::size_t end = std::min(bytes.size(), body + size);
      AudioBuffer audio;
      audio.channels = channels;
      if (format == 1 && bits == 16) {
        for (std::size_t p = body; p + 2 <= end; p += 2)
          audio.samples.push_back(static_cast<std::int16_t>(le16(&bytes[p])) / 32768.0f);
      } else if (format == 3 && bits == 32) {
        for (std::size_t p = body; p + 4 <= end; p += 4) {
          const std::uint32_t word = le32(&bytes[p]);
          float value;
          std::memcpy(&value, &word, sizeof value);
          audio.samples.push_back(value);
        }
      } else {
        return fail("samples are neither 16-bit PCM nor 32-bit float");
      }
      // Drops an incomplete last frame: 5 stereo samples make 2 frames, so 4 samples stay.
      audio.samples.resize(audio.frames() * static_cast<std::size_t>(channels));
      return audio;
    }
    // Chunks start at even offsets: a 5-byte chunk at 12 has its body at 20 and the next chunk at
    // 26.
    at = body + size + (size & 1);
  }
  return fail("no data chunk");
}

bool writeWav(const std::filesystem::path& file, const AudioBuffer& audio) {
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 24)};
    out.write(reinterpret_cast<const char*>(b), 4);
  };
  auto u16 = [&](std::uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    out.write(reinterpret_cast<const char*>(b), 2);
  };
  const auto channels = static_cast<std::uint16_t>(audio.channels);
  const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data header make 36.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(channels);
  u32(kRate);
  u32(kRate * 2u * channels);
  u16(static_cast<std::uint16_t>(2 * channels));
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (const float s : audio.samples) {
    // Clamping comes first so that the value fits 16 bits: 1.0 and anything above it become 32767,
    // -1.0 and below become -32767.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return static_cast<bool>(out);
}

}  // namespace sound
