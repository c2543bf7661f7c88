// The three rewarded-video notifications the host delivers. They may be
// called from any thread: off the main thread they are handed over to it and
// act at the start of the next frame, since they touch scene state.
#pragma once

namespace bridge {

// A rewarded video is ready: LockManage becomes 1, then the listener hears it.
void QuabbitoneOnRewardADLoaded();
// Loading failed: LockManage keeps a 1 it already had, else becomes 0.
void QuabbitoneOnRewardAdFailedToLoad();
// The reward was earned: only the listener hears it.
void QuabbitoneOnUserEarnedReward();

// Records the calling thread as the main thread (done at native start-up).
void recordMainThread();
bool onMainThread();

}  // namespace bridge
