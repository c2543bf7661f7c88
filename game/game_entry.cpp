/*
 * Owns the single application object and builds scenes from their class names. A name is looked up
 * first in a fixed table of screens, then in the activity routes, and the list of known names is
 * gathered from the same two sources in the same order. Start-up records the main thread and
 * connects the game state before it constructs the application. Selected game globals can also be
 * set from text and read back as numbers.
 */
#include "game/game_entry.h"

#include <charconv>
#include <memory>

#include "activities/caravan_wash/scene.h"
#include "activities/common/hand_on.h"
#include "activities/marshmallow/scene.h"
#include "app/game_application.h"
#include "app/game_state.h"
#include "bridge/notifications.h"
#include "engine/core/log.h"
#include "screens/activity_routes.h"
#include "screens/activity_select.h"
#include "screens/exit_popup.h"
#include "screens/interlude.h"
#include "screens/splash.h"
#include "screens/title.h"

namespace game {
namespace {

std::unique_ptr<GameApplication>& applicationOwner() {
  static std::unique_ptr<GameApplication> owner;
  return owner;
}

// The exit popup is a layer over an activity; on its own it stands in a
// scene of its own so it can be looked at.
std::shared_ptr<eng::Scene> exitPopupScene() {
  auto popup = ExitPopup::create();
  if (!popup) return nullptr;
  auto scene = eng::Scene::create();
  scene->addChild(std::move(popup));
  return scene;
}

struct NamedScene {
  const char* className;
  SceneFactory factory;
};

constexpr NamedScene kScreens[] = {
    {Splash::kClassName, &createScene<Splash>},
    {Title::kClassName, &createScene<Title>},
    {ActivitySelect::kClassName, &createScene<ActivitySelect>},
    {ExitPopup::kClassName, &exitPopupScene},
    {Interlude::kClassName, &Interlude::scene},
    // Reached only by the caravan cleaning's hand-on, never from the activity select.
    {CaravanWash::kClassName, &CaravanWash::createScene},
    // Reached only by the camp fire's hand-on, never from the activity select.
    {Marshmallow::kClassName, &Marshmallow::createScene},
};

// The whole text must be one number: "12" is taken, while "", " 12" and "12x" fail, as does a
// value out of range for T. On failure out keeps its old value.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

}  // namespace

std::shared_ptr<eng::Scene> firstScene() {
  return createScene<Splash>();
}

eng::Application& nativeStartup() {
  eng::log::debug("main", "native start-up: creating the application");
  bridge::recordMainThread();
  connectGameStateToBridge();
  auto& owner = applicationOwner();
  // Destroys any earlier application before the next is constructed, so two never exist at once;
  // references from a previous start-up end here.
  owner.reset();
  owner = std::make_unique<GameApplication>();
  return *owner;
}

void nativeShutdown() {
  applicationOwner().reset();
}

std::shared_ptr<eng::Scene> createSceneByName(const std::string& className) {
  for (const auto& screen : kScreens)
    if (className == screen.className) return screen.factory();
  // Routes are read at each call, so one changed through setActivityRoute takes effect at once.
  // The factory is tested first because an empty slot has no class name to compare.
  for (int n = 1; n <= kActivityCount; ++n) {
    const ActivityRoute route = activityRoute(n);
    if (route.factory && className == route.className) return route.factory();
  }
  return nullptr;
}

std::shared_ptr<eng::Scene> createHandOnScene(const std::string& className) {
  return createSceneByName(className);
}

std::vector<std::string> sceneClassNames() {
  std::vector<std::string> names;
  for (const auto& screen : kScreens) names.emplace_back(screen.className);
  for (int n = 1; n <= kActivityCount; ++n)
    if (const ActivityRoute route = activityRoute(n); route.factory)
      names.emplace_back(route.className);
  return names;
}

std::string sceneClassName(const eng::Scene& scene) {
  // The name comes from the first direct child that has one, not from the scene itself; the result
  // is empty when no child is named.
  for (const auto& child : scene.getChildren())
    if (!child->getName().empty()) return child->getName();
  return {};
}

bool setGlobal(const std::string& name, const std::string& value) {
  if (name == "level_count") return parseNumber(value, level_count);
  if (name == "open_check") return parseNumber(value, open_check);
  if (name == "LockManage") return parseNumber(value, LockManage);
  if (name == "sound_manage1") return parseNumber(value, sound_manage1);
  if (name == "sound_manage2") return parseNumber(value, sound_manage2);
  // Any other spelling, such as "yes", falls through to the final false and leaves the flag as it
  // was.
  if (name == "RateUsManage" &&
      (value == "true" || value == "1" || value == "false" || value == "0")) {
    RateUsManage = value == "true" || value == "1";
    return true;
  }
  return false;
}

std::vector<std::pair<std::string, double>> dumpGlobals() {
  return {{"level_count", level_count},
          {"open_check", open_check},
          {"RateUsManage", RateUsManage ? 1 : 0},
          {"LockManage", LockManage}};
}

}  // namespace game
