// A push button with normal and pressed images (either may be missing), a
// tag, optional zoom on press, and a callback with the touch event type. It
// swallows the touches that begin inside it while it and its ancestors are
// visible.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"

namespace eng {

class Button : public Node {
 public:
  using Callback = std::function<void(Button*, TouchEvent)>;

  static std::shared_ptr<Button> create(const std::string& normal, const std::string& pressed = "");
  Button(std::string normal, std::string pressed);

  const char* kind() const override { return "button"; }
  std::string assetName() const override { return normal_; }
  // The image drawn now: the pressed one while held (when it has one).
  const std::string& currentImage() const;

  void addTouchEventListener(Callback callback) { callback_ = std::move(callback); }
  // Zoom on press: the button grows by the zoom scale while held.
  void setPressedActionEnabled(bool enabled) { zoomOnPress_ = enabled; }
  bool isPressedActionEnabled() const { return zoomOnPress_; }
  void setZoomScale(float scale) { zoomScale_ = scale; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isHighlighted() const { return pressedNow_; }

 private:
  bool onBegan(const Touch& touch);
  void onMoved(const Touch& touch);
  void onEnded(const Touch& touch);
  void onCancelled(const Touch& touch);
  bool hit(Vec2 worldPoint) const;
  void setPressed(bool pressed);
  void notify(TouchEvent event);

  std::string normal_, pressed_;
  Callback callback_;
  bool zoomOnPress_ = false;
  float zoomScale_ = 0.1f;
  bool enabled_ = true;
  bool pressedNow_ = false;
  bool zoomed_ = false;
  float restScaleX_ = 1, restScaleY_ = 1;
};

}  // namespace eng
