// The rendering view: the window's size in pixels and the design resolution
// laid over it. Under the exact-fit policy the design space is stretched
// independently in x and y to fill the whole window.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace eng {

enum class ResolutionPolicy { ExactFit };

class View {
 public:
  explicit View(std::string name, Size frameSize = {1024, 768});

  const std::string& name() const { return name_; }
  // The window size in pixels.
  Size frameSize() const { return frameSize_; }
  void setFrameSize(Size size) { frameSize_ = size; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  // The design size once set, else the frame size.
  Size designSize() const;
  // A point in window pixels (origin top-left) -> design point (origin bottom-left).
  Vec2 viewToDesign(Vec2 pixel) const;
  Vec2 designToView(Vec2 design) const;

 private:
  std::string name_;
  Size frameSize_;
  Size designSize_;
  bool hasDesign_ = false;
};

}  // namespace eng
