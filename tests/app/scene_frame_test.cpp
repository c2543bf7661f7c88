// The frame every scene is built on: the two-phase factory, placement by
// designScale, the touch listener that lets touches go on below it, and the
// activities' pulsing Home button.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/scene_frame.h"
#include "engine/runtime/view.h"
#include "tests/common/game_fixture.h"
#include "tests/common/test_activity.h"

namespace {

// A layer whose build step fails.
class Failing_Layer : public game::SceneLayer {
 public:
  static constexpr const char* kClassName = "Failing_Layer";
  // Fails at once without running the base class's init, which is enough for createScene to give
  // nullptr.
  bool init() override { return false; }
};

// A layer that places one sprite from a table-like design point and factor.
class Placing_Layer : public game::SceneLayer {
 public:
  static constexpr const char* kClassName = "Placing_Layer";
  static constexpr eng::Vec2 kAt{100, 200};
  static constexpr float kFactor = 0.5f;

  bool init() override {
    // The base has to be built before anything is added, and its failure is passed on, so that
    // createScene gives no scene.
    if (!SceneLayer::init()) return false;
    readWinSize();
    sprite = addSprite("Gen_efault.png", kAt, 3, kFactor);
    // Gives no factor, unlike the sprite, so the particles show designScale by itself.
    particles = addParticles("Gen_Par.plist", kAt, 2);
    registerTouchListener();
    return true;
  }
  eng::Vec2 windowScale() const { return designScale; }

  // Null until init has run; the tests read it only from a layer that is already running.
  eng::Sprite* sprite = nullptr;
  eng::ParticleSystem* particles = nullptr;
  int touchesBegan = 0;
  std::vector<eng::Vec2> endedAt;

