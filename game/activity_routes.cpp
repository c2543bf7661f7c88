#include "screens/activity_routes.h"

#include <array>
#include <utility>

#include "activities/campfire/scene.h"
#include "activities/caravan_clean/scene.h"
#include "activities/dressup/scene.h"
#include "activities/hair/scene.h"
#include "activities/kayak/scene.h"

namespace game {
namespace {

// Activity number -> scene. A slot stays empty until its activity exists;
// an activity fills its slot with its class name and its scene factory.
std::array<ActivityRoute, kActivityCount> routes{{
    /* 1 kayak race: */ {KayakRace::kClassName, &KayakRace::createScene},
    /* 2 hair styling: */ {HairStyling::kClassName, &HairStyling::createScene},
    /* 3 dress-up: */ {DressUp::kClassName, &DressUp::createScene},
    /* 4 camp fire: */ {CampFire::kClassName, &CampFire::createScene},
    /* 5 caravan cleaning: */ {CaravanCleaning::kClassName, &CaravanCleaning::createScene},
}};

// The interlude opens activities 2 to 5 only.
constexpr int kFirstInterludeRoute = 2;

bool valid(int number) {
  return number >= 1 && number <= kActivityCount;
}

}  // namespace

ActivityRoute activityRoute(int number) {
  return valid(number) ? routes[number - 1] : ActivityRoute{};
}

ActivityRoute interludeRoute(int levelCount) {
  return levelCount >= kFirstInterludeRoute ? activityRoute(levelCount) : ActivityRoute{};
}

ActivityRoute setActivityRoute(int number, ActivityRoute route) {
  if (!valid(number)) return {};
  return std::exchange(routes[number - 1], route);
}

}  // namespace game
