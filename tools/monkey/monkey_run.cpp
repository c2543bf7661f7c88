/*
 * Plays generated scenarios class by class until each class has run its share of commands, and
 * replays saved ones; both ways go through runOne, which decides between pass and fault. A
 * generated script is on disk before it runs, and a failing one is written again under its own
 * name with the ways out appended. A scenario's seed depends only on the run seed, the class name
 * and its number within the class, so a run narrowed to one class begins with the same scenarios
 * for it.
 */
#include "tools/monkey/monkey_run.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "cli/options.h"
#include "cli/scenario_runner.h"
#include "engine/core/log.h"
#include "tools/monkey/liveness.h"

namespace monkey {
namespace {

namespace fs = std::filesystem;

// A different, well-mixed seed for each scenario of a run (splitmix64).
std::uint64_t scenarioSeed(std::uint64_t seed, std::uint64_t index) {
  // The + 1 keeps index 0 from feeding the bare seed into the mixing. The arithmetic wraps modulo
  // 2^64, which is well defined for unsigned types.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (index + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// A seed of the class's own, from its name (FNV-1a), so a scene class that
// lands does not change the scenarios of the others.
std::uint64_t classSeed(std::uint64_t seed, const std::string& name) {
  // The run seed goes into the starting value, so one class gets different scenarios under
  // different run seeds.
  std::uint64_t h = 0xCBF29CE484222325ull ^ seed;
  for (const unsigned char c : name) h = (h ^ c) * 0x100000001B3ull;
  return h;
}

bool writeText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Flushed before the state is read, since a buffered write could otherwise fail after the result
  // was taken.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace

long long RunReport::commands() const {
  long long n = 0;
  for (const auto& [name, report] : byClass) n += report.commands;
  return n;
}

fs::path runningFile(const RunConfig& config) {
  return config.reproDir / "monkey-running.txt";
}

bool runOne(const Scenario& scenario, const std::string& name, std::ostream& log,
            long long& commandsRun, std::string* waysOut) {
  cli::Options options;
  options.headless = true;
  options.script = name;
  options.seed = scenario.gameSeed;
  options.window = scenario.window;
  std::ostringstream dumps, errors;
  // The largest count is never reached in practice, so where the check does not apply the probe
  // plays no ways out and gotOut() stays true.
  LivenessProbe liveness(LivenessProbe::appliesTo(scenario)
                             ? scenario.randomCommands
                             : std::numeric_limits<long long>::max());
  // Starts as a failure, so a run that ends in an exception is reported as a fault.
  int code = 1;
  try {
    code = cli::runScenario(scenario.text, options, dumps, errors, &liveness);
  } catch (const std::exception& e) {
    errors << name << ": exception: " << e.what() << '\n';
  } catch (...) {
    errors << name << ": an exception that is not a std::exception\n";
  }
  // Added after a failure too, so the commands that ran before an exception still count towards
  // the class's share.
  commandsRun += liveness.commands();
  if (waysOut) *waysOut = liveness.waysOut();
  if (code == 0 && liveness.gotOut()) return true;
  // A zero code here means that the runner was content and only the liveness check failed.
  if (code == 0)
    errors << name << ": stuck: the ways out a parent would try (a video offer's close, the Home "
           << "button then Yes, the back key then Yes) did not reach the activity select or the "
              "title within "
           << LivenessProbe::kAnswerSeconds << " s of game time\n";
  log << errors.str();
  return false;
}

RunReport runMonkey(const RunConfig& config, std::ostream& log) {
  RunReport report;
  if (config.sceneClasses.empty()) return report;
  std::error_code ec;
  fs::create_directories(config.reproDir, ec);
  const fs::path running = runningFile(config);
  // Warnings are expected from random input; faults are what counts.
  eng::log::setSink([](eng::log::Level, std::string_view, std::string_view) {});
  // Rounded up, so the shares cover the total: 50,000 commands over 7 classes give 7,143 each,
  // 50,001 together. The share is tested only between scenarios, so a class may run somewhat over
  // it.
  const long long perClass =
      (config.commands + static_cast<long long>(config.sceneClasses.size()) - 1) /
      static_cast<long long>(config.sceneClasses.size());
  for (const std::string& sceneClass : config.sceneClasses) {
    ClassReport& mine = report.byClass[sceneClass];
    // A scenario cut short (the app closed) still moves the run on.
    for (int n = 0; mine.commands < perClass; ++n) {
      const std::uint64_t seed = scenarioSeed(classSeed(config.seed, sceneClass), n);
      const Scenario scenario = makeScenario(seed, sceneClass, config.commandsPerScenario);
      writeText(running, header(scenario) + scenario.text);
      long long ran = 0;
      std::string waysOut;
      const bool ok = runOne(scenario, running.string(), log, ran, &waysOut);
      // Counts at least 1, as scenarios that ran nothing would otherwise leave the total unchanged
      // and keep the loop going.
      mine.commands += std::max(ran, 1LL);
      ++mine.scenarios;
      if (ok) continue;
      ++mine.faults;
      const fs::path kept =
          config.reproDir / ("monkey-fault-" + sceneClass + "-" + std::to_string(config.seed) +
                             "-" + std::to_string(n) + ".txt");
      // Kept with the ways out it tried, so that it replays as it ran.
      writeText(kept, header(scenario) + scenario.text +
                          (waysOut.empty() ? "" : "# the ways out a parent would try\n" + waysOut));
      fs::remove(running, ec);
      report.faultFiles.push_back(kept);
      log << "fault in " << sceneClass << ": replay with pinecamp_monkey --replay " << kept.string()
          << '\n';
    }
  }
  // A passed scenario leaves its script in place for the next one to overwrite; the last is
  // removed here, so that a finished run does not look like a crashed one.
  fs::remove(running, ec);
  eng::log::setSink({});
  return report;
}

int replay(const fs::path& file, std::ostream& log) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  Scenario scenario;
  if (!in || !parseHeader(text.str(), scenario)) {
    log << "pinecamp_monkey: " << file.string() << " is not a monkey reproducer file\n";
    return 2;
  }
  // The whole file is the script, its header being # lines. Saved ways out are part of it, but
  // randomCommands from the header still marks where they begin, so the liveness time starts at
  // the same command as in the first run.
  scenario.text = text.str();
  long long ran = 0;
  const bool ok = runOne(scenario, file.string(), log, ran, nullptr);
  log << file.string() << ": " << ran << " commands ran, " << (ok ? "no fault" : "fault") << '\n';
  return ok ? 0 : 1;
}

}  // namespace monkey
