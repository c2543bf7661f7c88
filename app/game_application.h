// The application object: the launch configuration, background and
// foreground, and the banner-fit step every activity applies to itself.
#pragma once

#include <memory>

#include "engine/core/layer.h"
#include "engine/core/node.h"
#include "engine/runtime/application.h"

namespace game {

// The scene the launch runs first (the studio splash); the composition root
// in game/ defines it, so the application object knows no screen.
std::shared_ptr<eng::Scene> firstScene();

class GameApplication : public eng::Application {
 public:
  // 8-bit red, green, blue and alpha, 24-bit depth, 8-bit stencil, no multisampling.
  eng::ContextAttributes contextAttributes() const override;
  bool onLaunchFinished() override;
  void onEnterBackground() override;
  void onEnterForeground() override;

  // One banner-fit step on `node`: brings the music back if it stopped, and
  // the first time a banner is reported shrinks the node's vertical scale by
  // the banner's share of the screen height, towards its bottom edge.
  static void fitUnderBanner(eng::Node* node);
};

}  // namespace game
