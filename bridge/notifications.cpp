/*
 * Brings host notifications onto the main thread, then passes them to the game's note and the
 * registered listener. A notification raised on the main thread acts before its function returns;
 * one from another thread is queued with the director.
 */
#include "bridge/notifications.h"

#include <atomic>
#include <functional>
#include <thread>

#include "bridge/reward_listener.h"
#include "engine/runtime/director.h"

namespace bridge {
namespace {

std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
RewardReadyNote rewardReadyNote = nullptr;

// Runs `effect` now on the main thread, else at the start of its next frame.
void onMain(std::function<void()> effect) {
  if (onMainThread())
    effect();
  else
    eng::Director::instance().postToMainThread(std::move(effect));
}

}  // namespace

void setRewardReadyNote(RewardReadyNote note) {
  rewardReadyNote = note;
}

void recordMainThread() {
  mainThread = std::this_thread::get_id();
}

bool onMainThread() {
  return std::this_thread::get_id() == mainThread.load();
}

void QuabbitoneOnRewardADLoaded() {
  // The lambda captures nothing, so the note and listener are looked up when it runs: a listener
  // removed while the notification was queued is not called.
  onMain([] {
    if (rewardReadyNote) rewardReadyNote(true);
    if (quabbitoneRewardListener) quabbitoneRewardListener->onRewardAdLoaded();
  });
}

void QuabbitoneOnRewardAdFailedToLoad() {
  onMain([] {
    if (rewardReadyNote) rewardReadyNote(false);
    if (quabbitoneRewardListener) quabbitoneRewardListener->onRewardAdFailedToLoad();
  });
}

void QuabbitoneOnUserEarnedReward() {
  onMain([] {
    if (quabbitoneRewardListener) quabbitoneRewardListener->onUserEarnedReward();
  });
}

}  // namespace bridge
