#include "activities/common/activity_frame.h"
#include "activities/common/hit_test.h"

#include "activities/common/video_offer.h"
#include "app/banner_fit.h"
#include "app/game_state.h"
#include "bridge/quabbitone.h"
#include "engine/runtime/director.h"
#include "screens/exit_popup.h"
#include "screens/interlude.h"

namespace game {
namespace {

constexpr float kHomePulseScale = 1.1f;
constexpr float kHomeRestScale = 1.0f;
constexpr double kHomePulseSeconds = 0.7;
constexpr double kInterludeFade = 0.8;

// Freezes the activity under the popup: its touches, sounds, the music, the
// engine. A touch in progress ends for the scene first, as a phone cancels
// touches when a dialog comes up: a held tool goes home as on a release,
// and nothing of that touch counts behind the popup.
void pauseActivity() {
  auto& director = eng::Director::instance();
  director.cancelTouches();
  director.audio().pauseAllEffects();
  director.audio().pauseMusic();
  director.pause();
}

// A global z-order belongs to one node, not to its children, so the popup
// opened from the Home button raises every node it holds: all of it then
// draws above the scene's effects of global z-order 1 and more.
void setTreeGlobalZOrder(eng::Node& node, float z) {
  node.setGlobalZOrder(z);
  for (const auto& child : node.getChildren()) setTreeGlobalZOrder(*child, z);
}

// A popup opens only over a scene that stays: one opened while the scene is
// being replaced (a Yes already pressed, a cross-fade under way) would pause
// the next scene, or freeze the fade, with nothing on the screen to lift it.
bool mayOpenPopup() {
  return open_check == 0 && !eng::Director::instance().isChangingScene();
}

}  // namespace

eng::Sprite* ActivityLayer::addHomeButton(eng::Vec2 p) {
  homeButton = addSprite(kHomeButtonImage, p);
  homeButton->runAction(pulseForever(kHomePulseScale, kHomeRestScale, kHomePulseSeconds));
  return homeButton;
}

void ActivityLayer::startUp(const StartUp& options) {
  readWinSize();
  viewScale(this);
  if (!options.keepsRewardListener) bridge::Quabbitone::removeQuabbitoneRewardListener();
  setKeypadEnabled(true);
  registerTouchListener();
  if (options.backKeyListener) addKeyListener([this](eng::Key) { backKeyStep(); });
}

void ActivityLayer::backKeyStep() {
  if (!mayOpenPopup()) return;
  if (offer_ && offer_->backKey()) return;
  pauseActivity();
  openExitPopup(kPopupZFromBackKey, false);
}

unsigned ActivityLayer::playEffect(const char* file, bool loop) {
  return audio().playEffect(file, loop);
}

void ActivityLayer::nextButtonStep(eng::Sprite& button, eng::Vec2 p, int nextLevel,
                                   const char* sound) {
  if (!button.isVisible() || !contains(&button, p)) return;
  level_count = nextLevel;
  audio().stopAllEffects();
  audio().playEffect(sound);
  button.setVisible(false);
  crossFadeTo(kInterludeFade, Interlude::scene());
}

bool ActivityLayer::homeButtonStep(eng::Vec2 p) {
  if (!homeButton || !contains(homeButton, p)) return false;
  audio().playEffect(kClickSound);
  if (mayOpenPopup()) {
    pauseActivity();
    openExitPopup(kPopupZFromHomeButton, true);
  }
  return true;
}

void ActivityLayer::openExitPopup(int z, bool fromHomeButton) {
  auto popup = ExitPopup::create();
  if (!popup) return;
  auto* added = addChild(std::move(popup), z);
  if (fromHomeButton) setTreeGlobalZOrder(*added, kPopupGlobalZFromHomeButton);
}

}  // namespace game
