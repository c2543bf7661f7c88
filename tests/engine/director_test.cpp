#include "engine/runtime/director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/particle_system.h"
#include "engine/store/store.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/touch_recorder.h"

namespace {

using Strings = std::vector<std::string>;

// A scene with one node in it, the thing most of these tests act on.
struct Stage {
  std::shared_ptr<eng::Scene> scene = eng::Scene::create();
  eng::Node* node = scene->addChild(eng::Node::create());
};

class DirectorTest : public test::SceneFixture {
 protected:
  test::TouchRecorder touches;
};

TEST_F(DirectorTest, ServicesStartFreshAndAudioIsTimedByGameTime) {
  director().store().setBool("Key", true);
  const std::uint32_t drawnBefore = director().random().next();

  eng::Director::reset();
  EXPECT_FALSE(director().store().getBool("Key"));
  EXPECT_EQ(director().random().next(), drawnBefore);  // the same default seed again
  EXPECT_EQ(director().getRunningScene(), nullptr);

  Stage stage;
  run(stage.scene);
  advance(1.5);
  director().audio().playEffect("142.mp3");
  ASSERT_EQ(audio().log().size(), 1u);
  EXPECT_NEAR(audio().log()[0].t, 1.5, 1e-9);
}

TEST_F(DirectorTest, PauseFreezesActionsAndStepsWhileTouchesStillArrive) {
  Stage stage;
  int steps = 0;
  stage.node->runAction(eng::act::moveBy(1.0, {100, 0}));
  stage.node->schedule(
      "Count", [&] { ++steps; }, 0.1);
  touches.listen(*stage.scene, "scene");
  run(stage.scene);
  advance(0.5);
  const float x = stage.node->getPositionX();
  const int stepsBefore = steps;

  director().pause();
  advance(2.0);
  EXPECT_EQ(stage.node->getPositionX(), x);
  EXPECT_EQ(steps, stepsBefore);
  tap(500, 400);
  EXPECT_EQ(touches.events(), (Strings{"scene:began", "scene:ended"}));

  director().resume();
  advance(0.5);
  EXPECT_NEAR(stage.node->getPositionX(), 100, 1e-3);
  EXPECT_EQ(steps, stepsBefore + 5);
}

TEST_F(DirectorTest, StoppedFrameLoopResumesWithoutAJump) {
  Stage stage;
  double ranAt = -1;
  stage.node->scheduleOnce("Later", 1.0, [&] { ranAt = now(); });
  run(stage.scene);
  advance(0.5);

  director().stopAnimation();
  bool posted = false;
  director().postToMainThread([&] { posted = true; });
  advance(10.0);        // the app is in the background
  EXPECT_TRUE(posted);  // host notifications are still handled
  EXPECT_NEAR(now(), 0.5, 1e-9);
  EXPECT_LT(ranAt, 0);

  director().startAnimation();
  advance(0.4);
  EXPECT_LT(ranAt, 0);
  advance(0.1);
  EXPECT_NEAR(ranAt, 1.0, kFrame);
}

TEST_F(DirectorTest, ReplacementAskedInsideATouchHandlerHappensAtTheEndOfTheFrame) {
  Stage first, second;
  int firstFrames = 0, secondFrames = 0;
  first.node->schedule(
      "Count", [&] { ++firstFrames; }, 0);
  second.node->schedule(
      "Count", [&] { ++secondFrames; }, 0);
  auto listener = std::make_shared<eng::TouchListener>();
  listener->onBegan = [&](const eng::Touch&) {
    director().replaceScene(second.scene);
    EXPECT_EQ(director().getRunningScene(), first.scene.get());
    return true;
  };
  first.scene->addTouchListener(listener);
  run(first.scene);
  frames(1);

  down(100, 100);
  EXPECT_EQ(director().getRunningScene(), first.scene.get());
  frames(1);
  EXPECT_EQ(director().getRunningScene(), second.scene.get());
  EXPECT_EQ(firstFrames, 2);  // the old scene finished the frame
  EXPECT_EQ(secondFrames, 0);
  frames(1);
  EXPECT_EQ(secondFrames, 1);
}

TEST_F(DirectorTest, SceneAskedForTwiceRunsWithItsSteps) {
  Stage first, second;
  int steps = 0;
  second.node->schedule(
      "Count", [&] { ++steps; }, 0);
  run(first.scene);
  director().replaceScene(second.scene);
  director().replaceScene(second.scene);
  frames(1);
  EXPECT_EQ(director().getRunningScene(), second.scene.get());
  frames(2);
  EXPECT_EQ(steps, 2);
}

TEST_F(DirectorTest, ReplacementWithNoSceneRunningIsImmediate) {
  Stage stage;
  director().replaceScene(stage.scene);
  EXPECT_EQ(director().getRunningScene(), stage.scene.get());
}

TEST_F(DirectorTest, MissingSceneWarnsAndTheRunningSceneStays) {
  Stage stage;
  run(stage.scene);
  director().replaceScene(nullptr);
  director().replaceSceneWithFade(1.0, nullptr);
  frames(1);
  EXPECT_EQ(director().getRunningScene(), stage.scene.get());
  EXPECT_FALSE(director().isInTransition());
  EXPECT_EQ(warnings().size(), 2u);
}

// Either way of leaving a scene releases it: its steps never run again, and
// it goes even when its own steps hold it (a cycle through a captured pointer).
class SceneRelease : public DirectorTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Leaves for `next` by a short cross-fade or plainly, as the case says.
  void leaveFor(const std::shared_ptr<eng::Scene>& next) {
    if (GetParam()) {
      director().replaceSceneWithFade(0.2, next);
    } else {
      director().replaceScene(next);
    }
  }
};

