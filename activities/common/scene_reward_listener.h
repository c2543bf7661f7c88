// A scene as the bridge's reward listener: the two notifications the
// decorating scenes ignore, and it leaves the bridge's listener slot when it
// goes, so a late notification never reaches a scene that is gone.
#pragma once

#include "bridge/reward_listener.h"

namespace game {

class SceneRewardListener : public bridge::QuabbitoneRewardListener {
 public:
  ~SceneRewardListener() override;
  void onRewardAdLoaded() override {}
  void onRewardAdFailedToLoad() override {}
};

}  // namespace game
