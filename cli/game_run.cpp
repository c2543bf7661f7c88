#include "cli/game_run.h"

#include "app/game_state.h"
#include "bridge/host.h"
#include "bridge/quabbitone.h"
#include "cli/engine_setup.h"
#include "engine/runtime/director.h"
#include "game/game_entry.h"

namespace cli {
namespace {

eng::Application& startGame(const Options& options, ProgramHost& host) {
  setUpEngine(options);
  bridge::setHost(&host.bridgeHost());
  // Every run starts like a fresh process, even when run one after another.
  game::resetGameState();
  bridge::Quabbitone::removeQuabbitoneRewardListener();
  return game::nativeStartup();
}

}  // namespace

GameRun::GameRun(const Options& options, ProgramHost& host) : app_(startGame(options, host)) {}

GameRun::~GameRun() {
  eng::Director::reset();
  game::nativeShutdown();
  bridge::setHost(nullptr);
}

}  // namespace cli
