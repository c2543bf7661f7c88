// The dress-up play: the finish button, the Home button, then the item
// panel (categories, paging, choosing a style, the locked items' video
// offer); and the reward that frees a category for good.
#include "activities/dressup/dressup.h"
#include "app/game_state.h"
#include "engine/runtime/director.h"
#include "screens/loading_screen_velmor.h"

namespace game {
namespace {

// --- the finish button ----------------------------------------------------
constexpr int kNextLevel = 4;
constexpr char kFinishSound[] = "button_touch123.mp3";
constexpr double kInterludeFade = 0.8;

}  // namespace

bool Dressup::onTouchBegan(eng::Vec2 p, const eng::Touch&) {
  finishStep(p);
  homeButtonStep(p);
  panel.touchBegan(p);
  return true;
}

void Dressup::finishStep(eng::Vec2 p) {
  if (!finishButton->isVisible() || !finishButton->getBoundingBox().containsPoint(p)) return;
  level_count = kNextLevel;
  eng::Director::instance().audio().stopAllEffects();
  eng::Director::instance().audio().playEffect(kFinishSound);
  finishButton->setVisible(false);
  crossFadeTo(kInterludeFade, LoadingScreen_Velmor::scene());
}

void Dressup::onUserEarnedReward() {
  panel.onUserEarnedReward();
}

}  // namespace game
