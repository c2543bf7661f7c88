/*
 * Drives the engine without a window: frames, touches and key releases go straight into the shared
 * Director, and results are read back from its running scene, its draw list and its audio log.
 * SetUp has to run first, since touches are converted through the view it installs. A test then
 * starts a scene with run, and queries see the state left by the latest tick or event.
 */
#include "tests/support/scene_fixture.h"

#include <cmath>

#include "engine/core/draw_list.h"
#include "engine/core/log.h"

namespace test {
namespace {

// Lists a parent before its children, depth first; the nth index of findByImage counts in this
// order.
void collect(eng::Node& node, const std::string& name, std::vector<eng::Node*>& out) {
  if (node.assetName() == name) out.push_back(&node);
  for (const auto& child : node.getChildren()) collect(*child, name, out);
}

}  // namespace

void SceneFixture::SetUp() {
  eng::Director::reset();
  eng::log::resetOnce();
  auto view = std::make_shared<eng::View>("test", eng::Size{1024, 768});
  view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
  director().setView(view);
  director().imageCache().setAssetDir(PINECAMP_ASSET_DIR);
  director().imageCache().loadManifestDir(PINECAMP_ASSET_DIR "/manifest");
  // The sink captures this fixture, so TearDown has to replace it before the object goes.
  eng::log::setSink([this](eng::log::Level level, std::string_view, std::string_view message) {
    if (level == eng::log::Level::Warning) warnings_.emplace_back(message);
  });
}

void SceneFixture::TearDown() {
  // The sink is still in place here, so warnings logged during the reset are kept too.
  eng::Director::reset();
  eng::log::setSink({});
}

void SceneFixture::run(std::shared_ptr<eng::Scene> scene) {
  director().runWithScene(std::move(scene));
}

void SceneFixture::frames(int n) {
  for (int i = 0; i < n; ++i) director().tick(kFrame);
}

void SceneFixture::advance(double seconds) {
  // Rounds instead of truncating: 0.02 s is 1.2 frames and runs one, while 0.005 s is 0.3 and runs
  // none.
  frames(static_cast<int>(std::llround(seconds / kFrame)));
}

void SceneFixture::touch(eng::TouchEvent event, float x, float y, int id) {
  const eng::Vec2 pixel = director().getView()->designToView({x, y});
  director().dispatchTouch(event, id, pixel);
}

void SceneFixture::down(float x, float y, int id) {
  touch(eng::TouchEvent::Began, x, y, id);
}
void SceneFixture::move(float x, float y, int id) {
  touch(eng::TouchEvent::Moved, x, y, id);
}
void SceneFixture::up(float x, float y, int id) {
  touch(eng::TouchEvent::Ended, x, y, id);
}

// No frame runs between the two events.
void SceneFixture::tap(float x, float y) {
  down(x, y);
  up(x, y);
}

void SceneFixture::drag(float x1, float y1, float x2, float y2, int n) {
  down(x1, y1);
  for (int i = 1; i <= n; ++i) {
    frames(1);
    // With n = 4 the moves land at 0.25, 0.5, 0.75 and 1, the last exactly on the end point. An n
    // of 0 skips the loop, and so the division.
    const float f = static_cast<float>(i) / n;
    move(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
  }
  frames(1);
  up(x2, y2);
}

void SceneFixture::keyRelease(eng::Key key) {
  director().dispatchKeyRelease(key);
}

std::vector<eng::Node*> SceneFixture::allByImage(const std::string& name) {
  std::vector<eng::Node*> found;
  if (auto* scene = director().getRunningScene()) collect(*scene, name, found);
  return found;
}

eng::Node* SceneFixture::findByImage(const std::string& name, int nth) {
  const auto found = allByImage(name);
  // An nth that is negative or past the last match gives null.
  return nth >= 0 && nth < static_cast<int>(found.size()) ? found[nth] : nullptr;
}

// Needs a running scene and a non-null node, as both are dereferenced.
int SceneFixture::drawnAt(const eng::Node* node) {
  const auto list = eng::buildDrawList(*director().getRunningScene());
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].node == node) return static_cast<int>(i);
  ADD_FAILURE() << node->assetName() << " is not drawn";
  return -1;
}

eng::RecordingAudio& SceneFixture::audio() {
  // Throws std::bad_cast if the director's audio is of another type.
  return dynamic_cast<eng::RecordingAudio&>(director().audio());
}

double SceneFixture::firstSoundTime(const std::string& op, const std::string& file) {
  for (const auto& call : audio().log()) {
    if (call.op == op && call.file == file) return call.t;
  }
  return -1;
}

std::vector<double> SceneFixture::soundTimes(const std::string& file) {
  std::vector<double> times;
  for (const auto& call : audio().log())
    if (call.op == "playEffect" && call.file == file) times.push_back(call.t);
  return times;
}

void SceneFixture::expectAt(const eng::Node* node, eng::Vec2 p) {
  EXPECT_NEAR(node->getPositionX(), p.x, 0.01f);
  EXPECT_NEAR(node->getPositionY(), p.y, 0.01f);
}

bool SceneFixture::playUntil(const std::function<bool()>& done, const std::function<void()>& step,
                             const std::string& what, int most) {
  // Testing before each step means a condition that already holds runs none.
  for (int i = 0; i < most; ++i) {
    if (done()) return true;
    step();
  }
  // The last step may have been the one that met the condition.
  if (done()) return true;
  ADD_FAILURE() << what << ": not after " << most << " steps";
  return false;
}

}  // namespace test
