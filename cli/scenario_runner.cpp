/*
 * Reads the whole script before a host is made, so a mistake ends the run with nothing started.
 * Then the director is given a recording audio, and the player and single frames take turns until
 * the player answers something other than Frame. The probe, when there is one, is called around
 * these frames.
 */
#include "cli/scenario_runner.h"

#include <memory>
#include <optional>

#include "cli/game_run.h"
#include "cli/program_host.h"
#include "cli/scenario_player.h"
#include "cli/scenario_script.h"
#include "cli/script_file.h"
#include "engine/audio/recording_audio.h"
#include "engine/runtime/director.h"

namespace cli {

int runScenario(const std::string& scriptText, const Options& options, std::ostream& out,
                std::ostream& err, ScenarioProbe* probe) {
  const std::string file = options.script.empty() ? "script" : options.script;
  const std::optional<Script> script = parseGameScript(scriptText, file, err);
  if (!script) return 1;
  std::string hostError;
  const auto host = makeProgramHost(options, false, hostError);
  if (!host) {
    err << "pinecamp: " << hostError << '\n';
    return 1;
  }
  GameRun run(options, *host);
  auto& director = eng::Director::instance();
  auto audio =
      std::make_unique<eng::RecordingAudio>([] { return eng::Director::instance().time(); });
  // The reference is taken before the move, which leaves `audio` empty. The player reads the sound
  // calls through it, so the director must keep this object for as long as the player is used.
  eng::RecordingAudio& record = *audio;
  director.setAudio(std::move(audio));
  ScenarioPlayer player(*script, file, *host, options.host, run.app(), record, out,
                        dumpOutName(options), err, probe);
  ScenarioPlayer::Next next;
  while ((next = player.toNextFrame()) == ScenarioPlayer::Next::Frame) {
    if (probe) probe->beforeFrame();
    runFrame(*host);
    if (probe) probe->afterFrame();
  }
  return next == ScenarioPlayer::Next::Failed ? 1 : 0;
}

}  // namespace cli
