#include "cli/program.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bridge/host.h"
#include "cli/engine_setup.h"
#include "cli/options.h"
#include "cli/program_host.h"
#include "cli/scenario_runner.h"
#include "engine/backends/sdl_loader/sdl_loader.h"
#include "game/game_entry.h"

namespace cli {
namespace {

int runWindowed(const Options& options, std::ostream& err) {
  setUpEngine(options);
  std::string error;
  const auto host = makeProgramHost(options, true, error);
  if (!host) {
    err << "pinecamp: " << error << '\n';
    return 1;
  }
  bridge::setHost(&host->bridgeHost());
  eng::sdl_loader::installFontMeasurer();
  eng::Application& app = game::nativeStartup();
  const int status = eng::sdl_loader::runWindow(
      app, {options.window, options.fullscreen, options.quitAfter, options.timeScale},
      host->overlay(), &error);
  game::nativeShutdown();
  bridge::setHost(nullptr);
  if (status != 0) {
    err << "pinecamp: " << (error.empty() ? "the window could not be opened" : error) << '\n';
    return 1;
  }
  return 0;
}

int runScripted(const Options& options, std::ostream& out, std::ostream& err) {
  // A folder opens as a stream that reads as empty, and a FIFO may block;
  // only a regular file is a script.
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(options.script, ec))
    in.open(options.script, std::ios::binary);
  if (!in.is_open()) {
    err << "pinecamp: cannot read the script " << options.script
        << ": not a readable regular file\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (options.out.empty()) return runScenario(text.str(), options, out, err);
  std::ofstream file(options.out, std::ios::binary | std::ios::trunc);
  if (!file) {
    err << "pinecamp: cannot write " << options.out << '\n';
    return 1;
  }
  return runScenario(text.str(), options, file, err);
}

}  // namespace

int runProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParsedOptions parsed = parseOptions(args);
  if (!parsed.error.empty()) {
    err << "pinecamp: " << parsed.error << '\n' << usage();
    return 2;
  }
  const Options& options = parsed.options;
  if (options.help) {
    out << usage();
    return 0;
  }
  if (options.version) {
    out << "pinecamp " << PINECAMP_VERSION << '\n';
    return 0;
  }
  return options.headless ? runScripted(options, out, err) : runWindowed(options, err);
}

}  // namespace cli
