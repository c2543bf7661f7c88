// The three rewarded-video notifications the host delivers. They may be
// called from any thread: off the main thread they are handed over to it and
// act at the start of the next frame, since they touch scene state.
#pragma once

namespace bridge {

// A rewarded video is ready: the game notes it, then the listener hears it.
void QuabbitoneOnRewardADLoaded();
// Loading failed: the game notes it, then the listener hears it.
void QuabbitoneOnRewardAdFailedToLoad();
// The reward was earned: only the listener hears it.
void QuabbitoneOnUserEarnedReward();

// What the game keeps of whether a rewarded video is ready: told of every
// loaded (true) and failed (false) notification before the listener hears it.
// The game sets it at start-up; until then the news reaches the listener only.
using RewardReadyNote = void (*)(bool loaded);
void setRewardReadyNote(RewardReadyNote note);

// Records the calling thread as the main thread (done at native start-up).
void recordMainThread();
bool onMainThread();

}  // namespace bridge
