// The actions running on a node: stopping, counting, and call-backs that
// stop actions, start new ones or release the node while its actions step.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/node.h"
#include "engine/core/sprite.h"
#include "tests/engine/actions_steps.h"
#include "tests/support/scene_fixture.h"

namespace {

using eng::Node;
using eng::Vec2;
using test::kFrame;
using test::stepFrames;
namespace act = eng::act;

// The three actions end in different ways: the move after 30 frames, the fade after 60, and the
// endless turn only when it is stopped.
TEST(ActionRunner, CountsRunningActionsAndDropsThemWhenDone) {
  auto node = Node::create();
  node->runAction(act::moveBy(0.5, {10, 0}));
  node->runAction(act::fadeOut(1));
  node->runAction(act::repeatForever(act::rotateBy(1, 90)));
  EXPECT_EQ(node->getNumberOfRunningActions(), 3);
  stepFrames(*node, 30);
  EXPECT_EQ(node->getNumberOfRunningActions(), 2);
  stepFrames(*node, 30);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1);
  node->stopAllActions();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST(ActionRunner, StoppingOneLeavesTheNodeWhereItWasAndTheOthersRunning) {
  auto node = Node::create();
  // The raw pointer that runAction returns is the handle for stopping this one action later; the
  // test keeps no share in the action.
  eng::Action* move = node->runAction(act::moveBy(1, {100, 0}));
  node->runAction(act::moveBy(1, {0, 100}));
  stepFrames(*node, 30);
  node->stopAction(move);
  node->stopAction(move);  // a second stop of the same action is ignored
  node->stopAction(nullptr);
  stepFrames(*node, 30);
  // The stopped move keeps the half it had covered, 50 of 100, and neither jumps to its end nor
  // goes back. The other move runs its full second.
  EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
  EXPECT_FLOAT_EQ(node->getPositionY(), 100);
}

TEST(ActionRunner, IgnoresANullAction) {
  auto node = Node::create();
  EXPECT_EQ(node->runAction(nullptr), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  node->advanceActions(kFrame);
}

// The test holds its own share of the action, so the action outlives the node, which goes when the
// inner block ends. Its target must be cleared then, or it would point at a destroyed node.
TEST(ActionRunner, ActionsOutlivingTheirNodeForgetIt) {
  auto move = act::moveBy(1, {10, 0});
  {
    auto node = Node::create();
    node->runAction(move);
    EXPECT_EQ(move->target(), node.get());
  }
  EXPECT_EQ(move->target(), nullptr);
}

// Call-backs that change what runs on the node.
class CallBack : public testing::Test {
 protected:
  act::Interval log(int id) {
    return act::call([this, id] { calls.push_back(id); });
  }
  std::shared_ptr<Node> node = Node::create();
  std::vector<int> calls;
};

TEST_F(CallBack, StoppingAllActionsEndsTheSequenceThatRanIt) {
  // The stop comes from inside the very sequence being stepped. The members behind it would
  // otherwise run in the same frame, so the sequence has to notice that it was stopped before it
  // goes on to log(2).
  node->runAction(act::sequence({act::moveBy(0.1, {10, 0}), log(1),
                                 act::call([this] { node->stopAllActions(); }), log(2),
                                 act::moveBy(0.1, {10, 0})}));
  // Stopped at 0.1 s along with the rest, so its delay never ends and 3 is never logged.
  node->runAction(act::sequence({act::delay(0.2), log(3)}));
  stepFrames(*node, 30);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  EXPECT_FLOAT_EQ(node->getPositionX(), 10);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(CallBack, StoppingALaterActionKeepsItFromStepping) {
  // Captured by reference, because the call-back is made before the move exists. runAction does
  // not step the action, so the pointer is set by the time the call-back runs.
  eng::Action* later = nullptr;
  node->runAction(act::call([&] { node->stopAction(later); }));
  later = node->runAction(act::moveBy(1, {60, 0}));
  stepFrames(*node, 10);
  // Actions step in the order they were added, so the move is stopped before its first step. Even
  // one frame of it would have shown as 60 / 60 = 1.
  EXPECT_FLOAT_EQ(node->getPositionX(), 0);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(CallBack, CanRestartTheNodeWithNewActions) {
  // The hint-hand pattern: stop everything, then start a fresh loop.
  node->runAction(act::sequence(
      {act::delay(0.1), act::call([this] {
         node->stopAllActions();
         node->runAction(act::repeatForever(act::sequence({act::moveBy(0.5, {10, 0}), log(7)})));
       }),
       log(1)}));
  stepFrames(*node, 6);
  // The one action counted is the new loop. The old sequence was stopped by its own call-back and
  // must not go on to log(1), nor take the new loop down with it.
  EXPECT_EQ(node->getNumberOfRunningActions(), 1);
  EXPECT_FLOAT_EQ(node->getPositionX(), 0);  // the new loop starts on the next frame
  stepFrames(*node, 60);
  // 60 frames are two rounds of 0.5 s, each moving by 10 and logging 7. A 1 in front would mean
  // that the stopped sequence had run on.
  EXPECT_EQ(calls, (std::vector<int>{7, 7}));
  EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
}

struct ReleaseCase {
  const char* what;
  // Wraps a call-back that releases the node, followed by a call-back that
  // must not run.
  act::Interval (*wrap)(act::Interval release, act::Interval after);
};

// Each entry puts the release inside a different kind of composite, since each has its own loop
// over members or rounds that must stop once the node is gone.
const ReleaseCase kReleases[] = {
    {"sequence",
     [](act::Interval r, act::Interval a) {
       return act::sequence({r, a});
     }},
    {"parallel",
     [](act::Interval r, act::Interval a) {
       return act::parallel({r, a});
     }},
    {"repeat",
     [](act::Interval r, act::Interval a) {
       // Both the rest of this round and the two rounds after it have to be dropped.
       return act::repeat(act::sequence({r, a}), 3);
     }},
    {"eased sequence",
     [](act::Interval r, act::Interval a) {
       // The release sits two levels deep and comes only after 0.1 s, so the node goes in the
       // middle of a run. The move at the end would write to the node if it were still stepped.
       return act::easeBackOut(act::sequence({act::delay(0.1), r, a, act::moveBy(1, {5, 5})}));
     }},
};

class ReleaseInCallBack : public testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseInCallBack, StopsEverythingThatNodeRan) {
  auto parent = Node::create();
  // The parent's share is the only one that lasts, so removeFromParent inside the call-back
  // destroys the child while its actions are being stepped. The weak pointer watches for that
  // without keeping it alive.
  Node* child = parent->addChild(Node::create());
  std::weak_ptr<Node> alive = child->weak_from_this();
  int after = 0;
  auto action = GetParam().wrap(act::call([child] { child->removeFromParent(); }),
                                act::call([&after] { ++after; }));
  child->runAction(action);
  // The child must not be touched once it is gone, so expiry is checked before each step. 20
  // frames are 0.33 s, enough for the entry that waits 0.1 s first.
  for (int i = 0; i < 20 && !alive.expired(); ++i) child->advanceActions(kFrame);
  EXPECT_TRUE(alive.expired()) << GetParam().what;
  EXPECT_EQ(after, 0) << GetParam().what;
  // The action can still be read because the test holds a share of it, and by now it must have let
  // go of the destroyed node.
  EXPECT_EQ(action->target(), nullptr) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Composites, ReleaseInCallBack, testing::ValuesIn(kReleases),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           // GoogleTest allows no blanks in the names of parameterized tests, so
                           // "eased sequence" becomes "easedsequence".
                           std::erase(name, ' ');
                           return name;
                         });

TEST(ReleaseInCallBackLater, ActionsQueuedAfterTheReleasingOneDoNotStep) {
  auto parent = Node::create();
  Node* child = parent->addChild(Node::create());
  int after = 0;
  // Both actions are due in the same step. The first destroys the node that owns the list, so the
  // walk over the list must end there and never reach the second.
  child->runAction(act::call([child] { child->removeFromParent(); }));
  child->runAction(act::call([&after] { ++after; }));
  child->advanceActions(kFrame);
  EXPECT_EQ(after, 0);
}

TEST(ReleaseInCallBackLater, StopsAnEndlessLoop) {
  auto parent = Node::create();
  Node* child = parent->addChild(Node::create());
  std::weak_ptr<Node> alive = child->weak_from_this();
  // A loop without an end has no last round to stop at, so only the loss of its node can finish
  // it.
  auto loop = act::repeatForever(
      act::sequence({act::delay(0.1), act::call([child] { child->removeFromParent(); })}));
  child->runAction(loop);
  for (int i = 0; i < 20 && !alive.expired(); ++i) child->advanceActions(kFrame);
  EXPECT_TRUE(alive.expired());
  EXPECT_EQ(loop->target(), nullptr);
}

using Animate = test::SceneFixture;

TEST_F(Animate, SwapsThePictureFrameByFrameAndEndsOnTheLast) {
  auto sprite = eng::Sprite::create("hand_0.png");
  sprite->runAction(act::animate({"hand_1.png", "hand_2.png", "hand_3.png"}, 0.1));
  std::vector<std::string> shown;
  for (int i = 0; i < 18; ++i) {
    sprite->advanceActions(kFrame);
    shown.push_back(sprite->imageName());
  }
  // Frame i shows from i·0.1 s up to (i+1)·0.1 s.
  EXPECT_EQ(shown[0], "hand_1.png");
  EXPECT_EQ(shown[4], "hand_1.png");
  // shown[k] is the picture after k + 1 frames, so shown[6] is at 0.117 s. Index 5 falls on the
  // 0.1 s boundary itself, where rounding could decide either way, and is left out, as is index 11
  // at 0.2 s.
  EXPECT_EQ(shown[6], "hand_2.png");
  EXPECT_EQ(shown[10], "hand_2.png");
  EXPECT_EQ(shown[12], "hand_3.png");
  EXPECT_EQ(shown[17], "hand_3.png");
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(Animate, RepeatedLoopsBackToTheFirstFrame) {
  auto sprite = eng::Sprite::create("hand_0.png");
  sprite->runAction(act::repeatForever(act::animate({"hand_1.png", "hand_2.png"}, 0.25)));
  // 45 frames are 0.75 s: one round of 0.5 s and 0.25 s of the second, where hand_2 takes over.
  // The next 20 reach 1.083 s, early in the third round, so hand_1 is back.
  stepFrames(*sprite, 45);
  EXPECT_EQ(sprite->imageName(), "hand_2.png");
  stepFrames(*sprite, 20);
  EXPECT_EQ(sprite->imageName(), "hand_1.png");
}

TEST_F(Animate, OnANodeThatIsNoSpriteOnlyTakesItsTime) {
  auto node = Node::create();
  node->runAction(act::animate({"hand_1.png", "hand_2.png"}, 0.25));
  // Two pictures of 0.25 s take 30 frames even with nothing to show them on, so a sequence around
  // the action keeps its timing.
  stepFrames(*node, 29);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1);
  stepFrames(*node, 1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

}  // namespace
