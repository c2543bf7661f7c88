// A bar progress timer over a sprite's image. The midpoint is where the fill
// starts and the change rate which axes it grows along: midpoint (0, y) with
// rate (1, 0) fills left to right. An empty bar draws nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"

namespace eng {

class ProgressBar : public Node {
 public:
  static std::shared_ptr<ProgressBar> create(const std::string& image);
  explicit ProgressBar(const std::string& image);

  const char* kind() const override { return "progress"; }
  std::string assetName() const override { return image_; }
  const std::string& imageName() const { return image_; }

  void setMidpoint(Vec2 m) { midpoint_ = m; }
  Vec2 getMidpoint() const { return midpoint_; }
  void setBarChangeRate(Vec2 r) { changeRate_ = r; }
  Vec2 getBarChangeRate() const { return changeRate_; }
  // Clamped to 0..100.
  void setPercentage(float percent);
  float getPercentage() const { return percent_; }

  // The part of the image shown, in content space (an empty rect when 0 %).
  Rect filledRect() const;

 private:
  std::string image_;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 changeRate_{1, 1};
  float percent_ = 0;
};

}  // namespace eng
