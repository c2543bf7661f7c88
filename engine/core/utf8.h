// Checks that text is well-formed UTF-8, as JSON files and dumps require.
#pragma once

#include <string_view>

namespace eng {

// True for well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);

}  // namespace eng
