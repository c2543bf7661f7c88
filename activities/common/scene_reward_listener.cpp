/*
 * Frees the bridge's listener slot on destruction, but only while this object still holds it.
 */
#include "activities/common/scene_reward_listener.h"

#include "bridge/quabbitone.h"

namespace game {

SceneRewardListener::~SceneRewardListener() {
  if (bridge::quabbitoneRewardListener == this)
    bridge::Quabbitone::removeQuabbitoneRewardListener();
}

}  // namespace game
