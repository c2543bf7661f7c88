// What our rasteriser (nanosvg, inside SDL_image) cannot draw, or draws
// wrongly, in one SVG document: filters, masks, clip paths, text, <use>,
// embedded images, CSS, group opacity, and gradients whose coordinates are
// not percentages of the shape they fill. Only the elements and attributes
// it draws are let through, so a drawing looks in the game as it does in an
// editor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace art {

// One line per problem found in `svg`, naming the element; empty when clean.
std::vector<std::string> lintSvg(std::string_view svg);

}  // namespace art
