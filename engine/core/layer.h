// Layers and scenes: full-screen containers placed by their bottom-left
// corner at (0, 0) and sized to the design space; their anchor point is only
// the pivot of scale and rotation.
#pragma once

#include <memory>

#include "engine/core/node.h"
#include "engine/input/key.h"

namespace eng {

class Layer : public Node {
 public:
  Layer();
  static std::shared_ptr<Layer> create();
  const char* kind() const override { return "layer"; }

  // The build step; game layers override it and call the base first.
  virtual bool init() { return true; }

  // While enabled, every key release reaches onKeyReleased.
  void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }
  bool isKeypadEnabled() const { return keypadEnabled_; }
  virtual void onKeyReleased(Key) {}

 private:
  bool keypadEnabled_ = false;
};

// A layer filled with one colour (a dimming backdrop, say).
class ColorLayer : public Layer {
 public:
  static std::shared_ptr<ColorLayer> create(Color4 colour);
  explicit ColorLayer(Color4 colour);
  Color4 colour() const { return colour_; }

 private:
  Color4 colour_;
};

class Scene : public Node {
 public:
  Scene();
  static std::shared_ptr<Scene> create();
};

// Two-phase construction of a game layer: allocate, then run its build step;
// nothing is returned when the build step fails.
template <class T>
std::shared_ptr<T> createLayer() {
  auto layer = std::make_shared<T>();
  if (!layer->init()) return nullptr;
  return layer;
}

}  // namespace eng
