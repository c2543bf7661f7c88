/*
 * Keeps the single application object, builds scenes from their class names, and sets or lists the
 * global game state by name. A class name is looked up first in a fixed table of screens and then
 * in the activity routes. The list of names is gathered from the same two sources in the same
 * order, so a listed name also leads to a factory. Start-up must run before there is an
 * application, and shut-down destroys it.
 */
#include "game/game_entry.h"

#include <charconv>
#include <memory>

#include "activities/caravan_wash/carvan_wash_dressup_view.h"
#include "activities/common/hand_on.h"
#include "activities/marshmallow/marshmallow_view.h"
#include "app/game_application.h"
#include "app/game_state.h"
#include "bridge/notifications.h"
#include "engine/core/log.h"
#include "screens/activity_routes.h"
#include "screens/exit_popup_ad_view.h"
#include "screens/hello_world.h"
#include "screens/level_screen.h"
#include "screens/loading_screen_velmor.h"
#include "screens/zentrovask_loading_screen.h"

namespace game {
namespace {

// The static is made on the first call, so it does not depend on the order in which globals of
// other files are set up.
std::unique_ptr<GameApplication>& applicationOwner() {
  static std::unique_ptr<GameApplication> owner;
  return owner;
}

// The exit popup is a layer over an activity; on its own it stands in a
// scene of its own so it can be looked at.
std::shared_ptr<eng::Scene> exitPopupScene() {
  auto popup = Exit_PopUp_Ad_View::create();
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
    {Zentrovask_LoadingScreen::kClassName, &createScene<Zentrovask_LoadingScreen>},
    {HelloWorld::kClassName, &createScene<HelloWorld>},
    {Level_Screen::kClassName, &createScene<Level_Screen>},
    {Exit_PopUp_Ad_View::kClassName, &exitPopupScene},
    {LoadingScreen_Velmor::kClassName, &LoadingScreen_Velmor::scene},
    // Reached only by the caravan cleaning's hand-on, never from the activity select.
    {Carvan_Wash_Dressup_View::kClassName, &Carvan_Wash_Dressup_View::createScene},
    // Reached only by the camp fire's hand-on, never from the activity select.
    {Marshmallow_View::kClassName, &Marshmallow_View::createScene},
};

template <class T>
bool parseNumber(const std::string& text, T& out) {
  // Parsing goes into a local value, so a failure leaves out as it was. The whole text must be the
  // number: "12x" stops before the x and fails, and so do an empty text, a leading space and a
  // value too large for T.
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

}  // namespace

std::shared_ptr<eng::Scene> firstScene() {
  return createScene<Zentrovask_LoadingScreen>();
}

eng::Application& nativeStartup() {
  eng::log::debug("main", "native start-up: creating the application");
  bridge::recordMainThread();
  connectGameStateToBridge();
  auto& owner = applicationOwner();
  // The old application is destroyed before the new one is built; the assignment alone would have
  // both alive for a moment. References returned by earlier start-ups dangle from here on.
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
  for (int n = 1; n <= kActivityCount; ++n) {
    const ActivityRoute route = activityRoute(n);
    // The factory is tested first, so the class name of an empty slot is never compared.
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
  // The first child with a name decides, so this relies on the layer carrying its class name as
  // its node name.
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
  // Other texts for this name fall through to the final false and leave the flag as it was.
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
