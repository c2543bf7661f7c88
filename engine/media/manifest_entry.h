// One entry of the placeholder manifest: the size of an image that has no
// file yet and how its placeholder looks. assets/manifest/README.md describes
// the format.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

// How the placeholder of an image is drawn, beyond its size. Without either
// field it is a box in a colour of the name's own with the file name on it.
struct PlaceholderLook {
  std::optional<Color4> colour;        // the box's fill, alpha included
  std::optional<std::string> caption;  // written large, the file name small below it
  bool operator==(const PlaceholderLook&) const = default;
};

struct ManifestEntry {
  Size size;
  PlaceholderLook look;
};

// Longest caption in bytes: a caption is one short line.
inline constexpr std::size_t kMaxCaptionBytes = 64;

// The entry `value`: [w, h], or {"size": [w, h], "colour": "#rrggbb[aa]",
// "caption": "text"}. Nothing when it has no usable size. Each problem found
// (a broken size, colour or caption, an unknown field) is added to `problems`
// as one line; a broken colour or caption leaves that part of the look out.
std::optional<ManifestEntry> parseManifestEntry(const nlohmann::json& value,
                                                std::vector<std::string>& problems);

// "#rrggbb" (opaque) or "#rrggbbaa", hex digits in either case.
std::optional<Color4> parseColour(std::string_view text);

}  // namespace eng
