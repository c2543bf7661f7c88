#include "tools/monkey/liveness.h"

#include <optional>
#include <sstream>

#include "engine/core/node.h"
#include "engine/runtime/director.h"
#include "engine/runtime/step_clock.h"
#include "game/game_entry.h"

namespace monkey {
namespace {

// Where the ways out lead: the activity select, or the title.
constexpr const char* kGoals[] = {"Level_Screen", "HelloWorld"};
// The exit popup is a layer over an activity; run as a scene of its own, its
// No leaves nothing to go back to.
constexpr const char* kPopupClass = "Exit_PopUp_Ad_View";
// The interlude moves on by itself, with no way out to try (the splash's
// back key closes the game).
constexpr const char* kMovingOn[] = {"LoadingScreen_Velmor"};

// What a parent taps, by picture: an open video offer's close, the Home
// button of the activities and of the activity select, the exit popup's Yes.
constexpr const char* kOfferClose = "close_button_vumex.png";
constexpr const char* kHomeButtons[] = {"Level_Screen_Button.png", "Home_Button.png"};
constexpr const char* kYes = "YES.png";

std::string runningClass() {
  const eng::Scene* scene = eng::Director::instance().getRunningScene();
  return scene ? game::sceneClassName(*scene) : "";
}

bool isOneOf(const std::string& name, const auto& names) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

// Whether `node` and every ancestor is shown and not shrunk to nothing.
bool shown(const eng::Node& node) {
  for (const eng::Node* n = &node; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return !node.isCollapsed();
}

// The design point where a parent sees the first shown node drawn from
// `image`, when it lies on the screen.
std::optional<eng::Vec2> seenAt(const eng::Node& root, const std::string& image) {
  if (root.assetName() == image && shown(root)) {
    const eng::Size size = root.getContentSize();
    const eng::Vec2 p = root.convertToWorldSpace({size.width / 2, size.height / 2});
    if (p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768) return p;
  }
  for (const auto& child : root.getChildren())
    if (auto p = seenAt(*child, image)) return p;
  return std::nullopt;
}

std::optional<eng::Vec2> seenAt(const std::string& image) {
  const eng::Scene* scene = eng::Director::instance().getRunningScene();
  return scene ? seenAt(*scene, image) : std::nullopt;
}

void tap(std::ostream& out, eng::Vec2 p) {
  out << "down " << p.x << ' ' << p.y << "\nup " << p.x << ' ' << p.y << '\n';
}

}  // namespace

bool LivenessProbe::out() const {
  const auto& director = eng::Director::instance();
  return director.hasEnded() || (!director.isInTransition() && isOneOf(runningClass(), kGoals));
}

bool LivenessProbe::gotOut() const {
  return !tryingWaysOut() || gotOut_;
}

bool LivenessProbe::appliesTo(const Scenario& scenario) {
  return scenario.onScreen && scenario.sceneClass != kPopupClass;
}

bool LivenessProbe::givenUp() const {
  return answerable_ > kAnswerSeconds || spent_ > kMostSeconds;
}

// The state is read while the game runs: once the run is over its scene is gone.
void LivenessProbe::afterFrame() {
  if (!tryingWaysOut() || gotOut_) return;
  gotOut_ = out();
  const auto& director = eng::Director::instance();
  spent_ += eng::StepClock::kStep;
  if (director.isAnimating() && !director.isInTransition() && !isOneOf(runningClass(), kMovingOn))
    answerable_ += eng::StepClock::kStep;
}

bool LivenessProbe::afterCommand() {
  ++commands_;
  if (!tryingWaysOut()) return true;
  gotOut_ = gotOut_ || out();
  return commands_ == randomCommands_ || (!gotOut_ && !givenUp());
}

std::string LivenessProbe::moreCommands() {
  if (tryingWaysOut()) gotOut_ = gotOut_ || out();
  if (!tryingWaysOut() || gotOut_ || givenUp()) return {};
  std::ostringstream way;
  // A host card in front is closed first, as a parent would.
  way << "host close\n";
  if (const auto close = seenAt(kOfferClose)) {
    tap(way, *close);
    way << "wait 0.5\n";
  }
  // The exit popup's Yes when it is up; else the Home button, then the back
  // key, in turn. A scene that moves on by itself is given the time it takes.
  if (const auto yes = seenAt(kYes)) {
    tap(way, *yes);
    way << "frames 2\n";
  } else if (isOneOf(runningClass(), kMovingOn)) {
    way << "wait 0.5\n";
  } else {
    std::optional<eng::Vec2> home;
    for (const char* image : kHomeButtons)
      if (!home) home = seenAt(image);
    if (attempt_++ % 2 == 0 && home)
      tap(way, *home);
    else
      way << "key\n";
    way << "wait 0.5\n";
  }
  waysOut_ += way.str();
  return way.str();
}

}  // namespace monkey
