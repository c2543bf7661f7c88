// The state snapshot of a scenario: its fields, the nodes in tree order, and
// the sound and host calls since the previous dump.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/dump.h"
#include "engine/core/label.h"
#include "engine/core/progress_bar.h"
#include "engine/core/sprite.h"
#include "tests/runtime/run_script.h"
#include "tests/support/scene_fixture.h"

namespace {

using json = nlohmann::ordered_json;
using test::hostCalls;
using test::runScript;

// Checks the snapshot from two sides: scripts played through runScript, whose dumps arrive as
// parsed JSON, and a small scene built by hand and given straight to cli::dumpNodes. keysOf()
// lists keys as stored, and ordered_json keeps their written order, so the field tests fix the
// order as well as the names. Sounds and host calls start afresh after each dump, so the place of
// a dump command in a script decides what its checks can see.
std::vector<std::string> keysOf(const json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

TEST(Dump, HasEveryFieldInOrder) {
  const auto run = runScript("scene Level_Screen\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const json& d = run.dumps.at(0);
  EXPECT_EQ(keysOf(d),
            (std::vector<std::string>{"t", "scene", "transition", "paused", "frameLoop", "globals",
                                      "store", "music", "nodes", "sounds", "host"}));
  EXPECT_EQ(keysOf(d["globals"]),
            (std::vector<std::string>{"level_count", "open_check", "RateUsManage", "LockManage"}));
  EXPECT_EQ(keysOf(d["music"]), (std::vector<std::string>{"file", "playing", "volume"}));
  // The list has neither "text" nor "percent", so the node taken here must be neither a label nor
  // a progress bar; those kinds carry an extra field.
  EXPECT_EQ(keysOf(d["nodes"].at(2)),
            (std::vector<std::string>{"id", "parent", "kind", "name", "x", "y", "box", "visible",
                                      "opacity", "sx", "sy", "rot", "z", "gz", "actions"}));
  // Needs a scene that plays a sound and calls the host as it opens, since at(0) throws on an
  // empty array.
  const json& sound = d["sounds"].at(0);
  EXPECT_EQ(keysOf(sound), (std::vector<std::string>{"t", "op", "file", "loop", "handle"}));
  EXPECT_EQ(keysOf(d["host"].at(0)), (std::vector<std::string>{"t", "method", "args"}));
}

TEST(Dump, SoundsAndHostCallsAreThoseSinceThePreviousDump) {
  // The first dump collects what opening the scene caused, the second covers one quiet frame, and
  // the third covers just the press.
  const auto run = runScript("scene Level_Screen\ndump\nframes 1\ndump\ndown 176.7 677.6\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_FALSE(run.dumps[0]["sounds"].empty());
  EXPECT_FALSE(run.dumps[0]["host"].empty());
  EXPECT_TRUE(run.dumps[1]["sounds"].empty());
  EXPECT_TRUE(run.dumps[1]["host"].empty());
  // The More button: one host call, one click.
  EXPECT_EQ(hostCalls(run.dumps[2]), std::vector<std::string>{"moreApps"});
  ASSERT_EQ(run.dumps[2]["sounds"].size(), 1u);
  const json& click = run.dumps[2]["sounds"][0];
  EXPECT_EQ(click["op"], "playEffect");
  EXPECT_EQ(click["file"], "142.mp3");
  // One frame is stepped before the press. A frame of 1/60 s is 0.01667 s, which reads 0.017 at
  // three decimals.
  EXPECT_DOUBLE_EQ(click["t"], 0.017);
  EXPECT_GT(click["handle"], 0);
}

TEST(Dump, PausedWhileTheExitPopupIsOpen) {
  const auto run = runScript("scene Flappy_Girl_View\ndump\nkey\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // The first dump is the control: it shows that the key press, and not the scene itself, causes
  // the pause.
  EXPECT_FALSE(run.dumps[0]["paused"]);
  EXPECT_TRUE(run.dumps[1]["paused"]);
  EXPECT_EQ(run.dumps[1]["globals"]["open_check"], 1);
}

TEST(Dump, TransitionDuringACrossFade) {
  // The title's Play button leads on through a one-second cross-fade.
  const auto run = runScript(
      "scene HelloWorld\nwait 2.5\ndown 453 265\nup 453 265\nwait 0.5\ndump\nwait 0.6\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // This dump is taken 0.5 s after the button is released, half way through the fade. The next
  // comes 0.6 s later, at 1.1 s, when the one-second fade is over.
  EXPECT_TRUE(run.dumps[0]["transition"]);
  EXPECT_EQ(run.dumps[0]["scene"], "Level_Screen") << "the incoming scene is the running one";
  EXPECT_FALSE(run.dumps[1]["transition"]);
}

class DumpNodes : public test::SceneFixture {};

TEST_F(DumpNodes, ListsTheTreeInOrderWithParentsAndRoundedNumbers) {
  // Gives box.png its size of 40 x 20, from which the sprite's box is worked out below.
  director().imageCache().addManifestEntry("box.png", {40, 20});
  auto scene = eng::Scene::create();
  auto* sprite = scene->addChild(eng::Sprite::create("box.png"));
  // More decimals than the dump keeps, so that the rounding to 100.123 shows.
  sprite->setPosition(100.12345f, 50);
  sprite->setScale(2, 0.5f);
  sprite->setRotation(90);
  sprite->setOpacity(128);
  sprite->setGlobalZOrder(3);
  auto* label = sprite->addChild(eng::Label::createWithTTF("Hello", "DejaVuSans.ttf", 20));
  label->setVisible(false);
  auto* bar = scene->addChild(eng::ProgressBar::create("box.png"), 5);
  bar->setPercentage(42.25f);
  // Drawn before the sprite, so it comes first among the scene's children.
  scene->addChild(eng::Node::create(), -1);

  // Five nodes are expected: the scene, the plain node, the sprite, its label and the bar.
  const json nodes = json::parse(cli::dumpNodes(*scene));
  ASSERT_EQ(nodes.size(), 5u);
  const auto field = [&](const char* key) {
    std::vector<json> values;
    for (const auto& n : nodes) values.push_back(n[key]);
    return values;
  };
  // Ids number the nodes in tree order, not in the order they were created. The plain node was
  // added last but has z -1, so it gets id 1 and the sprite id 2.
  EXPECT_EQ(field("id"), (std::vector<json>{0, 1, 2, 3, 4}));
  EXPECT_EQ(field("kind"), (std::vector<json>{"node", "node", "sprite", "label", "progress"}));
  // A parent is given by its id, with -1 for the root. The label's parent is 2, the sprite, and
  // its own id 3 comes before the bar's 4 because children follow their parent directly.
  EXPECT_EQ(field("parent"), (std::vector<json>{-1, 0, 0, 2, 0}));

  const json& s = nodes[2];
  EXPECT_EQ(s["name"], "box.png");
  // The position is the centre of the box checked below: 100.123 less and plus 5 across, and 50
  // less and plus 40 up, give 95.123 to 105.123 and 10 to 90.
  EXPECT_DOUBLE_EQ(s["x"], 100.123);
  EXPECT_DOUBLE_EQ(s["y"], 50.0);
  // 40 x 20 scaled (2, 0.5) is 80 x 10, turned a quarter: 10 wide, 80 tall.
  EXPECT_EQ(s["box"], json({95.123, 10.0, 105.123, 90.0}));
  EXPECT_EQ(s["opacity"], 128);
  EXPECT_DOUBLE_EQ(s["sx"], 2.0);
  EXPECT_DOUBLE_EQ(s["sy"], 0.5);
  EXPECT_DOUBLE_EQ(s["rot"], 90.0);
  EXPECT_DOUBLE_EQ(s["gz"], 3.0);
  // The extra fields must be left out for other kinds, not written as empty values.
  EXPECT_FALSE(s.contains("text"));
  EXPECT_FALSE(s.contains("percent"));

  const json& l = nodes[3];
  EXPECT_EQ(l["name"], "DejaVuSans.ttf");
  EXPECT_EQ(l["text"], "Hello");
  // A hidden node is still listed, with its flag false.
  EXPECT_FALSE(l["visible"]);

  EXPECT_DOUBLE_EQ(nodes[4]["percent"], 42.25);
  // This is the local order handed to addChild, separate from the global order "gz" checked on the
  // sprite.
  EXPECT_EQ(nodes[4]["z"], 5);
}

TEST(Dump, CountsTheRunningActionsOfEachNode) {
  const auto run = runScript("scene Level_Screen\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // The activity pictures pulse for ever: one running action each.
  const json& nodes = run.dumps.at(0)["nodes"];
  const auto picture = std::find_if(nodes.begin(), nodes.end(),
                                    [](const json& n) { return n["name"] == "Kayak_Race_01.png"; });
  // Fatal, because the iterator is dereferenced next and must not be the end.
  ASSERT_NE(picture, nodes.end());
  EXPECT_EQ((*picture)["actions"], 1);
}

}  // namespace
