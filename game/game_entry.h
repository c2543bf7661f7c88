// What a runtime (window or scenario runner) needs from the game: the
// application object, the scenes by class name, and the global game state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/runtime/application.h"

namespace game {

// The native start-up entry: logs one debug line under "main" and makes the
// single application object (replacing any earlier one); returns it.
eng::Application& nativeStartup();
// Destroys the application object (process exit, or a test's end).
void nativeShutdown();

// A new scene of the named class ("HelloWorld", "Level_Screen",
// "Flappy_Girl_View", ...), or nothing for a name with no scene.
std::shared_ptr<eng::Scene> createSceneByName(const std::string& className);
std::vector<std::string> sceneClassNames();
// The class name of a running scene (of its layer), for dumps; empty if unknown.
std::string sceneClassName(const eng::Scene& scene);

// Reads and writes the globals of the game state by name (level_count,
// open_check, RateUsManage, LockManage, sound_manage1, sound_manage2);
// false for an unknown name or a value that does not parse.
bool setGlobal(const std::string& name, const std::string& value);
// level_count, open_check, RateUsManage, LockManage as numbers (booleans 0 / 1).
std::vector<std::pair<std::string, double>> dumpGlobals();

}  // namespace game
