/*
 * Defines the globals the scenes share and the hook that lets bridge news change one; each load
 * value here is repeated in resetGameState.
 */
#include "app/game_state.h"

#include "bridge/notifications.h"

namespace game {

int level_count = 0;
int open_check = 0;
bool RateUsManage = false;
int LockManage = 0;
unsigned sound_manage1 = 0;
unsigned sound_manage2 = 0;
eng::Size ResolutionSize{0, 0};
float Device_Resosultion_Height = 0;

void noteRewardReady(bool loaded) {
  // Parsed as (loaded || LockManage == 1) ? 1 : 0, so only resetGameState here takes a 1 back.
  LockManage = loaded || LockManage == 1 ? 1 : 0;
}

void connectGameStateToBridge() {
  bridge::setRewardReadyNote(&noteRewardReady);
}

void resetGameState() {
  level_count = 0;
  open_check = 0;
  RateUsManage = false;
  LockManage = 0;
  sound_manage1 = 0;
  sound_manage2 = 0;
  ResolutionSize = {0, 0};
  Device_Resosultion_Height = 0;
}

}  // namespace game
