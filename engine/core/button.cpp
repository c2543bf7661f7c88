#include "engine/core/button.h"

#include "engine/media/image_cache.h"
#include "engine/runtime/director.h"

namespace eng {

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed) {
  auto button = std::make_shared<Button>(normal, pressed);
  // The listener holds the button weakly, so a button removed from its scene
  // is not kept alive by its own touches.
  std::weak_ptr<Button> weak = button;
  auto listener = std::make_shared<TouchListener>();
  listener->swallow = true;
  listener->onBegan = [weak](const Touch& t) {
    const auto self = weak.lock();
    return self && self->onBegan(t);
  };
  listener->onMoved = [weak](const Touch& t) {
    if (const auto self = weak.lock()) self->onMoved(t);
  };
  listener->onEnded = [weak](const Touch& t) {
    if (const auto self = weak.lock()) self->onEnded(t);
  };
  listener->onCancelled = [weak](const Touch& t) {
    if (const auto self = weak.lock()) self->onCancelled(t);
  };
  button->addTouchListener(std::move(listener));
  return button;
}

Button::Button(std::string normal, std::string pressed)
    : normal_(std::move(normal)), pressed_(std::move(pressed)) {
  auto& images = Director::instance().imageCache();
  if (!normal_.empty()) {
    setContentSize(images.sizeOf(normal_));
  } else if (!pressed_.empty()) {
    setContentSize(images.sizeOf(pressed_));
  } else {
    setContentSize(ImageCache::kDefaultSize);
  }
}

const std::string& Button::currentImage() const {
  return pressedNow_ && !pressed_.empty() ? pressed_ : normal_;
}

bool Button::onBegan(const Touch& touch) {
  if (!enabled_) return false;
  for (const Node* n = this; n; n = n->getParent())
    if (!n->isVisible()) return false;
  if (!hit(touch.location)) return false;
  setPressed(true);
  notify(TouchEvent::Began);
  return true;
}

void Button::onMoved(const Touch&) {
  notify(TouchEvent::Moved);
}

void Button::onEnded(const Touch& touch) {
  // Tested against the box as the child sees it, zoom included.
  const bool inside = hit(touch.location);
  setPressed(false);
  notify(inside ? TouchEvent::Ended : TouchEvent::Cancelled);
}

void Button::onCancelled(const Touch&) {
  setPressed(false);
  notify(TouchEvent::Cancelled);
}

bool Button::hit(Vec2 worldPoint) const {
  // A collapsed button has a box of no area, which must not take the touches
  // that land on its edge or point.
  if (isCollapsed()) return false;
  const Node* parent = getParent();
  const auto local = parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
  return local && getBoundingBox().containsPoint(*local);
}

void Button::setPressed(bool pressed) {
  if (pressed == pressedNow_) return;
  pressedNow_ = pressed;
  if (pressed && zoomOnPress_) {
    restScaleX_ = getScaleX();
    restScaleY_ = getScaleY();
    setScale(restScaleX_ * (1 + zoomScale_), restScaleY_ * (1 + zoomScale_));
    zoomed_ = true;
  } else if (!pressed && zoomed_) {
    setScale(restScaleX_, restScaleY_);
    zoomed_ = false;
  }
}

void Button::notify(TouchEvent event) {
  // A copy: the callback may replace itself or release the button's scene.
  if (const auto callback = callback_) callback(this, event);
}

}  // namespace eng
