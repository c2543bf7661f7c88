// Plays a parsed scenario one frame at a time, so the headless runner and a
// window's frame loop run it alike: toNextFrame() carries out the commands up
// to the script's next frame of game time, and the caller runs that frame
// (1/60 s of the director, then the host's overlay). Touches are design
// points, delivered as window pixels by the view, as touch 0; `key` is a key
// release; `dump` writes one JSON line to `out` (named `outName` in messages:
// a dump that cannot be written fails the run). The host's ads last 0 s
// unless the script gives them a length; while one shows the game is in the
// background, sent there (and brought back) at the end of a frame, as in a
// window.
//
// When the game ends its main loop the app has closed: the commands left are
// not run, save the dumps, which write the state it closed in; `err` says how
// many were left.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <ostream>
#include <string>

#include "cli/program_host.h"
#include "cli/scenario_script.h"
#include "engine/audio/recording_audio.h"
#include "engine/runtime/application.h"
#include "engine/runtime/life_cycle.h"

namespace cli {

class ScenarioProbe;

// `text` read as a script of this game's commands and scene classes; nothing
// after "FILE:LINE: message" on `err` when it has a mistake.
std::optional<Script> parseGameScript(const std::string& text, const std::string& file,
                                      std::ostream& err);

// One frame of game time as a script runs it: 1/60 s of the director, then
// of the host's overlay.
void runFrame(ProgramHost& host);

class ScenarioPlayer {
 public:
  enum class Next { Frame, End, Failed };

  // `file` names the script in messages on `err`; `audio` is the record of
  // the sound calls the dumps list.
  ScenarioPlayer(const Script& script, std::string file, ProgramHost& host,
                 desktop::HostSettings settings, eng::Application& app, eng::RecordingAudio& audio,
                 std::ostream& out, std::string outName, std::ostream& err, ScenarioProbe* probe);

  // Frame: run one frame now, then ask again. End: the script is done (or the
  // app closed, or the probe stopped it). Failed: a command failed, and
  // "FILE:LINE: message" is on `err`.
  Next toNextFrame();
  // Says on `err` where a run stopped before its end, and how much was left.
  void stoppedEarly(const std::string& why);

  // The commands, as the visitor of a script's actions; an error or nothing.
  std::string operator()(const command::HostReady& c);
  std::string operator()(const command::HostBanner& c);
  std::string operator()(const command::HostAdSeconds& c);
  std::string operator()(const command::HostAnswer& c);
  std::string operator()(const command::HostNotify& c);
  std::string operator()(const command::HostClose& c);
  std::string operator()(const command::HostGrownUp& c);
  std::string operator()(const command::HostKeypad& c);
  std::string operator()(const command::HostIconAd& c);
  std::string operator()(const command::Seed& c);
  std::string operator()(const command::SetStore& c);
  std::string operator()(const command::SetGlobal& c);
  std::string operator()(const command::Launch& c);
  std::string operator()(const command::Scene& c);
  std::string operator()(const command::Frames& c);
  std::string operator()(const command::Touch& c);
  std::string operator()(const command::Drag& c);
  std::string operator()(const command::Key& c);
  std::string operator()(const command::Background& c);
  std::string operator()(const command::Foreground& c);
  std::string operator()(const command::Dump& c);
  std::string operator()(const command::Shot& c);

 private:
  // What is left of the command under way: frames to run, or a touch to
  // deliver before the next of them.
  struct Step {
    long long frames = 0;
    eng::TouchEvent event = eng::TouchEvent::Began;
    eng::Vec2 at;
  };
  void frames(long long count);
  void touchStep(eng::TouchEvent event, eng::Vec2 at);
  std::string launch();
  void touch(eng::TouchEvent event, eng::Vec2 design);
  // Appends the probe's further commands; false after a message on `err`
  // when they are not a good script (or when there are none).
  bool takeMoreCommands();
  // After the app closed: the dumps left, and a word about the rest; an error
  // when a dump could not be written.
  std::string afterClose();
  // "FILE:LINE: why; N commands not run" on `err`.
  void sayNotRun(int line, const std::string& why, std::size_t left);
  std::string withLine(int line, const std::string& message) const;

  Script script_;  // grows when the probe has more commands
  std::string file_;
  ProgramHost& host_;
  desktop::HostSettings settings_;
  eng::Application& app_;
  eng::LifeCycle life_;
  eng::RecordingAudio& audio_;
  std::ostream& out_;
  std::string outName_;
  std::ostream& err_;
  ScenarioProbe* probe_;

  std::size_t next_ = 0;   // the next command to run
  bool underWay_ = false;  // a command has run and its steps may be left
  std::deque<Step> steps_;
  bool launched_ = false;
};

}  // namespace cli
