#include "app/banner_fit.h"

#include <string>

#include "app/game_application.h"
#include "app/game_state.h"
#include "app/scene_frame.h"
#include "bridge/quabbitone.h"
#include "engine/actions/actions.h"
#include "engine/core/log.h"

namespace game {
namespace {

constexpr double kFitInterval = 1.0;
// The fit shrinks a layer towards the middle of its bottom edge.
constexpr eng::Vec2 kFitAnchor{0.5f, 0.0f};

}  // namespace

float bannerShare(int bannerPixels) {
  if (bannerPixels == 0) return 0;
  if (Device_Resosultion_Height <= 0) {
    eng::log::warnOnce("banner-share", "screen height unknown; the banner is taken as 0 pixels");
    return 0;
  }
  // A height the screen cannot hold is a broken answer: the scene must not
  // be stretched, flipped or shrunk away.
  if (bannerPixels < 0 || static_cast<float>(bannerPixels) >= Device_Resosultion_Height) {
    eng::log::warnOnce("banner-range", "banner height " + std::to_string(bannerPixels) +
                                           " does not fit the screen; taken as 0 pixels");
    return 0;
  }
  return static_cast<float>(bannerPixels) / Device_Resosultion_Height;
}

void GameApplication::fitUnderBanner(eng::Node* node) {
  restartMusicIfStopped();
  if (node->getScaleY() != 1.0f) return;
  node->setAnchorPoint(kFitAnchor);
  const int banner = bridge::Quabbitone::getBannerHeight();
  node->setScaleY(node->getScaleY() - bannerShare(banner));
}

void viewScale(eng::Node* node) {
  using namespace eng::act;
  GameApplication::fitUnderBanner(node);
  node->runAction(repeatForever(
      sequence({delay(kFitInterval), call([node] { GameApplication::fitUnderBanner(node); })})));
}

}  // namespace game
