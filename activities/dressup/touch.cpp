// The dress-up play: the finish button, the Home button, then the item
// panel (categories, paging, choosing a style, the locked items' video
// offer); and the reward that frees a category for good.
#include "activities/dressup/scene.h"

namespace game {

bool DressUp::onTouchBegan(eng::Vec2 p, const eng::Touch&) {
  finishStep(p);
  homeButtonStep(p);
  panel.touchBegan(p);
  return true;
}

void DressUp::onUserEarnedReward() {
  panel.onUserEarnedReward();
}

}  // namespace game
