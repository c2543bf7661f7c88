// The marshmallow treat, the largest scene: its busiest stretch, the roasting
// (the fire rows flickering, the roast stages fading, the flash and the
// change of dressing under it, all running at once), timed frame by frame
// with its costliest frame reported; and its build, from nothing to a scene
// that has entered. Each figure is the median of five plays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>

#include "activities/marshmallow/scene.h"
#include "cli/options.h"
#include "cli/scenario_runner.h"
#include "engine/core/log.h"
#include "engine/runtime/director.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRepetitions = 5;
// The making up to the fork over the fire, then the roasting's 8.3 s and a
// little more.
constexpr char kRoasting[] = R"(scene Marshmallow
wait 1.2
drag 815.5 217.27 338.29 302.14 12
wait 2.2
drag 338.29 302.14 509.01 541.74 12
wait 2.2
drag 900 300 669.46 19.06 12
wait 8.6
)";
constexpr char kEntered[] = "scene Marshmallow_View\nframes 1\n";

game::Marshmallow* runningTreat() {
  eng::Scene* scene = eng::Director::instance().getRunningScene();
  if (!scene || scene->getChildren().empty()) return nullptr;
  return dynamic_cast<game::Marshmallow*>(scene->getChildren().front().get());
}

bool roasting() {
  const game::Marshmallow* treat = runningTreat();
  // The marshmallow roasts while the chocolate waits to be taken.
  return treat && treat->making == game::Marshmallow::Making::Chocolate && !treat->carrying;
}

// The costliest frame while the treat is roasting.
class RoastingTimer : public cli::ScenarioProbe {
 public:
  void beforeFrame() override {
    timed_ = roasting();
    start_ = Clock::now();
  }
  void afterFrame() override {
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - start_).count();
    if (!timed_ || !roasting()) return;
    worst_ = std::max(worst_, us);
    ++frames_;
  }
  double worst() const { return worst_; }
  int frames() const { return frames_; }

 private:
  bool timed_ = false;
  Clock::time_point start_;
  double worst_ = 0;
  int frames_ = 0;
};

// Once the treat has run a frame: an empty scene in its place, then a new
// treat built and entered, timed.
class BuildTimer : public cli::ScenarioProbe {
 public:
  bool afterCommand() override {
    if (!runningTreat()) return true;
    auto& director = eng::Director::instance();
    director.replaceScene(eng::Scene::create());
    director.tick(0);
    const auto start = Clock::now();
    director.replaceScene(game::Marshmallow::createScene());
    director.tick(0);
    us_ = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    return false;
  }
  double us() const { return us_; }

 private:
  double us_ = 0;
};

// Plays `script` headless and quietly; the script's mistakes come back as text.
std::string play(const char* script, cli::ScenarioProbe& probe) {
  cli::Options options;
  options.headless = true;
  options.script = "marshmallow_bench";
  std::ostream discard(nullptr);
  std::ostringstream err;
  eng::log::setSink([](eng::log::Level, std::string_view, std::string_view) {});
  const int status = cli::runScenario(script, options, discard, err, &probe);
  eng::log::setSink({});
  eng::log::resetOnce();
  return status == 0 ? std::string() : err.str();
}

void MarshmallowRoastingFrame(benchmark::State& state) {
  for (auto _ : state) {
    RoastingTimer timer;
    if (std::string error = play(kRoasting, timer); !error.empty())
      return state.SkipWithError(error.c_str());
    if (timer.frames() == 0) return state.SkipWithError("the roasting never began");
    state.SetIterationTime(timer.worst() / 1e6);
    state.counters["frames"] = timer.frames();
  }
}

void MarshmallowBuild(benchmark::State& state) {
  for (auto _ : state) {
    BuildTimer timer;
    if (std::string error = play(kEntered, timer); !error.empty())
      return state.SkipWithError(error.c_str());
    state.SetIterationTime(timer.us() / 1e6);
  }
}

void configure(benchmark::internal::Benchmark* b) {
  b->UseManualTime()
      ->Iterations(1)
      ->Repetitions(kRepetitions)
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(MarshmallowRoastingFrame)->Apply(configure);
BENCHMARK(MarshmallowBuild)->Apply(configure);

}  // namespace