TEST_P(SceneRelease, PendingStepOfTheOldSceneNeverRunsAfterIt) {
  std::weak_ptr<eng::Scene> old;
  bool ran = false;
  {
    Stage first;
    old = first.scene;
    first.node->scheduleOnce("Later", 1.0, [&ran, keep = first.scene] { ran = keep != nullptr; });
    run(first.scene);
  }
  advance(0.5);
  Stage second;
  leaveFor(second.scene);
  advance(2.0);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(old.expired());
  EXPECT_EQ(director().getRunningScene(), second.scene.get());
}

TEST_P(SceneRelease, ListenersHoldingTheirSceneDoNotKeepItAlive) {
  std::weak_ptr<eng::Scene> old;
  {
    Stage first;
    old = first.scene;
    auto listener = std::make_shared<eng::TouchListener>();
    listener->onBegan = [keep = first.scene](const eng::Touch&) { return keep != nullptr; };
    first.node->addTouchListener(listener);
    first.node->addKeyListener([keep = first.scene](eng::Key) {});
    run(first.scene);
  }
  frames(1);
  Stage second;
  leaveFor(second.scene);
  advance(0.5);
  EXPECT_TRUE(old.expired());
}

// A scene asked for and then overtaken by a later request in the same frame
// never runs, and goes at once even though its own step holds it.
TEST_P(SceneRelease, SceneOvertakenBeforeItRanIsReleased) {
  Stage first, third;
  run(first.scene);
  frames(1);
  std::weak_ptr<eng::Scene> overtaken;
  bool ran = false;
  {
    Stage second;
    overtaken = second.scene;
    second.node->scheduleOnce("Start", 0, [&ran, keep = second.scene] { ran = keep != nullptr; });
    director().replaceScene(second.scene);
  }
  leaveFor(third.scene);
  EXPECT_TRUE(overtaken.expired());
  advance(0.5);
  EXPECT_FALSE(ran);
  EXPECT_EQ(director().getRunningScene(), third.scene.get());
}

