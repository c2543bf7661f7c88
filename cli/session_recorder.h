// `--record FILE`: a session played in the window, written down as a scenario
// script that replays it exactly. The script starts with the host settings
// (the length of the ads among them), the seed and the stored keys in force,
// then `launch`; each touch (as design points, touch 0), key release, trip
// to the background and back, card closed, parental gate passed and rewarded
// video announced by the host follows with `frames N` before it for the
// frames that ran since the one before; `dump` ends it, and the dump the
// session itself took at its end goes beside it into FILE.json.
//
// The lines go into FILE.part as they happen (what a crash leaves); the end
// of the session renames it over FILE, so an earlier FILE is never replaced
// by a part of a recording.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cli/options.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"
#include "engine/store/durable_file.h"
#include "engine/store/store.h"
#include "host/desktop_host.h"

namespace cli {

class SessionRecorder {
 public:
  // Null with `error` set when FILE.part cannot be written.
  static std::unique_ptr<SessionRecorder> open(const std::string& file, std::string& error);

  // The start, before the launch: what the options and the store set.
  void begin(const Options& options, const eng::Store& store);
  // A frame of game time is about to run.
  void frameBegins() { ++frames_; }
  // A touch as the game received it, at a design point.
  void touched(eng::TouchEvent event, int id, eng::Vec2 design);
  void keyReleased(eng::Key key);
  void wentToBackground() { line("background"); }
  void cameToForeground() { line("foreground"); }
  void hostEvent(desktop::HostEvent event);

  // Writes the frames left and `dump`, puts `finalDump` (one line of JSON)
  // into FILE.json and
  // the script in place; false with `error` set when a file could not be
  // written (FILE.part then stays).
  bool finish(const std::string& finalDump, std::string& error);
  // No session ran (the window did not open): FILE.part goes.
  void abandon() { script_.discard(); }

 private:
  explicit SessionRecorder(const std::string& file);
  // Writes `text` as a line, after the frames that ran since the last one.
  void line(const std::string& text);
  void framesSoFar();

  std::string file_;
  eng::PartFile script_;
  long long frames_ = 0, written_ = 0;
  // The touch the script follows; a script has one touch at a time.
  std::optional<int> touch_;
};

}  // namespace cli