 protected:
  // Returning true claims the touch, which is what brings its later end to this layer.
  bool onTouchBegan(eng::Vec2, const eng::Touch&) override {
    ++touchesBegan;
    return true;
  }
  // Keeps the point the frame hands over, which need not be where the finger was lifted.
  void onTouchEnded(eng::Vec2 p, const eng::Touch&) override { endedAt.push_back(p); }
};

class SceneFrame : public test::GameFixture {};

TEST_F(SceneFrame, AFailedBuildGivesNoSceneAndTheRunningSceneStays) {
  EXPECT_EQ(game::createScene<Failing_Layer>(), nullptr);
  run(game::createScene<Placing_Layer>());
  frames(1);
  // Both ways of changing scenes are given a null scene here, and both must leave the running one
  // alone.
  game::replaceScene(game::createScene<Failing_Layer>());
  game::crossFadeTo(1.0, game::createScene<Failing_Layer>());
  frames(1);
  EXPECT_EQ(runningClassName(), "Placing_Layer");
  // A fade of 1 s would still be running after one frame, so this shows that none was begun.
  EXPECT_FALSE(director().isInTransition());
  // Three builds fail in this test but two warnings are expected: one for each refused change of
  // scene, none for the bare createScene call at the top.
  EXPECT_EQ(std::count_if(warnings().begin(), warnings().end(),
                          [](const std::string& w) {
                            return w.find("could not be built") != std::string::npos;
                          }),
            2);
}

TEST_F(SceneFrame, PlacesAndScalesByTheWindowsShareOfTheDesignSpace) {
  // A window of 2048 x 768 with no design resolution: designScale is (2, 1).
  director().setView(std::make_shared<eng::View>("wide", eng::Size{2048, 768}));
  run(game::createScene<Placing_Layer>());
  const auto& layer = *runningLayer<Placing_Layer>();
  EXPECT_EQ(layer.windowScale(), (eng::Vec2{2, 1}));
  // The design point (100, 200) times (2, 1).
  EXPECT_EQ(layer.sprite->getPosition(), (eng::Vec2{200, 200}));
  // Factor and window share multiply on each axis: 0.5 * 2 = 1 across and 0.5 * 1 = 0.5 upwards.
  EXPECT_FLOAT_EQ(layer.sprite->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(layer.sprite->getScaleY(), 0.5f);
  EXPECT_EQ(layer.sprite->getLocalZOrder(), 3);
  EXPECT_EQ(layer.particles->getPosition(), (eng::Vec2{200, 200}));
  EXPECT_FLOAT_EQ(layer.particles->getScaleX(), 2.0f);
  EXPECT_FLOAT_EQ(layer.particles->getScaleY(), 1.0f);
  EXPECT_EQ(layer.particles->getLocalZOrder(), 2);
}

TEST_F(SceneFrame, TheLayersListenerLetsATouchItClaimsGoOnToListenersBelow) {
  run(game::createScene<Placing_Layer>());
  int heardBelow = 0;
  auto below = std::make_shared<eng::TouchListener>();
  below->onBegan = [&](const eng::Touch&) {
    ++heardBelow;
    // This listener claims the touch as well, so one touch ends up claimed by two listeners.
    return true;
  };
  director().getRunningScene()->addTouchListener(below);
  down(512, 384);
  EXPECT_EQ(runningLayer<Placing_Layer>()->touchesBegan, 1);
  EXPECT_EQ(heardBelow, 1);
}

// A layer scaled to nothing takes no touch; one it holds ends where the
// layer last saw it.
TEST_F(SceneFrame, ALayerScaledToZeroTakesNoTouchAndEndsItsOwnWhereLastSeen) {
  run(game::createScene<Placing_Layer>());
  auto& layer = *runningLayer<Placing_Layer>();
  down(300, 200);
  move(310, 220);
  // A scale of 0 cannot be inverted, so from here on no window point can be turned into a point of
  // the layer. The touch in progress must still end, and (310, 220) is the last point that was
  // known.
  layer.setScale(0);
  move(400, 400);
  up(400, 400);
  // Exactly one end is expected; stopping here also keeps the index below within the list.
  ASSERT_EQ(layer.endedAt.size(), 1u);
  EXPECT_NEAR(layer.endedAt[0].x, 310, 1e-3);
  EXPECT_NEAR(layer.endedAt[0].y, 220, 1e-3);
  tap(300, 200);
  EXPECT_EQ(layer.touchesBegan, 1);
  // The refusal follows the current scale: once it is back at 1, the same tap counts again.
  layer.setScale(1);
  tap(300, 200);
  EXPECT_EQ(layer.touchesBegan, 2);
}

TEST_F(SceneFrame, TheHomeButtonSitsTopLeftAndPulsesForEver) {
  // Set before the build because the button's expected position holds for this height.
  game::Device_Resosultion_Height = 768;
  run(game::createScene<test::Test_Activity>());
  auto* home = findByImage("Level_Screen_Button.png");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->getParent(), runningLayer<test::Test_Activity>());
  EXPECT_EQ(home->getPosition(), (eng::Vec2{66.733757f, 677.616028f}));
  EXPECT_EQ(home->getLocalZOrder(), 0);
  EXPECT_EQ(home->getGlobalZOrder(), 0);
  // Up to 1.1 over 0.7 s, back to 1.0 over 0.7 s, and again.
  struct Beat {
    double at;
    float scale;
  };
  double t = 0;
  for (const Beat beat :
       {Beat{0.35, 1.05f}, Beat{0.7, 1.1f}, Beat{1.4, 1.0f}, Beat{2.1, 1.1f}, Beat{2.8, 1.0f}}) {
    // The beats are times from the start while advance takes a span, so the difference is passed:
    // 0.35, 0.35, 0.7, 0.7 and 0.7 s. The last beat, 2.8 s, completes the second full pulse of 1.4
    // s.
    advance(beat.at - t);
    t = beat.at;
    SCOPED_TRACE(beat.at);
    EXPECT_NEAR(home->getScaleX(), beat.scale, 1e-3);
    EXPECT_NEAR(home->getScaleY(), beat.scale, 1e-3);
  }
}

// What the activity does on the way to the popup, from the audio it drives.
class PopupOpening : public test::TestActivityFixture {
 protected:
  void SetUp() override {
    TestActivityFixture::SetUp();
    // Marks the end of the log after the base set-up, so that sounds from building the activity do
    // not count.
    audioFrom = audio().log().size();
  }
  std::vector<std::string> audioSince() {
    std::vector<std::string> ops;
    const auto& log = audio().log();
    // Only playEffect entries carry their file name; the pausing calls are listed by name alone.
    for (std::size_t i = audioFrom; i < log.size(); ++i)
      ops.push_back(log[i].op == "playEffect" ? log[i].op + " " + log[i].file : log[i].op);
    return ops;
  }
  std::size_t audioFrom = 0;
};

TEST_F(PopupOpening, TheBackKeyPausesTheEffectsThenTheMusicAndTheEngine) {
  keyRelease();
  // The list is compared whole, so a click sound on the back key would fail the test too.
  EXPECT_EQ(audioSince(), (std::vector<std::string>{"pauseAllEffects", "pauseMusic"}));
  EXPECT_TRUE(director().isPaused());
}

TEST_F(PopupOpening, TheHomeButtonClicksBeforeItPauses) {
  // The press alone is enough, with no release sent. The click has to come first in the log,
  // because the pause that follows applies to all effects.
  down(66.733757f, 677.616028f);
  EXPECT_EQ(audioSince(),
            (std::vector<std::string>{"playEffect 142.mp3", "pauseAllEffects", "pauseMusic"}));
  EXPECT_TRUE(director().isPaused());
}

}  // namespace
