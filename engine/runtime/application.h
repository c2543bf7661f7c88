// The application life cycle, implemented by the game's application object
// and called by whichever runtime hosts the engine (window or headless).
#pragma once

namespace eng {

struct ContextAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, samples = 0;
};

class Application {
 public:
  virtual ~Application() = default;
  // Asked before the view exists.
  virtual ContextAttributes contextAttributes() const { return {}; }
  // Launch finished: configure the view and run the first scene.
  virtual bool onLaunchFinished() = 0;
  virtual void onEnterBackground() = 0;
  virtual void onEnterForeground() = 0;
};

}  // namespace eng
