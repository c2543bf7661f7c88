// The monkey's liveness check: after a scenario's random stretch, the ways
// out a parent would try, one after the other, chosen by what the game shows
// (the close of a video offer that is up, then the Home button and Yes, then
// the back key and Yes), until the activity select or the title runs (or the
// app has closed). A scene that does not get there within 3 s of game time
// is stuck. Time the game cannot answer in (a cross-fade, the interlude
// moving on by itself, the app behind a host card) does not
// count. The ways out played are kept, so a stuck scenario replays as it
// ran; a script that ends before it is out (a hand-written one, say) gets
// ways out chosen as in a run.
#pragma once

#include <string>

#include "cli/scenario_runner.h"
#include "tools/monkey/monkey_script.h"

namespace monkey {

class LivenessProbe : public cli::ScenarioProbe {
 public:
  // The ways out begin after `randomCommands` commands.
  explicit LivenessProbe(long long randomCommands) : randomCommands_(randomCommands) {}

  void afterFrame() override;
  bool afterCommand() override;
  std::string moreCommands() override;

  long long commands() const { return commands_; }
  // The commands of the ways out played, as script lines.
  const std::string& waysOut() const { return waysOut_; }
  // After the run: whether it got out (or never reached the ways out, the
  // app having closed during the random stretch).
  bool gotOut() const;
  // Whether the check applies to `scenario`: to those that touch the screen
  // only, as a device does, and not to the exit popup run as a scene of its
  // own, which the game never does.
  static bool appliesTo(const Scenario& scenario);
  static constexpr double kAnswerSeconds = 3;
  // Game time in all the ways out may take, the scenes moving on included.
  static constexpr double kMostSeconds = 30;

 private:
  bool tryingWaysOut() const { return commands_ >= randomCommands_; }
  bool out() const;
  bool givenUp() const;

  long long randomCommands_;
  long long commands_ = 0;
  double spent_ = 0;       // all game time since the ways out began
  double answerable_ = 0;  // game time the game could answer in since the ways out began
  int attempt_ = 0;
  bool gotOut_ = false;
  std::string waysOut_;
};

}  // namespace monkey
