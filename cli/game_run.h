// One run of the game as the program makes it, headless or in a window: a
// fresh engine (as setUpEngine makes it), the bridge on the run's host, the
// game state as a fresh process has it, and the application object. The end
// of the run drops the engine and the application and lets the host go.
#pragma once

#include "cli/options.h"
#include "cli/program_host.h"
#include "engine/runtime/application.h"

namespace cli {

class GameRun {
 public:
  GameRun(const Options& options, ProgramHost& host);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  eng::Application& app() { return app_; }

 private:
  eng::Application& app_;
};

}  // namespace cli
