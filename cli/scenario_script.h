// A scenario script: one command per line, '#' starts a comment (at the start
// of a word), blank lines are fine. The whole script is read before anything
// runs, so a mistake on the last line is reported before the first one acts.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "cli/notification.h"
#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"
#include "host/desktop_host.h"

namespace cli {

// The longest steps a script may take, well beyond what any test needs (ten
// minutes of game time, a minute-long drag), so a slip of the pen fails at
// once instead of running for hours.
inline constexpr int kMaxWaitSeconds = 600;
inline constexpr long long kMaxFrames = 36'000;
inline constexpr int kMaxDragMoves = 3'600;

namespace command {
// host interstitial|icon|rewarded on|off: the setting it switches
struct HostReady {
  bool desktop::HostSettings::*ad = nullptr;
  bool on = false;
};
// host banner N
struct HostBanner {
  int height = 0;
};
// host ad-seconds S: how long an interstitial or a rewarded video shows
struct HostAdSeconds {
  double seconds = 0;
};
// host answer METHOD TEXT...: the words of the text joined by one blank
struct HostAnswer {
  std::string method, text;
};
// host notify loaded|failed|earned
struct HostNotify {
  Notification kind = Notification::Loaded;
};
// host close: what the close button of the desktop host's card in front does
struct HostClose {};
// host grown-up: a grown-up answers the grown-ups' gate in front
struct HostGrownUp {};
// host keypad D: the key showing the digit D pressed on the gate in front
struct HostKeypad {
  int digit = 0;
};
// host icon-ad: a tap on the icon ad
struct HostIconAd {};
// seed N: the random generator starts again from N (and the host's gates' own)
struct Seed {
  std::uint32_t value = 0;
};
// store KEY true|false
struct SetStore {
  std::string key;
  bool value = false;
};
// global NAME VALUE
struct SetGlobal {
  std::string name, value;
};
struct Launch {};
// scene CLASS
struct Scene {
  std::string className;
};
// wait S (as round(S * 60) frames) and frames N
struct Frames {
  long long count = 0;
};
// down|move|up X Y at a design point; move X Y N: N moves there, one
// frame between them (a tool rubbed on one spot)
struct Touch {
  eng::TouchEvent event = eng::TouchEvent::Began;
  eng::Vec2 at;
  int times = 1;
};
// drag X1 Y1 X2 Y2 N
struct Drag {
  eng::Vec2 from, to;
  int moves = 1;
};
// key [back|other]: a key release (the back key unless it says other)
struct Key {
  eng::Key key = eng::Key::Back;
};
struct Background {};
struct Foreground {};
struct Dump {};
// shot FILE.png
struct Shot {
  std::string file;
};
}  // namespace command

using Action =
    std::variant<command::HostReady, command::HostBanner, command::HostAdSeconds,
                 command::HostAnswer, command::HostNotify, command::HostClose, command::HostGrownUp,
                 command::HostKeypad, command::HostIconAd, command::Seed, command::SetStore,
                 command::SetGlobal, command::Launch, command::Scene, command::Frames,
                 command::Touch, command::Drag, command::Key, command::Background,
                 command::Foreground, command::Dump, command::Shot>;

struct Command {
  int line = 0;
  Action action;
};

struct Script {
  std::vector<Command> commands;
  // The first mistake, with its line; empty when the script is good.
  int errorLine = 0;
  std::string error;
};

// Every command a script may start a line with, as it is written: its first
// word, and for the host's the word after "host" too ("wait", "host banner").
std::vector<std::string> scriptCommandNames();

// `sceneClasses` are the names `scene` accepts.
Script parseScript(const std::string& text, const std::vector<std::string>& sceneClasses);

}  // namespace cli
