// The dress-up play: the finish button, the Home button, then the item
// panel (categories, paging, choosing a style, the locked items' video
// offer); and the reward that frees a category for good.
#include "activities/dressup/scene.h"

namespace game {
namespace {

// --- the finish button ----------------------------------------------------
constexpr int kNextLevel = 4;
constexpr char kFinishSound[] = "button_touch123.mp3";

}  // namespace

bool DressUp::onTouchBegan(eng::Vec2 p, const eng::Touch&) {
  nextButtonStep(*finishButton, p, kNextLevel, kFinishSound);
  homeButtonStep(p);
  panel.touchBegan(p);
  return true;
}

void DressUp::onUserEarnedReward() {
  panel.onUserEarnedReward();
}

}  // namespace game
