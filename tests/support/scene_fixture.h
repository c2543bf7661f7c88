// The headless fixture of scene tests: a fresh director with a 1024 x 768
// exact-fit view, the placeholder manifest, 1/60 s frames, touches given at
// design points and the warnings logged while the test ran.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/core/layer.h"
#include "engine/core/node.h"
#include "engine/input/key.h"
#include "engine/runtime/director.h"

namespace test {

class SceneFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override;
  void TearDown() override;

  eng::Director& director() { return eng::Director::instance(); }
  void run(std::shared_ptr<eng::Scene> scene);
  // Advances `n` frames of 1/60 s.
  void frames(int n);
  // Advances the whole frames closest to `seconds`.
  void advance(double seconds);
  double now() { return director().time(); }
  // Runs frames until the game time has reached `t`.
  void advanceTo(double t) {
    while (now() < t - 1e-9) frames(1);
  }
  // Runs `step` until `done` holds, `most` times at most: a fault that keeps
  // a phase from ending fails the test (saying `what`) instead of hanging it
  // until the time-out. Returns whether `done` came.
  bool playUntil(const std::function<bool()>& done, const std::function<void()>& step,
                 const std::string& what, int most = 20'000);

  // Touches at design points, sent as window pixels through the view.
  void down(float x, float y, int id = 0);
  void move(float x, float y, int id = 0);
  void up(float x, float y, int id = 0);
  void tap(float x, float y);
  // Down at the first point, `n` moves along the line to the second with one
  // frame before each, one more frame, then up at the second point.
  void drag(float x1, float y1, float x2, float y2, int n);
  void keyRelease(eng::Key key = eng::Key::Back);

  // The `nth` node of the running scene (tree order) showing `name`.
  eng::Node* findByImage(const std::string& name, int nth = 0);
  std::vector<eng::Node*> allByImage(const std::string& name);
  // Where `node` comes in the drawing of the running scene, first drawn 0;
  // a test failure and -1 when it is not drawn.
  int drawnAt(const eng::Node* node);

  eng::RecordingAudio& audio();
  // Game time of the first audio call `op` on `file`, or -1 if none.
  double firstSoundTime(const std::string& op, const std::string& file);
  // Game times at which the effect `file` was played, and how often.
  std::vector<double> soundTimes(const std::string& file);
  int plays(const std::string& file) { return static_cast<int>(soundTimes(file).size()); }
  // The node stands at p in its parent's space (to 0.01).
  static void expectAt(const eng::Node* node, eng::Vec2 p);
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  void touch(eng::TouchEvent event, float x, float y, int id);
  std::vector<std::string> warnings_;
};

}  // namespace test
