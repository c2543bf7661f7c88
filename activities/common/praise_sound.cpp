/*
 * Draws one random number from the director and plays the praise clip it selects.
 */
#include "activities/common/praise_sound.h"

#include "engine/runtime/director.h"

namespace game {

void playPraiseSound() {
  auto& director = eng::Director::instance();
  const std::uint32_t r = director.random().next();
  director.audio().playEffect(kPraiseSounds[r % kPraiseSounds.size()]);
}

}  // namespace game
