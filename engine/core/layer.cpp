/*
 * Gives layers and scenes the design size and corner-based placement as they are constructed. The
 * size is read from the Director at that moment, so a later change to it is not followed here.
 */
#include "engine/core/layer.h"

#include "engine/runtime/director.h"

namespace eng {
namespace {

void placeLikeAScreen(Node& node) {
  node.setIgnoreAnchorPointForPosition(true);
  node.setContentSize(Director::instance().getWinSize());
}

}  // namespace

Layer::Layer() {
  placeLikeAScreen(*this);
}

std::shared_ptr<Layer> Layer::create() {
  return std::make_shared<Layer>();
}

ColorLayer::ColorLayer(Color4 colour) : colour_(colour) {}

std::shared_ptr<ColorLayer> ColorLayer::create(Color4 colour) {
  return std::make_shared<ColorLayer>(colour);
}

Scene::Scene() {
  placeLikeAScreen(*this);
}

std::shared_ptr<Scene> Scene::create() {
  return std::make_shared<Scene>();
}

}  // namespace eng
