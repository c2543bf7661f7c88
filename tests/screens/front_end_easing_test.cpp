// The eased slides of the front end: the splash's bar frame (back in-out),
// the interlude's bar back (elastic in-out) and the activity select's Home
// bounce (back in-out). Each easing shows as the value running past its
// start and its end, which a plain linear move never does.
#include <algorithm>
#include <functional>
#include <limits>

#include "app/game_state.h"
#include "screens/activity_routes.h"
#include "screens/activity_select.h"
#include "screens/interlude.h"
#include "screens/splash.h"
#include "tests/common/game_fixture.h"
#include "tests/common/test_activity.h"

namespace {

struct Range {
  float low = std::numeric_limits<float>::max();
  float high = std::numeric_limits<float>::lowest();
};

class FrontEndEasing : public test::GameFixture {
 protected:
  // The lowest and highest `value` over the frames of the next `seconds`.
  Range sample(double seconds, const std::function<float()>& value) {
    Range r;
    for (double end = now() + seconds; now() < end;) {
      frames(1);
      r.low = std::min(r.low, value());
      r.high = std::max(r.high, value());
    }
    return r;
  }
};

TEST_F(FrontEndEasing, TheSplashBarFramePullsBackThenOvershootsItsRest) {
  run(game::createScene<game::Splash>());
  const auto* frame = runningLayer<game::Splash>()->getBarFrame();
  const Range x = sample(0.5, [&] { return frame->getPositionX(); });
  EXPECT_LT(x.low, -512 - 50);
  EXPECT_GT(x.high, 512 + 50);
  EXPECT_NEAR(frame->getPositionX(), 512, 1e-2);
}

TEST_F(FrontEndEasing, TheInterludeBarBackSwingsAroundItsStartAndItsRest) {
  game::Device_Resosultion_Height = 768;
  for (int n = 1; n <= game::kActivityCount; ++n)
    routeActivity(n, "Test_Activity", &game::createScene<test::Test_Activity>);
  run(game::Interlude::scene());
  const auto* back = runningLayer<game::Interlude>()->getBarBack();
  advance(1.0);
  const Range x = sample(0.5, [&] { return back->getPositionX(); });
  EXPECT_LT(x.low, -384 - 5);
  EXPECT_GT(x.high, 512 + 5);
  EXPECT_NEAR(back->getPositionX(), 512, 1e-2);
}

TEST_F(FrontEndEasing, TheHomeBounceOvershootsBothItsSquashAndItsStretch) {
  run(game::createScene<game::ActivitySelect>());
  frames(1);
  const auto* home = runningLayer<game::ActivitySelect>()->getHomeButton();
  tap(66.733757f, 677.616028f);
  const Range squashX = sample(0.25, [&] { return home->getScaleX(); });
  EXPECT_LT(squashX.low, 1 - 0.005);
  EXPECT_GT(squashX.high, 1.1 + 0.005);
  const Range stretchY = sample(0.25, [&] { return home->getScaleY(); });
  EXPECT_LT(stretchY.low, 0.9 - 0.005);
  EXPECT_GT(stretchY.high, 1.1 + 0.005);
}

}  // namespace
