/*
 * Turns the text of a script into a list of typed commands and stops at the first mistake. A line
 * is split into words, the first word picks a parser from a table, and that parser checks the rest
 * and fills in the action. Lines that start with host go through a second table, by their next
 * word. Parsers answer with an error text or an empty string and know nothing of line numbers,
 * which parseScript adds. The same two tables give the list of command names, so a new entry shows
 * up there by itself.
 */
#include "cli/scenario_script.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string_view>

#include "cli/options.h"
#include "engine/core/number_chars.h"
#include "engine/core/utf8.h"

namespace cli {
namespace {

using Words = std::vector<std::string>;
// Reads the arguments of one command into `out`; an error message, or empty.
using Parser = std::function<std::string(const Words& args, Action& out)>;

// Turns the seconds of a wait into frames, so it has to agree with the 1/60 s that one frame of a
// running script lasts.
constexpr double kFramesPerSecond = 60;
// How much of a word an error shows before it is cut.
constexpr std::size_t kShownWordBytes = 40;
// Skipped at the start of a script, and escaped when it turns up inside a word that an error
// shows, where it would be invisible.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A script's word as an error shows it: cut after kShownWordBytes with
// "...", so a huge word gives a short line, and control bytes, invisible
// marks and bytes that are not UTF-8 written as \xNN.
std::string shown(std::string_view word) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  auto escape = [&out](std::string_view bytes) {
    // Two hex digits, the high half first: 0x1B gives 1 and 11, written \x1B. The unsigned type
    // matters, since a negative char would index before the start of kHex.
    for (const unsigned char c : bytes) out += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
  };
  std::size_t i = 0;
  while (i < word.size() && i < kShownWordBytes) {
    const auto c = static_cast<unsigned char>(word[i]);
    // The length the lead byte promises. A stray continuation byte such as 0x85 counts as 2 here
    // and is left to the validity check below. At the end of the word substr gives fewer bytes, so
    // a cut-off character fails that check as well.
    const std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    const std::string_view one = word.substr(i, length);
    // C0 and C1 control characters (U+0080 to U+009F are C2 80 to C2 9F).
    const bool control =
        c < 0x20 || c == 0x7F || (c == 0xC2 && one.size() == 2 && (one[1] & 0xE0) == 0x80);
    // This has to come before the validity check, because C2 85 and the byte-order mark are valid
    // UTF-8 and would be printed as they are.
    if (control || one == kByteOrderMark) {
      escape(one);
    } else if (length > 1 && !eng::isValidUtf8(one)) {
      // Only the bad byte is used up, so that good text right after it still shows: E0 followed by
      // "ab" gives \xE0ab.
      escape(one.substr(0, 1));
      i += 1;
      continue;
    } else {
      out += one;
    }
    i += one.size();
  }
  // The limit is tested only where a character starts, so one that begins at byte 39 is shown
  // whole and the cut never splits it. A word of exactly 40 plain letters gets no dots.
  if (i < word.size()) out += "...";
  return out;
}

// The words of a line up to a word that starts with '#'.
Words wordsOf(const std::string& line) {
  Words words;
  std::istringstream in(line);
  // Extraction skips a carriage return like a blank, so Windows line ends do no harm, and it never
  // gives an empty word, so w[0] exists. Only a leading '#' counts: a#b stays one word.
  for (std::string w; in >> w;) {
    if (w[0] == '#') break;
    words.push_back(w);
  }
  return words;
}

bool parseFloat(const std::string& text, float& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = eng::numberFromChars(text.data(), end, out);
  // The number must fill the word: reading 12px stops at the p, short of `end`, and fails. The
  // last test keeps infinities and NaN out of coordinates.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool parsePoint(const std::string& x, const std::string& y, eng::Vec2& out) {
  return parseFloat(x, out.x) && parseFloat(y, out.y);
}

// An empty range gives an empty text, which is how a host answer with a method and no further
// words is accepted.
std::string joined(Words::const_iterator from, Words::const_iterator to) {
  std::string text;
  for (auto it = from; it != to; ++it) text += (it == from ? "" : " ") + *it;
  return text;
}

// A command that takes no arguments; `name` as its errors say it.
template <class T>
Parser bare(const std::string& name) {
  return [name](const Words& a, Action& out) -> std::string {
    if (!a.empty()) return name + " takes no arguments";
    out = T{};
    return "";
  };
}

// host interstitial|icon|rewarded on|off
Parser hostReady(const std::string& name, bool desktop::HostSettings::*ad) {
  // The pointer to member says which setting is meant without touching any settings object. It
  // travels inside the command, so reading a script changes nothing.
  return [name, ad](const Words& a, Action& out) -> std::string {
    command::HostReady ready{ad, false};
    if (a.size() != 1 || !parseOnOff(a[0], ready.on)) return "usage: host " + name + " on|off";
    out = ready;
    return "";
  };
}

// The host's commands by the word after "host"; each reads the words after that.
const std::map<std::string, Parser>& hostParsers() {
  // Built once and shared, which works because its parsers keep nothing that belongs to a caller.
  // The table in parsers() is made anew for each call, as its scene entry refers to the caller's
  // list.
  static const std::map<std::string, Parser> table = {
      {"interstitial", hostReady("interstitial", &desktop::HostSettings::interstitial)},
      {"icon", hostReady("icon", &desktop::HostSettings::icon)},
      {"rewarded", hostReady("rewarded", &desktop::HostSettings::rewarded)},
      {"banner",
       [](const Words& a, Action& out) -> std::string {
         long long height = 0;
         if (a.size() != 1 || !parseInt(a[0], 0, desktop::HostSettings::kMaxBannerHeight, height))
           return "usage: host banner N (a height in pixels, 0 to 4096)";
         out = command::HostBanner{static_cast<int>(height)};
         return "";
       }},
      {"ad-seconds",
       [](const Words& a, Action& out) -> std::string {
         double seconds = 0;
         if (a.size() != 1 || !parseSeconds(a[0], seconds))
           return "usage: host ad-seconds S (0 or more)";
         // Tested apart from the usage check, so that a number that is merely too long gets a
         // message naming the limit: 600 passes, 601 does not.
         if (seconds > kMaxWaitSeconds)
           return "host ad-seconds: at most " + std::to_string(kMaxWaitSeconds) + " seconds";
         out = command::HostAdSeconds{seconds};
         return "";
       }},
      {"answer",
       [](const Words& a, Action& out) -> std::string {
         if (a.empty()) return "usage: host answer METHOD TEXT...";
         out = command::HostAnswer{a[0], joined(a.begin() + 1, a.end())};
         return "";
       }},
      {"notify",
       [](const Words& a, Action& out) -> std::string {
         static const std::map<std::string, Notification> kinds = {
             {"loaded", Notification::Loaded},
             {"failed", Notification::Failed},
             {"earned", Notification::Earned}};
         // A wrong number of words goes straight to end(), so the one test below covers both that
         // and an unknown word.
         const auto it = a.size() == 1 ? kinds.find(a[0]) : kinds.end();
         if (it == kinds.end()) return "usage: host notify loaded|failed|earned";
         out = command::HostNotify{it->second};
         return "";
       }},
      {"keypad",
       [](const Words& a, Action& out) -> std::string {
         long long digit = 0;
         if (a.size() != 1 || !parseInt(a[0], 0, 9, digit))
           return "usage: host keypad D (a digit, 0 to 9)";
         out = command::HostKeypad{static_cast<int>(digit)};
         return "";
       }},
      {"close", bare<command::HostClose>("host close")},
      {"grown-up", bare<command::HostGrownUp>("host grown-up")},
      {"icon-ad", bare<command::HostIconAd>("host icon-ad")},
  };
  return table;
}

std::string hostCommand(const Words& a, Action& out) {
  const auto& table = hostParsers();
  const auto it = a.empty() ? table.end() : table.find(a[0]);
  if (it == table.end())
    return "usage: host interstitial|icon|rewarded on|off, host banner N, host ad-seconds S, "
           "host answer METHOD TEXT..., host notify loaded|failed|earned, host close, "
           "host grown-up, host keypad D, host icon-ad";
  // Skipping the first word is sound because an empty list has already been sent to table.end()
  // and returned above.
  return it->second(Words(a.begin() + 1, a.end()), out);
}

std::string storeCommand(const Words& a, Action& out) {
  if (a.size() != 2 || (a[1] != "true" && a[1] != "false")) return "usage: store KEY true|false";
  if (!eng::isValidUtf8(a[0])) return "store: the key is not valid UTF-8";
  out = command::SetStore{a[0], a[1] == "true"};
  return "";
}

std::string touchCommand(eng::TouchEvent event, const std::string& name, const Words& a,
                         Action& out) {
  // Filled in locally and copied to `out` only when both numbers were read, so a failed line
  // leaves `out` as it was.
  command::Touch touch{event, {}};
  if (a.size() != 2 || !parsePoint(a[0], a[1], touch.at)) return "usage: " + name + " X Y";
  out = touch;
  return "";
}

std::string moveCommand(const Words& a, Action& out) {
  command::Touch touch{eng::TouchEvent::Moved, {}};
  long long times = 1;
  // The count is read with no upper bound of its own, so move 10 20 5000 is told the limit and not
  // just the usage. Without a third word `times` stays 1, and a count of 0 is a usage error.
  if ((a.size() != 2 && a.size() != 3) || !parsePoint(a[0], a[1], touch.at) ||
      (a.size() == 3 && !parseInt(a[2], 1, LLONG_MAX, times)))
    return "usage: move X Y [N] (N moves, at least 1)";
  if (times > kMaxDragMoves) return "move: at most " + std::to_string(kMaxDragMoves) + " moves";
  // The limit test above has to come first: it is what makes the narrowing to int lossless.
  touch.times = static_cast<int>(times);
  out = touch;
  return "";
}

// The scene entry holds a reference to `sceneClasses`, so the list must outlive the returned
// table.
std::map<std::string, Parser> parsers(const std::vector<std::string>& sceneClasses) {
  return {
      {"host", hostCommand},
      {"store", storeCommand},
      {"global",
       [](const Words& a, Action& out) -> std::string {
         if (a.size() != 2) return "usage: global NAME VALUE";
         out = command::SetGlobal{a[0], a[1]};
         return "";
       }},
      {"launch", bare<command::Launch>("launch")},
      {"scene",
       [&sceneClasses](const Words& a, Action& out) -> std::string {
         if (a.size() != 1) return "usage: scene CLASS";
         if (std::find(sceneClasses.begin(), sceneClasses.end(), a[0]) == sceneClasses.end())
           return "no scene class named " + shown(a[0]);
         out = command::Scene{a[0]};
         return "";
       }},
      {"wait",
       [](const Words& a, Action& out) -> std::string {
         double seconds = 0;
         if (a.size() != 1 || !parseSeconds(a[0], seconds)) return "usage: wait SECONDS";
         if (seconds > kMaxWaitSeconds)
           return "wait: at most " + std::to_string(kMaxWaitSeconds) + " seconds";
         // Rounds to the nearest frame: 0.01 s is 0.6 of a frame and becomes 1, while 0.008 s is
         // 0.48 and becomes 0. The longest wait, 600 s, gives 36000 frames, the same as
         // kMaxFrames.
         out = command::Frames{std::llround(seconds * kFramesPerSecond)};
         return "";
       }},
      {"frames",
       [](const Words& a, Action& out) -> std::string {
         long long n = 0;
         if (a.size() != 1 || !parseInt(a[0], 0, LLONG_MAX, n)) return "usage: frames N";
         if (n > kMaxFrames) return "frames: at most " + std::to_string(kMaxFrames);
         out = command::Frames{n};
         return "";
       }},
      {"down", [](const Words& a,
                  Action& out) { return touchCommand(eng::TouchEvent::Began, "down", a, out); }},
      {"move", moveCommand},
      {"up", [](const Words& a,
                Action& out) { return touchCommand(eng::TouchEvent::Ended, "up", a, out); }},
      {"drag",
       [](const Words& a, Action& out) -> std::string {
         command::Drag drag;
         long long moves = 0;
         if (a.size() != 5 || !parsePoint(a[0], a[1], drag.from) ||
             !parsePoint(a[2], a[3], drag.to) || !parseInt(a[4], 1, LLONG_MAX, moves))
           return "usage: drag X1 Y1 X2 Y2 N (N moves, at least 1)";
         if (moves > kMaxDragMoves)
           return "drag: at most " + std::to_string(kMaxDragMoves) + " moves";
         drag.moves = static_cast<int>(moves);
         out = drag;
         return "";
       }},
      {"key",
       [](const Words& a, Action& out) -> std::string {
         if (a.size() > 1 || (a.size() == 1 && a[0] != "back" && a[0] != "other"))
           return "usage: key [back|other]";
         // After the check above, a word that is not "back" can only be "other".
         out = command::Key{a.empty() || a[0] == "back" ? eng::Key::Back : eng::Key::Other};
         return "";
       }},
      {"seed",
       [](const Words& a, Action& out) -> std::string {
         command::Seed seed;
         if (a.size() != 1 || !parseSeed(a[0], seed.value))
           return "usage: seed N (0 to 4294967295)";
         out = seed;
         return "";
       }},
      {"background", bare<command::Background>("background")},
      {"foreground", bare<command::Foreground>("foreground")},
      {"dump", bare<command::Dump>("dump")},
      {"shot",
       [](const Words& a, Action& out) -> std::string {
         if (a.size() != 1) return "usage: shot FILE.png";
         out = command::Shot{a[0]};
         return "";
       }},
  };
}

}  // namespace

