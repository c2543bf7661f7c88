/*
 * Places nodes and routes touches for the layers built on it, and wraps the music and scene
 * changes they share. Placement multiplies by designScale, so readWinSize has to run before
 * anything is positioned or scaled. Each touch is converted to the layer's own space and
 * remembered by id until it ends, which gives the end a position even when the conversion fails.
 */
#include "app/scene_frame.h"

#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/runtime/director.h"

namespace game {

// A window size of 2048 x 768 gives designScale (2, 1), so design point (100, 50) lands at (200,
// 50).
void SceneLayer::readWinSize() {
  winSize = eng::Director::instance().getWinSize();
  designScale = {winSize.width / kDesignSize.width, winSize.height / kDesignSize.height};
}

eng::Vec2 SceneLayer::designPosition(eng::Vec2 p) const {
  return {designScale.x * p.x, designScale.y * p.y};
}

void SceneLayer::applyDesignScale(eng::Node& node, float fx, float fy) const {
  node.setScale(designScale.x * fx, designScale.y * fy);
}

eng::Sprite* SceneLayer::addSprite(const std::string& image, eng::Vec2 p, int z, float factor) {
  auto sprite = eng::Sprite::create(image);
  sprite->setPosition(designPosition(p));
  applyDesignScale(*sprite, factor, factor);
  return addChild(std::move(sprite), z);
}

eng::ParticleSystem* SceneLayer::addParticles(const std::string& file, eng::Vec2 p, int z) {
  auto particles = eng::ParticleSystem::create(file);
  particles->setPosition(designPosition(p));
  applyDesignScale(*particles);
  return addChild(std::move(particles), z);
}

void SceneLayer::registerTouchListener() {
  auto listener = std::make_shared<eng::TouchListener>();
  listener->onBegan = [this](const eng::Touch& t) {
    const auto p = trackedPoint(t);
    // Without a point the touch is refused and onTouchBegan does not run.
    return p && onTouchBegan(*p, t);
  };
  listener->onMoved = [this](const eng::Touch& t) {
    if (const auto p = trackedPoint(t)) onTouchMoved(*p, t);
  };
  // Unlike a move, an end is passed on even without a current point, so a held drag can still be
  // let go.
  listener->onEnded = [this](const eng::Touch& t) { onTouchEnded(finalPoint(t), t); };
  listener->onCancelled = [this](const eng::Touch& t) { onTouchCancelled(finalPoint(t), t); };
  addTouchListener(std::move(listener));
}

bool SceneLayer::onTouchBegan(eng::Vec2, const eng::Touch&) {
  return true;
}

std::optional<eng::Vec2> SceneLayer::designPoint(const eng::Touch& touch) const {
  return convertToNodeSpace(touch.getLocation());
}

std::optional<eng::Vec2> SceneLayer::trackedPoint(const eng::Touch& touch) {
  const auto p = designPoint(touch);
  if (p) touchPoints_[touch.id] = *p;
  return p;
}

eng::Vec2 SceneLayer::finalPoint(const eng::Touch& touch) {
  // The engine cancels the touches of a layer shrunk to nothing; such a
  // touch ends where the layer last saw it.
  const auto p = trackedPoint(touch);
  // The lookup has to precede the erase, which drops the stored position; an id never stored
  // yields a default Vec2.
  const eng::Vec2 at = p ? *p : touchPoints_[touch.id];
  touchPoints_.erase(touch.id);
  return at;
}

eng::Audio& audio() {
  return eng::Director::instance().audio();
}

void restartMusicIfStopped() {
  if (!audio().isMusicPlaying()) audio().playMusic(kBackgroundMusic, true);
}

void replaceScene(std::shared_ptr<eng::Scene> next) {
  // createScene returns null when its layer fails to build, so that result can be passed straight
  // in.
  if (!next) {
    eng::log::warn("a scene could not be built; the running scene stays");
    return;
  }
  eng::Director::instance().replaceScene(std::move(next));
}

void crossFadeTo(double seconds, std::shared_ptr<eng::Scene> next) {
  if (!next) {
    eng::log::warn("a scene could not be built; the running scene stays");
    return;
  }
  eng::Director::instance().replaceSceneWithFade(seconds, std::move(next));
}

// One cycle lasts twice `seconds`: with 0.7 it scales to `up` for 0.7 s and to `rest` for 0.7 s,
// 1.4 s in all.
std::shared_ptr<eng::Action> pulseForever(float up, float rest, double seconds) {
  return eng::act::repeatForever(
      eng::act::sequence({eng::act::scaleTo(seconds, up), eng::act::scaleTo(seconds, rest)}));
}

}  // namespace game
