// Frame cost of a busy scene: 150 pulsing sprites and 10 repeating steps,
// the most any scene of the game runs at once. Budget: a frame's update
// within 1 % of a 60 Hz frame, building and releasing well within a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "engine/runtime/director.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kSprites = 150;
constexpr int kSteps = 10;
constexpr const char* kImage = "bench_sprite.png";

std::shared_ptr<eng::Scene> buildBusyScene(int& stepRuns) {
  auto scene = eng::Scene::create();
  eng::Layer* layer = scene->addChild(eng::Layer::create());
  for (int i = 0; i < kSprites; ++i) {
    eng::Sprite* sprite = layer->addChild(eng::Sprite::create(kImage));
    sprite->setPosition(static_cast<float>(i % 15) * 68, static_cast<float>(i / 15) * 76);
    sprite->runAction(eng::act::repeatForever(
        eng::act::sequence({eng::act::scaleTo(0.7, 1.1f), eng::act::scaleTo(0.7, 1.0f)})));
  }
  for (int i = 0; i < kSteps; ++i) {
    layer->schedule(
        "step" + std::to_string(i), [&stepRuns] { ++stepRuns; }, 0.1 + 0.05 * i);
  }
  return scene;
}

void freshDirector() {
  eng::Director::reset();
  eng::Director::instance().imageCache().addManifestEntry(kImage, {64, 64});
}

void BM_BusySceneFrameUpdate(benchmark::State& state) {
  freshDirector();
  int stepRuns = 0;
  auto& director = eng::Director::instance();
  director.runWithScene(buildBusyScene(stepRuns));
  for (auto _ : state) director.tick(kFrame);
  benchmark::DoNotOptimize(stepRuns);
  eng::Director::reset();
}
BENCHMARK(BM_BusySceneFrameUpdate)->Unit(benchmark::kMicrosecond);

// Each round builds a busy scene and replaces the running one with it; the
// frame that follows applies the replacement and releases the old scene.
void BM_BusySceneBuildAndRelease(benchmark::State& state) {
  freshDirector();
  int stepRuns = 0;
  auto& director = eng::Director::instance();
  director.runWithScene(buildBusyScene(stepRuns));
  for (auto _ : state) {
    director.replaceScene(buildBusyScene(stepRuns));
    director.tick(kFrame);
  }
  benchmark::DoNotOptimize(stepRuns);
  eng::Director::reset();
}
BENCHMARK(BM_BusySceneBuildAndRelease)->Unit(benchmark::kMicrosecond);

}  // namespace
