/*
 * Walks the text one sequence at a time: the lead byte gives the length and first bits, each
 * continuation byte adds six more, and the first bad sequence ends the check.
 */
#include "engine/core/utf8.h"

#include <cstddef>

namespace eng {

bool isValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >> 5 == 0x6) {
      length = 2, code = lead & 0x1F;
    } else if (lead >> 4 == 0xE) {
      length = 3, code = lead & 0x0F;
    } else if (lead >> 3 == 0x1E) {
      length = 4, code = lead & 0x07;
    } else {
      return false;
    }
    if (text.size() - i < static_cast<std::size_t>(length)) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if (next >> 6 != 0x2) return false;
      code = code << 6 | (next & 0x3F);
    }
    // Smallest code that needs each length: C0 80 decodes to 0, below 0x80, so it is refused as
    // overlong.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return false;
    i += length;
  }
  return true;
}

}  // namespace eng
