// The command line of the pinecamp program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/runtime/random.h"
#include "host/desktop_host.h"

namespace cli {

struct Options {
  eng::Size window{1024, 768};
  bool fullscreen = false;
  // No window and no sound device: a scenario runs headless.
  bool headless = false;
  // The scenario to run: headless, or played in the window to watch.
  std::string script;
  // Where a window session is recorded as a scenario; empty for none.
  std::string record;
  // Where dumps go; standard output when empty.
  std::string out;
  // Asset directory; the repository's assets when empty.
  std::string assets;
  // Where the store lives; the user's data directory in a window, memory only
  // in a scenario, when empty.
  std::string dataDir;
  std::uint32_t seed = eng::Random::kDefaultSeed;
  desktop::HostSettings host;
  // Which host the bridge talks to: the desktop's simulated one, or a Java
  // host in a VM started in this process, from classes on `hostClassPath`.
  enum class HostKind { Desktop, Jvm } hostKind = HostKind::Desktop;
  std::string hostClassPath;
  double quitAfter = 0;
  // Game seconds per real second in a window (smoke tests run it faster).
  double timeScale = 1;
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // one line; empty when the command line was good
};

// `args` are the arguments after the program name.
ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string usage();

// Numbers and switches as scripts and the command line write them; false
// when the text is not one.
bool parseOnOff(const std::string& text, bool& out);
bool parseInt(const std::string& text, long long lo, long long hi, long long& out);
bool parseSeconds(const std::string& text, double& out);
// A seed of the random generator: 0 to 4294967295.
bool parseSeed(const std::string& text, std::uint32_t& out);

}  // namespace cli
