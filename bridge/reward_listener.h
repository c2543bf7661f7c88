// The rewarded-video listener protocol: the interface a scene implements to
// hear the host's three notifications, and the one global slot that holds
// the listener registered now (the slot does not own it).
#pragma once

namespace bridge {

class QuabbitoneRewardListener {
 public:
  virtual ~QuabbitoneRewardListener() = default;
  virtual void onRewardAdLoaded() = 0;
  virtual void onRewardAdFailedToLoad() = 0;
  virtual void onUserEarnedReward() = 0;
};

// Empty at load; filled by Quabbitone::setQuabbitoneRewardListener.
extern QuabbitoneRewardListener* quabbitoneRewardListener;

}  // namespace bridge
