// Scenes that offer no rewarded video empty the reward-listener slot when
// they are built, so a notification meant for an activity that has gone
// never reaches a listener that is no longer on screen.
#include "bridge/notifications.h"
#include "bridge/quabbitone.h"
#include "bridge/reward_listener.h"
#include "game/game_entry.h"
#include "tests/common/game_fixture.h"

namespace {

class CountingListener : public bridge::QuabbitoneRewardListener {
 public:
  void onRewardAdLoaded() override { ++heard; }
  void onRewardAdFailedToLoad() override { ++heard; }
  void onUserEarnedReward() override { ++heard; }
  int heard = 0;
};

class RewardSlot : public test::GameFixture {};

TEST_F(RewardSlot, ScenesWithoutARewardEmptyTheSlotWhenBuilt) {
  for (const char* name :
       {"HelloWorld", "Level_Screen", "LoadingScreen_Velmor", "Flappy_Girl_View"}) {
    SCOPED_TRACE(name);
    CountingListener listener;
    bridge::Quabbitone::setQuabbitoneRewardListener(&listener);
    run(game::createSceneByName(name));
    EXPECT_EQ(bridge::quabbitoneRewardListener, nullptr);
    bridge::QuabbitoneOnUserEarnedReward();
    frames(1);
    EXPECT_EQ(listener.heard, 0);
  }
}

}  // namespace
