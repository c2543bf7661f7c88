/*
 * Turns the program's arguments into an Options struct, or into one line that says what is wrong
 * with them. parseOptions walks the arguments once: it sets the plain switches itself and looks
 * the others up in a table of handlers, which write the value into Options and return empty text
 * when it was good. Rules about options that need or exclude one another are checked after the
 * walk, so they hold in whatever order the options came. The small parsers write their result only
 * on success, so a caller can pass a field that already holds its default.
 */
#include "cli/options.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/number_chars.h"

namespace cli {
namespace {

// The largest width or height --window takes; whole numbers up to here are exact in the floats of
// eng::Size.
constexpr long long kMaxWindowSide = 16384;

// Splits at the first x and wants a whole number on both sides: 1024x768 gives 1024 and 768,
// 800x600x2 fails because 600x2 is left for the height, and 0x600 fails the lower bound of 1.
bool parseWindow(const std::string& text, eng::Size& out) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  long long w = 0, h = 0;
  if (!parseInt(text.substr(0, x), 1, kMaxWindowSide, w) ||
      !parseInt(text.substr(x + 1), 1, kMaxWindowSide, h))
    return false;
  out = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

// An option that takes a value: reads it into the options, or says what is wrong.
using ValueOption = std::function<std::string(const std::string& value, Options& o)>;

// Puts parseOnOff's result into the form the handlers return: empty text for success, else the
// words that end the error line.
std::string onOff(const std::string& value, bool& out) {
  return parseOnOff(value, out) ? "" : "expects on or off";
}

// Built on the first call and kept for the life of the program, so the iterator parseOptions gets
// from it stays valid after the call. An option added here is parsed at once, but usage() lists it
// only if its text is extended too.
const std::map<std::string, ValueOption>& valueOptions() {
  static const std::map<std::string, ValueOption> options = {
      {"--window",
       [](const std::string& v, Options& o) {
         return parseWindow(v, o.window) ? "" : "expects WIDTHxHEIGHT, for example 1024x768";
       }},
      {"--script",
       [](const std::string& v, Options& o) {
         o.script = v;
         return "";
       }},
      {"--record",
       [](const std::string& v, Options& o) {
         o.record = v;
         return "";
       }},
      {"--out",
       [](const std::string& v, Options& o) {
         o.out = v;
         return "";
       }},
      {"--assets",
       [](const std::string& v, Options& o) {
         o.assets = v;
         // The path is checked while parsing, so a missing asset directory is reported as a bad
         // command line before an engine is set up.
         return std::filesystem::is_directory(v) ? "" : "is not a directory";
       }},
      {"--data-dir",
       [](const std::string& v, Options& o) {
         o.dataDir = v;
         return "";
       }},
      {"--seed",
       [](const std::string& v, Options& o) {
         return parseSeed(v, o.seed) ? "" : "expects a number from 0 to 4294967295";
       }},
      {"--interstitial",
       [](const std::string& v, Options& o) { return onOff(v, o.host.interstitial); }},
      {"--icon", [](const std::string& v, Options& o) { return onOff(v, o.host.icon); }},
      {"--rewarded", [](const std::string& v, Options& o) { return onOff(v, o.host.rewarded); }},
      {"--banner",
       [](const std::string& v, Options& o) {
         // parseInt works in long long; the int field is written only after the range check, so -1
         // leaves the height as it was.
         long long height = 0;
         if (!parseInt(v, 0, desktop::HostSettings::kMaxBannerHeight, height))
           return "expects a height in pixels";
         o.host.bannerHeight = static_cast<int>(height);
         return "";
       }},
      {"--host",
       [](const std::string& v, Options& o) {
         // Other words are refused first, which leaves the choice below just two cases.
         if (v != "desktop" && v != "jvm") return "expects desktop or jvm";
         o.hostKind = v == "jvm" ? Options::HostKind::Jvm : Options::HostKind::Desktop;
         return "";
       }},
      {"--host-classpath",
       [](const std::string& v, Options& o) {
         o.hostClassPath = v;
         return "";
       }},
      {"--quit-after",
       [](const std::string& v, Options& o) {
         return parseSeconds(v, o.quitAfter) ? "" : "expects seconds";
       }},
      {"--time-scale",
       [](const std::string& v, Options& o) {
         // parseSeconds lets 0 through and has no upper limit, so both bounds are tested here: 0.5
         // and 16 pass, 0 and 16.5 do not.
         const bool good = parseSeconds(v, o.timeScale) && o.timeScale > 0 && o.timeScale <= 16;
         return good ? "" : "expects a number above 0 and at most 16";
       }},
  };
  return options;
}

}  // namespace

// Only these exact lower-case words count; On, true or 1 is refused and `out` keeps its value.
bool parseOnOff(const std::string& text, bool& out) {
  if (text != "on" && text != "off") return false;
  out = text == "on";
  return true;
}

// The number must fill the whole text and lie within lo and hi, both included. With 1 to 16384,
// 768 passes; 768px fails because parsing stops before the end, and a leading space or plus sign
// or an empty text gives no number at all. A value too big for long long is reported through the
// error code, not wrapped.
bool parseInt(const std::string& text, long long lo, long long hi, long long& out) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty() || value < lo || value > hi) return false;
  out = value;
  return true;
}

