// The fixture of the shared activity pieces: a running scene with one plain
// layer to hang sprites on and to run the pieces' named steps, frames of
// 1/60 s, and the sounds played so far.
#pragma once

#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "tests/support/scene_fixture.h"

namespace test {

class PieceFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    auto scene = eng::Scene::create();
    layer = scene->addChild(eng::Layer::create());
    run(std::move(scene));
  }

  eng::Sprite* addSprite(eng::Vec2 p, const std::string& image = "Gen_efault.png") {
    auto* sprite = layer->addChild(eng::Sprite::create(image));
    sprite->setPosition(p);
    return sprite;
  }

  std::vector<double> playTimes(const std::string& file) {
    std::vector<double> times;
    for (const auto& call : audio().log())
      if (call.op == "playEffect" && call.file == file) times.push_back(call.t);
    return times;
  }

  eng::Layer* layer = nullptr;
};

}  // namespace test
