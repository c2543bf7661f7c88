/*
 * Shows one image and takes its content size from the image cache; an empty name gives a zero size
 * without asking the cache.
 */
#include "engine/core/sprite.h"

#include "engine/runtime/director.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::create(const std::string& image) {
  return std::make_shared<Sprite>(image);
}

Sprite::Sprite(const std::string& image) {
  setTexture(image);
}

void Sprite::setTexture(const std::string& image) {
  image_ = image;
  setContentSize(image.empty() ? Size{} : Director::instance().imageCache().sizeOf(image));
}

}  // namespace eng
