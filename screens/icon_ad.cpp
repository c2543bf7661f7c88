/*
 * Shows or hides the host's icon ad and its frame as a pair, depending on whether the host has an
 * ad loaded.
 */
#include "screens/icon_ad.h"

#include "app/scene_frame.h"
#include "bridge/quabbitone.h"

namespace game {
namespace {

constexpr float kPulse = 1.1f;
constexpr double kPulseSeconds = 0.5;

}  // namespace

std::shared_ptr<eng::Action> iconAdFramePulse() {
  return pulseForever(kPulse, 1.0f, kPulseSeconds);
}

// framePosition is set as it comes, so a caller has to run a design point through designPosition
// first.
void showIconAdIn(eng::Sprite& frame, eng::Vec2 framePosition, eng::Vec2 adCentre) {
  frame.setPosition(framePosition);
  bridge::Quabbitone::showIconAd(adCentre.x, adCentre.y, kIconAdSize.width, kIconAdSize.height);
}

void hideIconAdWith(eng::Sprite& frame) {
  bridge::Quabbitone::hideIconAd();
  frame.setVisible(false);
}

void showIconAdIfLoaded(eng::Sprite& frame, eng::Vec2 framePosition, eng::Vec2 adCentre) {
  if (bridge::Quabbitone::isIconADLoaded())
    showIconAdIn(frame, framePosition, adCentre);
  else
    hideIconAdWith(frame);
}

}  // namespace game
