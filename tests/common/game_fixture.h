// The fixture of game scene tests: the headless scene fixture plus a
// recording host behind the bridge, every global of the game state back at
// 0 and an empty reward-listener slot.
#pragma once

#include <string>
#include <vector>

#include "bridge/recording_host.h"
#include "screens/activity_routes.h"
#include "tests/support/scene_fixture.h"

namespace test {

class GameFixture : public SceneFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  bridge::RecordingHost& host() { return host_; }
  const std::vector<bridge::HostCall>& hostCalls() const { return host_.calls(); }
  // The calls (not queries) to `method`, in order.
  std::vector<bridge::HostCall> callsTo(const std::string& method) const;
  // Game time of the first call or query of `method`, or -1 if none.
  double firstHostCallTime(const std::string& method) const;
  // The method names of the calls (not queries) from the `from`-th call on.
  std::vector<std::string> hostMethodsSince(std::size_t from) const;

  // Routes activity `number` to `factory` for this test only.
  void routeActivity(int number, const char* className, game::SceneFactory factory);

  // The layer of the running scene (its first child) as T, or null.
  template <class T>
  T* runningLayer() {
    auto* scene = director().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(scene->getChildren().front().get());
  }
  std::string runningClassName();
  // When the praise clips played (any of the eight), in order: a test checks
  // the time of a delayed praise, not only that it came.
  std::vector<double> praiseTimes();

 private:
  bridge::RecordingHost host_;
  std::vector<std::pair<int, game::ActivityRoute>> savedRoutes_;
};

}  // namespace test
