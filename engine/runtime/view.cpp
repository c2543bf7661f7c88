#include "engine/runtime/view.h"

#include <utility>

namespace eng {
namespace {

// Design units per window pixel along one axis; 1 for a window of no size,
// so a minimised window maps points without dividing by zero.
float ratio(float design, float frame) {
  return frame > 0 ? design / frame : 1.0f;
}

}  // namespace

View::View(std::string name, Size frameSize) : name_(std::move(name)), frameSize_(frameSize) {}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy /*policy*/) {
  designSize_ = {width, height};
  hasDesign_ = true;
}

Size View::designSize() const {
  return hasDesign_ ? designSize_ : frameSize_;
}

Vec2 View::viewToDesign(Vec2 pixel) const {
  const Size d = designSize();
  const float sx = ratio(d.width, frameSize_.width);
  const float sy = ratio(d.height, frameSize_.height);
  return {pixel.x * sx, (frameSize_.height - pixel.y) * sy};
}

Vec2 View::designToView(Vec2 design) const {
  const Size d = designSize();
  const float sx = ratio(d.width, frameSize_.width);
  const float sy = ratio(d.height, frameSize_.height);
  return {design.x / sx, frameSize_.height - design.y / sy};
}

}  // namespace eng
