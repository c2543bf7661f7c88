// The scene benchmark: plays every scenario of tests/scenarios/ (found when
// the benchmark starts) and measures each scene class the scenarios reach.
#pragma once

#include <string>
#include <vector>

namespace bench {

// One figure of the table, a median over the repetitions, in microseconds.
struct SceneFigure {
  std::string measure;  // "update", "build" or "release"
  std::string sceneClass;
  double microseconds = 0;
};

// Plays each scenario once to learn which scene classes it reaches, then
// registers per class: SceneUpdate/CLASS (the costliest frame update of the
// class in the scenarios that reach it), SceneBuild/CLASS and
// SceneRelease/CLASS (building and entering a new scene of the class, and
// releasing it, in the game state of the first scenario that reaches it).
void registerSceneBenchmarks();

// The figures as a Markdown table, one row per scene class of the game; a
// class no scenario reaches shows dashes.
std::string sceneTable(const std::vector<SceneFigure>& figures);

}  // namespace bench
