// A text label from a TrueType file by name or a system font. Its content
// size comes from the font when the backend can measure it, else from an
// estimate, so layouts work headless too.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"

namespace eng {

class Label : public Node {
 public:
  // Measures `text` in `font` at `size` points; set by a backend that has fonts.
  using Measurer =
      std::function<Size(const std::string& font, float size, const std::string& text)>;
  static void setMeasurer(Measurer measurer);
  // The size used when no measurer is set: 0.55 of the font size per
  // character of the widest line, 1.25 of it per line.
  static Size estimateSize(float size, const std::string& text);

  // A label in a TrueType file or a system font, both found by name when
  // drawn and measured.
  static std::shared_ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                              float size);
  static std::shared_ptr<Label> createWithSystemFont(const std::string& text,
                                                     const std::string& fontName, float size);
  Label(std::string text, std::string font, float size);

  const char* kind() const override { return "label"; }
  std::string assetName() const override { return font_; }

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setTextColor(Color4 c) { textColor_ = c; }
  Color4 getTextColor() const { return textColor_; }
  const std::string& fontName() const { return font_; }
  float fontSize() const { return size_; }

 private:
  void measure();
  std::string text_;
  std::string font_;
  float size_;
  Color4 textColor_;
};

}  // namespace eng
