// A node that shows one image, placed by its anchor point (the centre by
// default) and sized from the image cache; a missing image still has its
// manifest size and draws as a placeholder.
#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"

namespace eng {

class Sprite : public Node {
 public:
  static std::shared_ptr<Sprite> create(const std::string& image);
  explicit Sprite(const std::string& image);

  const char* kind() const override { return "sprite"; }
  std::string assetName() const override { return image_; }

  // Picture swap: shows `image` and takes its size.
  void setTexture(const std::string& image);
  const std::string& imageName() const { return image_; }

  void setFlippedX(bool f) { flippedX_ = f; }
  bool isFlippedX() const { return flippedX_; }
  void setFlippedY(bool f) { flippedY_ = f; }
  bool isFlippedY() const { return flippedY_; }

 private:
  std::string image_;
  bool flippedX_ = false, flippedY_ = false;
};

}  // namespace eng
