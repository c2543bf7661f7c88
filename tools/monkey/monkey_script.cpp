/*
 * Turns a seed into the text of a random scenario and carries its settings through a reproducer
 * file. makeScenario draws the settings and then the events from one random engine, so adding,
 * removing or moving a draw changes what follows it for the same seed. The command count taken at
 * the end tells the liveness probe where the random stretch stops. header writes the settings as #
 * lines and parseHeader reads them back, so the two must change together; a replay plays the
 * stored text and generates nothing.
 */
#include "tools/monkey/monkey_script.h"

#include <array>
#include <random>
#include <sstream>

namespace monkey {
namespace {

// The window sizes of phones, tablets and desktops the game meets.
constexpr std::array<eng::Size, 6> kWindows{
    {{1024, 768}, {800, 600}, {1280, 720}, {2048, 1536}, {1920, 1080}, {480, 320}}};

// Query methods of the host, and answers a host should never give.
constexpr std::array<const char*, 5> kQueries{
    {"bannerHeight", "isLoadinterstitialAd", "isIconLoaded", "isAlertLoaded", "Show_Level_call"}};
// Each answer becomes the tail of a single script line, so none may contain a newline.
constexpr std::array<const char*, 12> kOddAnswers{{"", "yes", "no", "true", "1", "-1",
                                                   "99999999999999999999", "-2147483648", "nan",
                                                   "1e308", "\xff\xfe", "  42  "}};
constexpr std::array<const char*, 3> kNotices{{"loaded", "failed", "earned"}};

class Writer {
 public:
  explicit Writer(std::uint64_t seed) : rng_(seed) {}
  // Touches as a device delivers them, on the screen only, or beyond it too.
  void keepOnScreen(bool on) { onScreen_ = on; }

  // Gives 0 to n - 1; n must be at least 1, as the distribution needs a range that is not
  // reversed.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  // A coordinate on the screen, off its edges, or far away now and then.
  float coordinate(float side) {
    if (onScreen_) return std::uniform_real_distribution<float>(0, side)(rng_);
    // Two in a hundred land a million units away; the rest reach a quarter of the side past both
    // edges, so a side of 1024 gives -256 to 1280.
    if (chance(0.02)) return chance(0.5) ? -1e6f : 1e6f;
    return std::uniform_real_distribution<float>(-0.25f * side, 1.25f * side)(rng_);
  }
  std::string point() {
    std::ostringstream p;
    // Drawn in a space of 1024 by 768 whatever window the scenario has.
    p << coordinate(1024) << ' ' << coordinate(768);
    return p.str();
  }
  std::string seconds() {
    std::ostringstream s;
    // One time in ten the limit is 3 s, otherwise 0.4 s, so the average is 0.1 * 1.5 + 0.9 * 0.2 =
    // 0.33 s.
    s << std::uniform_real_distribution<double>(0, chance(0.1) ? 3.0 : 0.4)(rng_);
    return s.str();
  }
  std::uint32_t word() { return static_cast<std::uint32_t>(rng_()); }

  // One random event as a script line (a few lines for a tap).
  std::string event() {
    // Fourteen equal chances, of which a tap and a drag hold two each. A down, move or up also
    // comes alone, so touches may start without ending and end without starting.
    switch (below(14)) {
      case 0:
      case 1:
        return "down " + point() + "\nframes " + std::to_string(below(10)) + "\nup " + point();
      case 2:
        return "down " + point();
      case 3:
        return "move " + point();
      case 4:
        return "up " + point();
      case 5:
      case 6:
        return "drag " + point() + ' ' + point() + ' ' + std::to_string(1 + below(30));
      case 7:
        return "key";
      case 8:
        // Both halves are in one event, so no other random event falls between them.
        return "background\nwait " + seconds() + "\nforeground";
      case 9:
        return std::string("host notify ") + kNotices[below(kNotices.size())];
      case 10:
        return std::string("host answer ") + kQueries[below(kQueries.size())] + ' ' +
               kOddAnswers[below(kOddAnswers.size())];
      case 11:
        return "frames " + std::to_string(below(20));
      case 12:
        return chance(0.5) ? "dump"
                           : "store MonkeyKey" + std::to_string(below(4)) +
                                 (chance(0.5) ? " true" : " false");
      default:
        return "wait " + seconds();
    }
  }

