/*
 * Turns one JSON value into a size and a look. The size decides whether there is an entry at all,
 * while a bad colour or caption costs only itself. Problems are worded to follow an entry's name,
 * which the caller supplies along with the logging.
 */
#include "engine/media/manifest_entry.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

// [width, height] with both positive numbers.
std::optional<Size> parseSize(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    return std::nullopt;
  const auto w = value[0].get<double>(), h = value[1].get<double>();
  // Negated comparisons also refuse NaN, which w <= 0 would let through.
  if (!(w > 0) || !(h > 0)) return std::nullopt;
  return Size(static_cast<float>(w), static_cast<float>(h));
}

// One line of printable text, short enough to write across a box.
std::optional<std::string> parseCaption(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  auto text = value.get<std::string>();
  // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and pass for
  // control characters.
  const bool control = std::any_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
  if (control || text.size() > kMaxCaptionBytes) return std::nullopt;
  return text;
}

}  // namespace

std::optional<Color4> parseColour(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  // Alpha starts at 255, so the six-digit form comes out opaque.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  // Seven characters give i = 0 to 2, nine give 0 to 3, one channel per pair of digits.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const char* first = text.data() + 1 + i * 2;
    const auto [end, error] = std::from_chars(first, first + 2, channels[i], 16);
    // from_chars stops at the first non-hex character without an error: "1g" reads as 1, and only
    // the end pointer shows it.
    if (error != std::errc() || end != first + 2) return std::nullopt;
  }
  return Color4{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<ManifestEntry> parseManifestEntry(const nlohmann::json& value,
                                                std::vector<std::string>& problems) {
  if (value.is_array()) {
    if (const auto size = parseSize(value)) return ManifestEntry{*size, {}};
    problems.push_back("is not [width, height], skipped");
    return std::nullopt;
  }
  if (!value.is_object()) {
    problems.push_back("is neither [width, height] nor an object with a \"size\", skipped");
    return std::nullopt;
  }
  const auto sizeField = value.find("size");
  const auto size = sizeField == value.end() ? std::nullopt : parseSize(*sizeField);
  if (!size) {
    // Reached both when the field is absent and when it is malformed.
    problems.push_back("has no \"size\": [width, height], skipped");
    return std::nullopt;
  }
  ManifestEntry entry{*size, {}};
  for (const auto& [key, field] : value.items()) {
    if (key == "size") continue;
    if (key == "colour") {
      entry.look.colour = field.is_string() ? parseColour(field.get<std::string>()) : std::nullopt;
      if (!entry.look.colour)
        problems.push_back("\"colour\" is not \"#rrggbb\" or \"#rrggbbaa\", left out");
    } else if (key == "caption") {
      entry.look.caption = parseCaption(field);
      if (!entry.look.caption)
        problems.push_back("\"caption\" is not one line of text of at most " +
                           std::to_string(kMaxCaptionBytes) + " bytes, left out");
    } else {
      problems.push_back("unknown field \"" + key + "\", ignored");
    }
  }
  return entry;
}

}  // namespace eng
