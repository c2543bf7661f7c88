#include "bench/scene_bench.h"

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "cli/options.h"
#include "cli/scenario_runner.h"
#include "engine/core/log.h"
#include "engine/runtime/director.h"
#include "game/game_entry.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

// The main thread's CPU time in microseconds: a frame's own cost, without the
// time the thread waited for a processor on a busy machine.
double cpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Every figure is the median of this many plays.
constexpr int kRepetitions = 15;
constexpr double kFrameMicroseconds = 1e6 / 60;

struct Scenario {
  fs::path file;
  std::string text;
};

std::vector<Scenario> findScenarios() {
  std::vector<Scenario> found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(PINECAMP_SCENARIO_DIR, ec)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    found.push_back({entry.path(), text.str()});
  }
  std::sort(found.begin(), found.end(),
            [](const Scenario& a, const Scenario& b) { return a.file < b.file; });
  return found;
}

std::string runningClass() {
  const eng::Scene* scene = eng::Director::instance().getRunningScene();
  return scene ? game::sceneClassName(*scene) : std::string();
}

// The costliest frame update of each scene class in one play. A frame that
// replaces the running scene or ends a cross-fade releases a scene; it
// counts as that scene's release, not as an update.
class FrameTimer : public cli::ScenarioProbe {
 public:
  void beforeFrame() override {
    const auto& director = eng::Director::instance();
    running_ = director.getRunningScene();
    outgoing_ = director.outgoingScene();
    start_ = cpuMicroseconds();
  }
  void afterFrame() override {
    const double us = cpuMicroseconds() - start_;
    const auto& director = eng::Director::instance();
    if (!running_ || director.getRunningScene() != running_ ||
        director.outgoingScene() != outgoing_)
      return;
    double& worst = worst_[runningClass()];
    worst = std::max(worst, us);
  }
  const std::map<std::string, double>& worst() const { return worst_; }

 private:
  const eng::Scene* running_ = nullptr;
  const eng::Scene* outgoing_ = nullptr;
  double start_ = 0;
  std::map<std::string, double> worst_;
};

// Once a scene of `sceneClass` has run one whole frame, takes over: sets an
// empty scene in its place, then builds and enters a new one (timed as the
// build) and replaces it by an empty scene (timed as the release), and ends
// the play.
class BuildTimer : public cli::ScenarioProbe {
 public:
  explicit BuildTimer(std::string sceneClass) : sceneClass_(std::move(sceneClass)) {}
  void afterFrame() override {
    if (done_ || runningClass() != sceneClass_ || eng::Director::instance().isInTransition())
      return;
    auto& director = eng::Director::instance();
    director.replaceScene(eng::Scene::create());
    director.tick(0);
    const double start = cpuMicroseconds();
    director.replaceScene(game::createSceneByName(sceneClass_));
    director.tick(0);
    const double built = cpuMicroseconds();
    director.replaceScene(eng::Scene::create());
    director.tick(0);
    buildUs_ = built - start;
    releaseUs_ = cpuMicroseconds() - built;
    done_ = true;
  }
  bool afterCommand() override { return !done_; }
  bool done() const { return done_; }
  double buildUs() const { return buildUs_; }
  double releaseUs() const { return releaseUs_; }

 private:
  std::string sceneClass_;
  bool done_ = false;
  double buildUs_ = 0, releaseUs_ = 0;
};

// Plays a scenario with no output; the script's mistakes come back as text.
// Its shots go to a scratch folder, not into the caller's.
std::string play(const Scenario& scenario, cli::ScenarioProbe& probe) {
  static const fs::path scratch = fs::temp_directory_path() / "pinecamp_bench";
  const fs::path caller = fs::current_path();
  fs::create_directories(scratch);
  fs::current_path(scratch);
  cli::Options options;
  options.headless = true;
  options.script = scenario.file.string();
  std::ostringstream discard;  // dumps are written, then dropped with the play
  std::ostringstream err;
  eng::log::setSink([](eng::log::Level, std::string_view, std::string_view) {});
  const int status = cli::runScenario(scenario.text, options, discard, err, &probe);
  eng::log::setSink({});
  eng::log::resetOnce();
  fs::current_path(caller);
  return status == 0 ? std::string() : err.str();
}