 private:
  std::mt19937_64 rng_;
  bool onScreen_ = false;
};

}  // namespace

long long commandCount(const std::string& text) {
  long long n = 0;
  std::istringstream in(text);
  for (std::string line, word; std::getline(in, line);) {
    std::istringstream words(line);
    // Blank lines yield no word and are skipped with the # lines; word[0] is read only once a word
    // was found. The result has to match the commands the probe counts during the run.
    if (words >> word && word[0] != '#') ++n;
  }
  return n;
}

Scenario makeScenario(std::uint64_t seed, const std::string& sceneClass, int events) {
  Writer w(seed);
  Scenario s;
  s.sceneClass = sceneClass;
  s.gameSeed = w.word();
  s.window = kWindows[w.below(kWindows.size())];
  s.onScreen = w.chance(0.5);
  // Set before any event is drawn, as coordinate() reads it.
  w.keepOnScreen(s.onScreen);
  s.events = events;
  std::ostringstream text;
  for (const char* ad : {"interstitial", "icon", "rewarded"})
    text << "host " << ad << (w.chance(0.5) ? " on\n" : " off\n");
  text << "host banner " << (w.chance(0.5) ? 0 : w.below(200)) << '\n';
  // Half the runs put the game behind its ads for a while.
  text << "host ad-seconds " << (w.chance(0.5) ? "0" : w.seconds()) << '\n';
  // The interlude opens the activity that level_count names, as it is only
  // ever reached with one.
  if (sceneClass == "LoadingScreen_Velmor") text << "global level_count " << 2 + w.below(4) << '\n';
  text << "scene " << sceneClass << '\n';
  for (int i = 0; i < events; ++i) text << w.event() << '\n';
  s.text = text.str();
  // Counts lines rather than events: the setup adds 6 commands (7 for the interlude) and a tap is
  // 3 lines, so 100 events give at least 106.
  s.randomCommands = commandCount(s.text);
  return s;
}

std::string header(const Scenario& s) {
  std::ostringstream h;
  // parseHeader takes the class name from this line and needs the semicolon directly after it.
  h << "# monkey scenario for " << s.sceneClass << "; replay with:\n"
    << "#   pinecamp_monkey --replay THIS_FILE\n"
    << "#   pinecamp --headless --seed " << s.gameSeed << " --window " << s.window.width << 'x'
    << s.window.height << " --script THIS_FILE\n"
    << "# monkey-options " << s.gameSeed << ' ' << s.window.width << ' ' << s.window.height << ' '
    << s.randomCommands << ' ' << s.onScreen << '\n';
  return h.str();
}

// Looks through the # lines and stops at the first options line, so the title has to come before
// it. False when there is no options line or one of its fields cannot be read; `out` may be partly
// filled by then.
bool parseHeader(const std::string& text, Scenario& out) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string hash, tag, scenario, forWord, sceneClass;
    if (!(words >> hash >> tag) || hash != "#") continue;
    if (tag == "monkey" && words >> scenario >> forWord >> sceneClass && sceneClass.ends_with(';'))
      out.sceneClass = sceneClass.substr(0, sceneClass.size() - 1);
    if (tag != "monkey-options") continue;
    // The order is the one header() writes: "# monkey-options 7 1024 768 180 1" gives game seed 7,
    // a window of 1024 by 768, 180 random commands and touches kept on the screen.
    return static_cast<bool>(words >> out.gameSeed >> out.window.width >> out.window.height >>
                             out.randomCommands >> out.onScreen);
  }
  return false;
}

}  // namespace monkey
