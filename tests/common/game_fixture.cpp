/*
 * Installs a recording host behind the bridge and resets the global game state around each test,
 * then lets tests ask what the scene did. Host questions are answered by filtering one call log,
 * in which calls and queries share the same sequence. Route overrides are saved as they are made
 * and undone at teardown.
 */
#include "tests/common/game_fixture.h"

#include <algorithm>

#include "activities/common/praise_sound.h"
#include "app/game_state.h"
#include "bridge/reward_listener.h"
#include "game/game_entry.h"

namespace test {

void GameFixture::SetUp() {
  SceneFixture::SetUp();
  bridge::setHost(&host_);
  game::resetGameState();
  game::connectGameStateToBridge();
  bridge::quabbitoneRewardListener = nullptr;
}

void GameFixture::TearDown() {
  SceneFixture::TearDown();
  // Newest first: if activity 5 was routed twice, the first override is put back and then the
  // original route, which stays.
  for (auto it = savedRoutes_.rbegin(); it != savedRoutes_.rend(); ++it)
    game::setActivityRoute(it->first, it->second);
  savedRoutes_.clear();
  // host_ dies with the fixture, so the bridge must not keep its address.
  bridge::setHost(nullptr);
  bridge::quabbitoneRewardListener = nullptr;
  game::resetGameState();
}

std::vector<bridge::HostCall> GameFixture::callsTo(const std::string& method) const {
  std::vector<bridge::HostCall> found;
  for (const auto& call : host_.calls())
    if (!call.query && call.method == method) found.push_back(call);
  return found;
}

double GameFixture::firstHostCallTime(const std::string& method) const {
  for (const auto& call : host_.calls())
    if (call.method == method) return call.t;
  return -1;
}

std::vector<std::string> GameFixture::hostMethodsSince(std::size_t from) const {
  std::vector<std::string> names;
  const auto& calls = host_.calls();
  // `from` indexes the whole log, queries included, so take it from hostCalls().size().
  for (std::size_t i = from; i < calls.size(); ++i)
    if (!calls[i].query) names.push_back(calls[i].method);
  return names;
}

void GameFixture::routeActivity(int number, const char* className, game::SceneFactory factory) {
  savedRoutes_.emplace_back(number, game::setActivityRoute(number, {className, factory}));
}

std::string GameFixture::runningClassName() {
  auto* scene = director().getRunningScene();
  return scene ? game::sceneClassName(*scene) : std::string{};
}

std::vector<double> GameFixture::praiseTimes() {
  std::vector<double> times;
  for (const char* clip : game::kPraiseSounds)
    for (double t : soundTimes(clip)) times.push_back(t);
  // Times were gathered clip by clip, so they need sorting to be chronological.
  std::sort(times.begin(), times.end());
  return times;
}

}  // namespace test
