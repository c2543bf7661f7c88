#include "engine/core/progress_bar.h"

#include <algorithm>

#include "engine/runtime/director.h"

namespace eng {
namespace {

float clamp01(float v) {
  return v > 0 ? std::min(v, 1.0f) : 0.0f;
}

// The shown length along one axis and where it starts: a rate of 1 shows the
// fraction `p`, a rate of 0 the whole length; the midpoint decides which
// part of the remainder is left out before the shown part.
void fillAxis(float length, float midpoint, float rate, float p, float& start, float& shown) {
  const float r = clamp01(rate);
  shown = length * ((1 - r) + r * p);
  start = clamp01(midpoint) * (length - shown);
}

}  // namespace

std::shared_ptr<ProgressBar> ProgressBar::create(const std::string& image) {
  return std::make_shared<ProgressBar>(image);
}

ProgressBar::ProgressBar(const std::string& image) : image_(image) {
  setContentSize(Director::instance().imageCache().sizeOf(image));
}

void ProgressBar::setPercentage(float percent) {
  // NaN compares false both ways and so lands on 0.
  percent_ = percent > 0 ? std::min(percent, 100.0f) : 0.0f;
}

Rect ProgressBar::filledRect() const {
  if (percent_ <= 0) return {};
  const Size size = getContentSize();
  const float p = percent_ / 100;
  Rect shown;
  fillAxis(size.width, midpoint_.x, changeRate_.x, p, shown.origin.x, shown.size.width);
  fillAxis(size.height, midpoint_.y, changeRate_.y, p, shown.origin.y, shown.size.height);
  return shown;
}

}  // namespace eng