std::vector<std::string> scriptCommandNames() {
  // An empty list will do, since only the names are taken and no scene is ever looked up in it.
  // The word host is left out because it is no command without a second word; its commands follow
  // as "host close" and so on. Both tables are maps, so each group comes out sorted.
  static const std::vector<std::string> noScenes;
  std::vector<std::string> names;
  for (const auto& [name, parser] : parsers(noScenes))
    if (name != "host") names.push_back(name);
  for (const auto& [name, parser] : hostParsers()) names.push_back("host " + name);
  return names;
}

Script parseScript(const std::string& text, const std::vector<std::string>& sceneClasses) {
  const auto table = parsers(sceneClasses);
  Script script;
  // Editors on some systems start a UTF-8 file with a byte-order mark.
  std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size())
                                                         : text);
  int line = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Blank and comment lines are counted too, so the number matches what an editor shows.
    ++line;
    const Words words = wordsOf(raw);
    if (words.empty()) continue;
    const auto it = table.find(words[0]);
    // Launch is only a placeholder. A parser that succeeds replaces it, and after an error the
    // command is dropped before it is stored.
    Command command{line, command::Launch{}};
    std::string error = it == table.end()
                            ? "unknown command " + shown(words[0])
                            : it->second(Words(words.begin() + 1, words.end()), command.action);
    if (!error.empty()) {
      script.errorLine = line;
      script.error = std::move(error);
      // The commands read before the mistake stay in the result, so a caller has to look at
      // `error` before using them.
      return script;
    }
    script.commands.push_back(std::move(command));
  }
  return script;
}

}  // namespace cli
