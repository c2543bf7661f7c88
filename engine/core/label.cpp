/*
 * Keeps a label's content size in step with its text, using one process-wide measurer or a fixed
 * estimate. A measurer set later does not resize existing labels until their text changes.
 */
#include "engine/core/label.h"

#include <algorithm>

namespace eng {
namespace {

Label::Measurer& measurerSlot() {
  static Label::Measurer measurer;
  return measurer;
}

}  // namespace

void Label::setMeasurer(Measurer measurer) {
  measurerSlot() = std::move(measurer);
}

Size Label::estimateSize(float size, const std::string& text) {
  // Counts characters (UTF-8 lead bytes) per line; the widest line sets the width.
  std::size_t widest = 0, current = 0, lines = 1;
  for (const char c : text) {
    if (c == '\n') {
      // A trailing newline counts as a further line.
      ++lines;
      current = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte character
      // counts once.
      widest = std::max(widest, ++current);
    }
  }
  return {0.55f * size * static_cast<float>(widest), 1.25f * size * static_cast<float>(lines)};
}

std::shared_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile,
                                            float size) {
  return std::make_shared<Label>(text, fontFile, size);
}

std::shared_ptr<Label> Label::createWithSystemFont(const std::string& text,
                                                   const std::string& fontName, float size) {
  return std::make_shared<Label>(text, fontName, size);
}

Label::Label(std::string text, std::string font, float size)
    : text_(std::move(text)), font_(std::move(font)), size_(size) {
  measure();
}

void Label::setString(const std::string& text) {
  // Equal text returns early and so skips a needless measurement.
  if (text == text_) return;
  text_ = text;
  measure();
}

void Label::measure() {
  const auto& measurer = measurerSlot();
  setContentSize(measurer ? measurer(font_, size_, text_) : estimateSize(size_, text_));
}

}  // namespace eng