INSTANTIATE_TEST_SUITE_P(Director, SceneRelease, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Fade" : "Plain"; });

TEST_F(DirectorTest, CrossFadeTakesItsLengthAndNoTouchReachesEitherScene) {
  Stage first, second;
  touches.listen(*first.scene, "first");
  touches.listen(*second.scene, "second");
  first.node->runAction(eng::act::moveBy(10.0, {1000, 0}));
  double secondStepAt = -1;
  second.node->scheduleOnce("Half", 0.5, [&] { secondStepAt = now(); });
  std::weak_ptr<eng::Scene> old = first.scene;
  run(first.scene);
  first.scene.reset();
  advance(1.0);

  const double start = now();
  director().replaceSceneWithFade(1.0, second.scene);
  EXPECT_EQ(director().getRunningScene(), second.scene.get());
  ASSERT_TRUE(director().isInTransition());
  eng::Node* outgoing = director().outgoingScene();
  const float frozenX = outgoing->getChildren()[0]->getPositionX();

  advance(0.5);
  EXPECT_NEAR(director().fadeProgress(), 0.5, 1e-6);
  EXPECT_NEAR(secondStepAt - start, 0.5, kFrame);  // the new scene's clock runs with the fade
  EXPECT_EQ(outgoing->getChildren()[0]->getPositionX(), frozenX);
  tap(300, 300);
  drag(300, 300, 600, 300, 3);
  keyRelease();
  EXPECT_TRUE(touches.events().empty());

  frames(59 - 30 - 4);
  EXPECT_TRUE(director().isInTransition());
  frames(1);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_NEAR(now() - start, 1.0, 1e-9);
  EXPECT_TRUE(old.expired());

  tap(300, 300);
  EXPECT_EQ(touches.events(), (Strings{"second:began", "second:ended"}));
}

// A touch or key that starts a cross-fade reaches nobody else: from that
// moment touches and keys reach neither scene.
class InputStartingAFade : public DirectorTest {
 protected:
  void leave() { director().replaceSceneWithFade(0.5, next.scene); }
  Stage first, next;
};

TEST_F(InputStartingAFade, ATouchBeganIsOfferedToNobodyBelow) {
  touches.listen(*first.scene, "below");
  auto top = std::make_shared<eng::TouchListener>();
  top->onBegan = [this](const eng::Touch&) {
    leave();
    return false;
  };
  first.node->addTouchListener(top);
  run(first.scene);
  down(100, 100);
  EXPECT_TRUE(director().isInTransition());
  EXPECT_TRUE(touches.events().empty());
}

TEST_F(InputStartingAFade, ATouchEndedReachesNoOtherClaim) {
  Strings ended;
  for (eng::Node* n : std::vector<eng::Node*>{first.scene.get(), first.node}) {
    auto claim = std::make_shared<eng::TouchListener>();
    claim->onBegan = [](const eng::Touch&) { return true; };
    claim->onEnded = [this, &ended, n](const eng::Touch&) {
      ended.push_back(n == first.node ? "node" : "scene");
      leave();
    };
    n->addTouchListener(claim);
  }
  run(first.scene);
  tap(100, 100);
  EXPECT_EQ(ended, Strings{"node"});
}

TEST_F(InputStartingAFade, AKeyReachesNoLaterListener) {
  Strings heard;
  first.scene->addKeyListener([&](eng::Key) {
    heard.push_back("leaves");
    leave();
  });
  first.node->addKeyListener([&](eng::Key) { heard.push_back("later"); });
  run(first.scene);
  keyRelease();
  EXPECT_EQ(heard, Strings{"leaves"});
}

TEST_F(DirectorTest, KeyReleaseReachesEnabledLayersAndKeyListenersInTreeOrder) {
  Strings heard;
  struct KeyLayer : eng::Layer {
    Strings* heard = nullptr;
    std::string name;
    std::function<void()> onKey;
    void onKeyReleased(eng::Key) override {
      heard->push_back(name);
      if (onKey) onKey();
    }
  };
  auto scene = eng::Scene::create();
  auto makeLayer = [&](const std::string& name, bool enabled) {
    auto layer = std::make_shared<KeyLayer>();
    layer->heard = &heard;
    layer->name = name;
    layer->setKeypadEnabled(enabled);
    return layer;
  };
  KeyLayer* back = scene->addChild(makeLayer("back", true));
  scene->addChild(makeLayer("deaf", false));
  eng::Node* node = scene->addChild(eng::Node::create());
  node->addKeyListener([&](eng::Key) { heard.push_back("listener"); });
  // A popup opened by the key must not hear the key that opened it.
  back->onKey = [&] { scene->addChild(makeLayer("popup", true), 5); };
  run(scene);

  keyRelease();
  EXPECT_EQ(heard, (Strings{"back", "listener"}));
  back->onKey = nullptr;
  heard.clear();
  keyRelease();
  EXPECT_EQ(heard, (Strings{"back", "listener", "popup"}));
}

TEST_F(DirectorTest, NodeRemovedDuringTheFrameIsNotAdvancedFurther) {
  Stage stage;
  auto victim = eng::Node::create();
  std::weak_ptr<eng::Node> watch = victim;
  bool victimRan = false;
  victim->scheduleOnce("Due", 0.1, [&] { victimRan = true; });
  stage.node->scheduleOnce("Remove", 0.1, [&] { watch.lock()->removeFromParent(); });
  stage.scene->addChild(std::move(victim));
  run(stage.scene);
  advance(0.5);
  EXPECT_FALSE(victimRan);
  EXPECT_TRUE(watch.expired());
}

TEST_F(DirectorTest, NodesRemovingThemselvesGoAtTheEndOfTheFrame) {
  Stage stage;
  auto byStep = eng::Node::create();
  auto byCallBack = eng::Node::create();
  std::weak_ptr<eng::Node> stepNode = byStep, callBackNode = byCallBack;
  int later = 0;
  byStep->scheduleOnce("Leave", 0.1, [n = byStep.get()] { n->removeFromParent(); });
  byStep->scheduleOnce("Later", 0.2, [&later] { ++later; });
  byCallBack->runAction(eng::act::sequence(
      {eng::act::delay(0.1), eng::act::call([n = byCallBack.get()] { n->removeFromParent(); }),
       eng::act::delay(0.1), eng::act::call([&later] { ++later; })}));
  stage.node->addChild(std::move(byStep));
  stage.node->addChild(std::move(byCallBack));
  run(stage.scene);
  advance(0.1);
  EXPECT_TRUE(stepNode.expired());
  EXPECT_TRUE(callBackNode.expired());
  EXPECT_TRUE(stage.node->getChildren().empty());
  advance(0.5);
  EXPECT_EQ(later, 0);
}

// A node busy in each phase of the frame (an action, a step, a particle
// update), removed by an earlier sibling's call-back in the same frame, or
// with the parent it sits in: it does not advance, and it is gone once the
// frame ends, as nothing else holds it.
struct Removal {
  const char* what;
  bool parentGoes;
  // A node with work that sets `advanced` when it runs; particles show
  // theirs by drawing from the random generator.
  std::shared_ptr<eng::Node> (*make)(bool& advanced);
};

const Removal kRemovals[] = {
    {"action", false,
     [](bool& advanced) {
       auto n = eng::Node::create();
       n->runAction(eng::act::call([&advanced] { advanced = true; }));
       return n;
     }},
    {"step", true,
     [](bool& advanced) {
       auto n = eng::Node::create();
       n->schedule(
           "Step", [&advanced] { advanced = true; }, 0);
       return n;
     }},
    {"frame update", true,
     [](bool&) -> std::shared_ptr<eng::Node> {
       eng::ParticleSettings burst;
       burst.lifespan = 0.01;  // a full set at once, in the first frame
       return std::make_shared<eng::ParticleSystem>("burst.plist", burst);
     }},
};

class RemovedBySibling : public test::SceneFixture, public testing::WithParamInterface<Removal> {};

TEST_P(RemovedBySibling, IsNotAdvancedAndGoesAtTheEndOfTheFrame) {
  Stage stage;
  bool advanced = false;
  eng::Node* holder = stage.scene->addChild(eng::Node::create());
  auto made = GetParam().make(advanced);
  std::weak_ptr<eng::Node> victim = made;
  eng::Node* gone = GetParam().parentGoes ? holder : made.get();
  holder->addChild(std::move(made));
  stage.node->runAction(eng::act::call([gone] { gone->removeFromParent(); }));
  run(stage.scene);
  eng::Random untouched = director().effectsRandom();
  frames(1);
  EXPECT_TRUE(victim.expired()) << GetParam().what;
  EXPECT_FALSE(advanced) << GetParam().what;
  EXPECT_EQ(director().effectsRandom().next(), untouched.next()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Director, RemovedBySibling, testing::ValuesIn(kRemovals),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           std::erase(name, ' ');
                           return name;
                         });

// A finished particle system rests, but one reset by a step during a frame
// emits in that same frame, as a running one would.
TEST_F(DirectorTest, ParticlesResetByAStepEmitInThatFrame) {
  Stage stage;
  eng::ParticleSettings burst;
  burst.lifespan = 0.01;  // a full set at once, gone by the next frame
  burst.lifespanVariance = 0;
  burst.duration = 0;
  auto* system = stage.scene->addChild(std::make_shared<eng::ParticleSystem>("burst.plist", burst));
  run(stage.scene);
  frames(3);
  ASSERT_TRUE(system->particles().empty());
  ASSERT_FALSE(system->isActive());
  stage.node->scheduleOnce("Reset", 0, [system] { system->resetSystem(); });
  frames(1);
  EXPECT_EQ(system->particles().size(), 30u);
}

// What the tree is between two frames is what the next frame advances: a
// node added, one removed, and a change of z-order, which changes the order
// in which the nodes' steps run.
TEST_F(DirectorTest, TreeChangesBetweenFramesReachTheNextFrame) {
  Stage stage;
  Strings ran;
  auto logger = [&ran](eng::Node& n, std::string name) {
    n.schedule(
        "Log", [&ran, name] { ran.push_back(name); }, 0);
  };
  eng::Node* a = stage.scene->addChild(eng::Node::create());
  eng::Node* b = stage.scene->addChild(eng::Node::create());
  logger(*a, "a");
  logger(*b, "b");
  run(stage.scene);
  frames(1);
  EXPECT_EQ(ran, (Strings{"a", "b"}));

  ran.clear();
  a->setLocalZOrder(1);
  frames(1);
  EXPECT_EQ(ran, (Strings{"b", "a"}));

  ran.clear();
  auto c = eng::Node::create();
  logger(*c, "c");
  stage.scene->addChild(std::move(c), -1);
  frames(1);
  EXPECT_EQ(ran, (Strings{"c", "b", "a"}));

  ran.clear();
  b->removeFromParent();
  frames(1);
  EXPECT_EQ(ran, (Strings{"c", "a"}));
}

// Work begun during a frame (by a call-back, or by a step on another node)
// counts its time from the next frame, wherever its node stands in the tree.
TEST_F(DirectorTest, StepsAndActionsBegunDuringAFrameStartWithTheNext) {
  Stage stage;
  eng::Node* before = stage.node;
  eng::Node* starter = stage.scene->addChild(eng::Node::create());
  eng::Node* after = stage.scene->addChild(eng::Node::create());
  std::vector<double> ranAt;
  auto begin = [&] {
    for (eng::Node* n : {before, after}) {
      n->scheduleOnce("Later", 0.5, [&] { ranAt.push_back(now()); });
      n->runAction(eng::act::moveBy(1, {60, 0}));
    }
  };
  starter->runAction(eng::act::sequence({eng::act::delay(1), eng::act::call(begin)}));
  run(stage.scene);
  advance(1);
  for (eng::Node* n : {before, after}) EXPECT_FLOAT_EQ(n->getPositionX(), 0);
  advance(0.5);
  ASSERT_EQ(ranAt.size(), 2u);
  for (double t : ranAt) {
    EXPECT_GE(t, 1.5 - 1e-9);
    EXPECT_LT(t, 1.5 + kFrame);
  }
  for (eng::Node* n : {before, after}) EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
}

TEST_F(DirectorTest, FadeAskedDuringAFrameStartsTheNewSceneNextFrame) {
  Stage first, second;
  int secondFrames = 0;
  second.node->schedule(
      "Count", [&] { ++secondFrames; }, 0);
  first.node->scheduleOnce("Leave", 0.1,
                           [&] { director().replaceSceneWithFade(0.5, second.scene); });
  run(first.scene);
  advance(0.1);
  ASSERT_TRUE(director().isInTransition());
  EXPECT_EQ(secondFrames, 0);
  advance(0.5);
  EXPECT_EQ(secondFrames, 30);
  EXPECT_FALSE(director().isInTransition());
}

TEST_F(DirectorTest, ReplacementAskedInsideAStepLetsTheFrameFinish) {
  Stage first, second;
  Strings ran;
  first.node->scheduleOnce("Leave", 0.1, [&] {
    ran.push_back("Leave");
    director().replaceScene(second.scene);
  });
  first.node->scheduleOnce("SameFrame", 0.1, [&] { ran.push_back("SameFrame"); });
  first.node->scheduleOnce("NextFrame", 0.1 + kFrame, [&] { ran.push_back("NextFrame"); });
  run(first.scene);
  advance(0.1);
  EXPECT_EQ(director().getRunningScene(), second.scene.get());
  advance(1.0);
  EXPECT_EQ(ran, (Strings{"Leave", "SameFrame"}));
}

// A fade from scene a to scene b 0.3 s under way. Both hold themselves
// through a step, so only a release lets them go.
class FadeUnderWay : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    Stage first, second;
    for (Stage* stage : {&first, &second}) {
      stage->node->schedule(
          "Hold", [keep = stage->scene] { (void)keep; }, 0.5);
    }
    a = first.scene;
    b = second.scene;
    run(first.scene);
    frames(1);
    director().replaceSceneWithFade(1.0, second.scene);
    advance(0.3);
  }
  std::weak_ptr<eng::Scene> a, b;
  Stage third;
};