void timeUpdates(benchmark::State& state, const std::string& sceneClass,
                 const std::vector<Scenario>& scenarios) {
  for (auto _ : state) {
    double worst = 0;
    for (const Scenario& scenario : scenarios) {
      FrameTimer timer;
      if (std::string error = play(scenario, timer); !error.empty())
        return state.SkipWithError(error.c_str());
      if (auto found = timer.worst().find(sceneClass); found != timer.worst().end())
        worst = std::max(worst, found->second);
    }
    state.SetIterationTime(worst / 1e6);
  }
}

void timeBuild(benchmark::State& state, const std::string& sceneClass, const Scenario& scenario,
               bool release) {
  for (auto _ : state) {
    BuildTimer timer(sceneClass);
    if (std::string error = play(scenario, timer); !error.empty())
      return state.SkipWithError(error.c_str());
    if (!timer.done()) return state.SkipWithError("the scene did not run a whole frame");
    state.SetIterationTime((release ? timer.releaseUs() : timer.buildUs()) / 1e6);
  }
}

void configure(benchmark::internal::Benchmark* b) {
  b->UseManualTime()
      ->Iterations(1)
      ->Repetitions(kRepetitions)
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

void registerSceneBenchmarks() {
  const std::vector<Scenario> scenarios = findScenarios();
  // Scene class -> the scenarios that run it a whole frame, in file order.
  std::map<std::string, std::vector<Scenario>> reached;
  for (const Scenario& scenario : scenarios) {
    FrameTimer timer;
    if (std::string error = play(scenario, timer); !error.empty()) {
      std::fprintf(stderr, "scene benchmark: %s", error.c_str());
      continue;
    }
    for (const auto& [sceneClass, worst] : timer.worst())
      if (!sceneClass.empty()) reached[sceneClass].push_back(scenario);
  }
  for (const auto& [sceneClass, plays] : reached) {
    configure(benchmark::RegisterBenchmark(
        ("SceneUpdate/" + sceneClass).c_str(),
        [sceneClass, plays](benchmark::State& s) { timeUpdates(s, sceneClass, plays); }));
    for (const bool release : {false, true}) {
      configure(benchmark::RegisterBenchmark(
          ((release ? "SceneRelease/" : "SceneBuild/") + sceneClass).c_str(),
          [sceneClass, first = plays.front(), release](benchmark::State& s) {
            timeBuild(s, sceneClass, first, release);
          }));
    }
  }
}

std::string sceneTable(const std::vector<SceneFigure>& figures) {
  std::map<std::string, std::map<std::string, double>> rows;
  for (const std::string& sceneClass : game::sceneClassNames()) rows[sceneClass];
  for (const SceneFigure& figure : figures)
    rows[figure.sceneClass][figure.measure] = figure.microseconds;
  std::ostringstream out;
  out << "| scene class | costliest update (µs) | of a 16.7 ms frame | build (µs) | of a frame | "
         "release (µs) |\n|---|---:|---:|---:|---:|---:|\n";
  for (const auto& [sceneClass, measures] : rows) {
    auto cell = [&measures](const char* measure, const char* format, double scale) {
      auto found = measures.find(measure);
      if (found == measures.end()) return std::string("–");
      char text[32];
      std::snprintf(text, sizeof text, format, found->second * scale);
      return std::string(text);
    };
    out << "| " << sceneClass << " | " << cell("update", "%.1f", 1) << " | "
        << cell("update", "%.2f %%", 100 / kFrameMicroseconds) << " | " << cell("build", "%.1f", 1)
        << " | " << cell("build", "%.1f %%", 100 / kFrameMicroseconds) << " | "
        << cell("release", "%.1f", 1) << " |\n";
  }
  return out.str();
}

}  // namespace bench