// Works like parseInt for fractions, with no upper limit. The finite check keeps infinity and NaN
// out; NaN would otherwise pass, since comparing it with 0 is false.
bool parseSeconds(const std::string& text, double& out) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = eng::numberFromChars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value) || value < 0)
    return false;
  out = value;
  return true;
}

// Goes through long long so that the full unsigned range fits before the cast: 4294967295 is kept
// exactly, 4294967296 and -1 are refused instead of wrapping round.
bool parseSeed(const std::string& text, std::uint32_t& out) {
  long long seed = 0;
  if (!parseInt(text, 0, 0xFFFFFFFFll, seed)) return false;
  out = static_cast<std::uint32_t>(seed);
  return true;
}

// Stops at the first bad argument, even when --help came before it. An option given twice keeps
// its later value, so --seed 1 --seed 2 runs with 2.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (const auto it = valueOptions().find(arg); it != valueOptions().end()) {
      // Tested before the index moves on, as the value is read from the next argument. That
      // argument is taken whatever it looks like and is not examined again as an option.
      if (i + 1 == args.size()) {
        parsed.error = arg + " needs a value";
        return parsed;
      }
      const std::string& value = args[++i];
      if (const std::string problem = it->second(value, o); !problem.empty()) {
        parsed.error = arg + " " + value + ": " + problem;
        return parsed;
      }
    } else {
      parsed.error = "unknown option " + arg;
      return parsed;
    }
  }
  // Help and version run no game, so the rules on combinations below don't apply: --headless
  // --help is a good command line.
  if (o.help || o.version) return parsed;
  // These checks don't exclude one another, and the last one that applies gives the message:
  // --headless --out FILE without a script reports what --out needs.
  if (o.headless && o.script.empty()) parsed.error = "--headless needs --script FILE";
  if (o.script.empty() && !o.out.empty()) parsed.error = "--out needs --script FILE";
  if (!o.record.empty() && (o.headless || !o.script.empty()))
    parsed.error = "--record records play in the window, not with --headless or --script";
  if (!o.record.empty() && o.hostKind != Options::HostKind::Desktop)
    parsed.error = "--record needs the desktop host";
  if (!o.hostClassPath.empty() && o.hostKind != Options::HostKind::Jvm)
    parsed.error = "--host-classpath needs --host jvm";
  return parsed;
}

// The ad time in the text is taken from HostSettings, cut to whole seconds, so it follows that
// constant. The window size, time scale and other defaults are plain text and must be changed by
// hand along with Options.
std::string usage() {
  return "usage: pinecamp [options]                        play in a window\n"
         "       pinecamp --record FILE [options]            play, recorded as a scenario\n"
         "       pinecamp --headless --script FILE [options]  run a scenario\n"
         "       pinecamp --script FILE [options]            watch a scenario in the window\n"
         "\n"
         "  --window WxH         window size in pixels (default 1024x768)\n"
         "  --fullscreen         start in fullscreen (F11 toggles)\n"
         "  --headless           no window and no sound device\n"
         "  --script FILE        the scenario to run (in the window unless --headless;\n"
         "                       there Escape twice stops it)\n"
         "  --out FILE           write the dumps to FILE (default standard output)\n"
         "  --record FILE        write the session down as a scenario in FILE, and its\n"
         "                       final dump in FILE.json\n"
         "  --assets DIR         images, sounds, particles and fonts (default the program's\n"
         "                       own: beside it in a build folder, share/pinecamp once\n"
         "                       installed)\n"
         "  --data-dir DIR       where the store is kept (default the user's data directory;\n"
         "                       a scenario keeps it in memory unless this is given)\n"
         "  --seed N             seed of the random generator\n"
         "  --interstitial on|off, --icon on|off, --rewarded on|off\n"
         "                       which ads the simulated service has ready (default on)\n"
         "  --banner N           top-banner height in pixels while shown (default 0)\n"
         "  --host desktop|jvm   the simulated desktop host (default), or a Java host run\n"
         "                       in a Java VM inside the program\n"
         "  --host-classpath CP  where the Java host's classes are (default the example\n"
         "                       host built with the program)\n"
         "  --quit-after S       close the window after S seconds (ignored headless)\n"
         "  --time-scale X       run the window's game and host X times as fast (default 1)\n"
         "  --help, --version\n"
         "\n"
         "In the window an interstitial or a rewarded video shows for " +
         std::to_string(static_cast<int>(desktop::HostSettings::kAdSeconds)) +
         " s, with the game in\n"
         "the background behind it: no game time passes and its music is paused. A\n"
         "scenario's ads last 0 s unless its script says `host ad-seconds S`; a\n"
         "recording says how long the window's lasted.\n"
         "\n"
         "The scenario commands, the design points touches are given in and the\n"
         "dump's fields: docs/scenarios.md (installed in share/doc/pinecamp).\n";
}

}  // namespace cli