TEST_F(FadeUnderWay, ASecondFadeReleasesTheSceneAlreadyGoingAtOnce) {
  director().replaceSceneWithFade(0.5, third.scene);
  EXPECT_TRUE(a.expired());
  EXPECT_EQ(director().outgoingScene(), b.lock().get());
  EXPECT_EQ(director().getRunningScene(), third.scene.get());

  // The second fade takes its own length from its own start.
  frames(29);
  EXPECT_TRUE(director().isInTransition());
  frames(1);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_TRUE(b.expired());
}

TEST_F(FadeUnderWay, APlainReplacementEndsItAtTheEndOfTheFrame) {
  director().replaceScene(third.scene);
  EXPECT_TRUE(director().isInTransition());
  frames(1);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_EQ(director().getRunningScene(), third.scene.get());
  EXPECT_TRUE(a.expired());
  EXPECT_TRUE(b.expired());
}

TEST_F(DirectorTest, WindowSizeToldBeforeTheViewIsGivenToIt) {
  director().setView(nullptr);
  director().setWindowSize({2048, 1536});
  auto view = std::make_shared<eng::View>("late");
  view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
  director().setView(view);
  EXPECT_EQ(view->frameSize(), (eng::Size{2048, 1536}));
  EXPECT_EQ(director().getWinSize(), (eng::Size{1024, 768}));
}

}  // namespace
