// Our SVG art as the rasteriser is handed it: the document's view box, and
// the document sized to the pixels it is drawn into.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng::sdl {

struct ViewBox {
  float x = 0, y = 0, width = 0, height = 0;
};

// The view box of an SVG document's root: its viewBox, else its width and
// height as plain numbers; nothing when the text is not an SVG document
// (with the reason in *why) or its box is empty.
std::optional<ViewBox> svgViewBox(std::string_view svg, std::string* why);

// `svg` with its root sized `width` x `height` and its view box stretched
// over them, so the rasteriser fills exactly those pixels whatever the
// aspect; nothing, with the reason in *why, when it is not an SVG document.
std::optional<std::string> svgSizedTo(std::string_view svg, int width, int height,
                                      std::string* why);

}  // namespace eng::sdl
