/*
 * Sets the game up at launch, hands over to the first scene, and stops or restarts animation as
 * the app goes to the background and returns. The launch order matters: the view must exist before
 * its frame size is stored in the globals the banner fit divides by. The design resolution and
 * sound follow, and the scene is built and run last.
 */
#include "app/game_application.h"

#include <memory>

#include "app/game_state.h"
#include "app/scene_frame.h"
#include "app/sound_preload.h"
#include "engine/runtime/director.h"

namespace game {
namespace {

constexpr const char* kViewName = "gloamvistoreling";
constexpr float kBackgroundMusicVolume = 0.5f;
constexpr float kEffectsVolume = 1.0f;
constexpr eng::ContextAttributes kContextAttributes{
    .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};

}  // namespace

eng::ContextAttributes GameApplication::contextAttributes() const {
  return kContextAttributes;
}

bool GameApplication::onLaunchFinished() {
  auto& director = eng::Director::instance();
  // A view already set on the director is kept; one is created only when there is none.
  if (!director.getView())
    director.setView(std::make_shared<eng::View>(kViewName, director.windowSize()));
  eng::View& view = *director.getView();

  ResolutionSize = view.frameSize();
  Device_Resosultion_Height = ResolutionSize.height;
  view.setDesignResolutionSize(kDesignSize.width, kDesignSize.height,
                               eng::ResolutionPolicy::ExactFit);

  auto& audio = director.audio();
  audio.playMusic(kBackgroundMusic, true);
  audio.setMusicVolume(kBackgroundMusicVolume);
  audio.setEffectsVolume(kEffectsVolume);
  for (const char* effect : kPreloadedEffects) audio.preloadEffect(effect);

  director.runWithScene(firstScene());
  return true;
}

void GameApplication::onEnterBackground() {
  eng::Director::instance().stopAnimation();
}

void GameApplication::onEnterForeground() {
  eng::Director::instance().startAnimation();
}

}  // namespace game
