// The process-wide game state every scene shares: plain globals, zero at
// load, never persisted. One scene leaves information for the next here.
#pragma once

#include "engine/core/math.h"

namespace game {

// The activity the interlude opens next: 2 hair, 3 dress-up, 4 camp fire, 5 caravan.
extern int level_count;
// 1 while an exit popup is open, else 0.
extern int open_check;
// Ask for a rating at the interludes of this run.
extern bool RateUsManage;
// 1 once the host has reported a rewarded video loaded, else 0.
extern int LockManage;
// Handles of the kayak race's two looping ambience sounds.
extern unsigned sound_manage1;
extern unsigned sound_manage2;
// The window size in pixels at launch, before the design size is applied.
extern eng::Size ResolutionSize;
extern float Device_Resosultion_Height;

// The bridge's news of a rewarded video: loaded sets LockManage to 1; a
// failure keeps a 1 it already had, else makes it 0.
void noteRewardReady(bool loaded);
// Has the bridge tell noteRewardReady of every rewarded-video notification.
void connectGameStateToBridge();

// Sets every global back to its load value (a fresh run in tests).
void resetGameState();

}  // namespace game
