// The frame every screen and activity layer is built on: the window size and
// design scale read at build time, placement in the 1024 x 768 design space,
// the one-by-one touch listener bound to the layer's touch operations, the
// design point of a touch, and scene replacement.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/actions/action.h"
#include "engine/audio/audio.h"
#include "engine/core/layer.h"
#include "engine/core/particle_system.h"
#include "engine/core/sprite.h"
#include "engine/input/touch.h"

namespace game {

inline constexpr eng::Size kDesignSize{1024, 768};
// The click of front-end buttons, Home buttons and popup buttons.
inline constexpr const char* kClickSound = "142.mp3";
// The background music, looping through the whole game.
inline constexpr const char* kBackgroundMusic = "background8.mp3";

class SceneLayer : public eng::Layer {
 public:
  // The base build step; every scene's init() starts with it.
  bool init() override { return eng::Layer::init(); }

 protected:
  // Reads `winSize` from the engine and computes `DesignScale` from it.
  void readWinSize();
  // Where design point p lands: (designScale.x · p.x, designScale.y · p.y).
  eng::Vec2 designPosition(eng::Vec2 p) const;
  // Sprite scale (designScale.x · fx, designScale.y · fy).
  void applyDesignScale(eng::Node& node, float fx = 1, float fy = 1) const;
  // A sprite of `image` at design point p, scaled by designScale · factor,
  // added to this layer with local z-order `z`.
  eng::Sprite* addSprite(const std::string& image, eng::Vec2 p, int z = 0, float factor = 1);
  // A particle effect from `file` at design point p, scaled by designScale,
  // added to this layer with local z-order `z`.
  eng::ParticleSystem* addParticles(const std::string& file, eng::Vec2 p, int z = 0);

  // Registers the one-by-one touch listener on this layer (scene-graph
  // priority, no swallowing) bound to the three touch operations below.
  void registerTouchListener();
  // Touch operations, given the design point of the touch in this layer's
  // space. Began returns true to keep receiving the touch's moves and end.
  virtual bool onTouchBegan(eng::Vec2 p, const eng::Touch& touch);
  virtual void onTouchMoved(eng::Vec2 /*p*/, const eng::Touch& /*touch*/) {}
  virtual void onTouchEnded(eng::Vec2 /*p*/, const eng::Touch& /*touch*/) {}
  // A touch the engine took away ends like a lifted finger.
  virtual void onTouchCancelled(eng::Vec2 p, const eng::Touch& touch) { onTouchEnded(p, touch); }
  // The touch's design point converted into this layer's own space, which
  // undoes the banner fit's vertical shrink; none while the layer is
  // collapsed (scaled to 0).
  std::optional<eng::Vec2> designPoint(const eng::Touch& touch) const;

  eng::Size winSize;
  eng::Vec2 designScale;

 private:
  // The design point of the touch, remembered as where the touch was last seen.
  std::optional<eng::Vec2> trackedPoint(const eng::Touch& touch);
  // Where a touch ends: its design point, else where it was last seen.
  eng::Vec2 finalPoint(const eng::Touch& touch);
  std::map<int, eng::Vec2> touchPoints_;
};

// Builds a layer of type T in two phases (allocate, then its build step) and
// names it after its class so runtimes can tell what is running; nothing
// when the build step fails.
template <class T>
std::shared_ptr<T> createNamedLayer() {
  auto layer = eng::createLayer<T>();
  if (layer) layer->setName(T::kClassName);
  return layer;
}

// The scene factory: a new scene whose only child is a new layer of type T;
// nothing when the layer could not be built.
template <class T>
std::shared_ptr<eng::Scene> createScene() {
  auto layer = createNamedLayer<T>();
  if (!layer) return nullptr;
  auto scene = eng::Scene::create();
  scene->addChild(std::move(layer));
  return scene;
}

// The game's sound: the engine's audio.
eng::Audio& audio();

// Starts the background music again, looping, if it is not playing.
void restartMusicIfStopped();

// Replaces the running scene at the end of this frame.
void replaceScene(std::shared_ptr<eng::Scene> next);
// Replaces the running scene through a cross-fade of `seconds`.
void crossFadeTo(double seconds, std::shared_ptr<eng::Scene> next);

// Scales to `up` over `seconds`, back to `rest` over `seconds`, for ever:
// the idle pulse of buttons and pictures.
std::shared_ptr<eng::Action> pulseForever(float up, float rest, double seconds);

}  // namespace game
