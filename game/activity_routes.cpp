#include "screens/activity_routes.h"

#include <array>
#include <utility>

#include "activities/campfire/campfire_view.h"
#include "activities/caravan_clean/caravan_clean_view.h"
#include "activities/dressup/dressup.h"
#include "activities/hair/hair_styling_view.h"
#include "activities/kayak/flappy_girl_view.h"

namespace game {
namespace {

// Activity number -> scene. A slot stays empty until its activity exists;
// an activity fills its slot with its class name and its scene factory.
std::array<ActivityRoute, kActivityCount> routes{{
    /* 1 kayak race: */ {Flappy_Girl_View::kClassName, &Flappy_Girl_View::createScene},
    /* 2 hair styling: */ {Hair_Styling_View::kClassName, &Hair_Styling_View::createScene},
    /* 3 dress-up: */ {Dressup::kClassName, &Dressup::createScene},
    /* 4 camp fire: */ {CampFire_View::kClassName, &CampFire_View::createScene},
    /* 5 caravan cleaning: */ {Caravan_Clean_View::kClassName, &Caravan_Clean_View::createScene},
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
