// The studio splash: the logo flips, a bar counts to 100 % (faster once an
// interstitial is ready), then the host hears the app opened, the rating
// handshake is decided and the title opens. Any key closes the app.
#pragma once

#include "app/scene_frame.h"
#include "engine/core/label.h"
#include "engine/core/progress_bar.h"

namespace game {

class Splash : public SceneLayer {
 public:
  static constexpr const char* kClassName = "Zentrovask_LoadingScreen";
  bool init() override;
  void onKeyReleased(eng::Key) override;

  void startProgress();
  void progressDone();
  void checkAdLoaded();

  int getSplashCount() const { return splashCount; }
  eng::ProgressBar* getBarFill() const { return barFill; }
  eng::Label* getPercentLabel() const { return percentLabel; }
  eng::Sprite* getLogo() const { return logo; }
  eng::Sprite* getBarFrame() const { return barFrame; }

 private:
  eng::Sprite* background = nullptr;
  eng::Sprite* logo = nullptr;
  eng::Sprite* barFrame = nullptr;
  eng::ProgressBar* barFill = nullptr;
  eng::Label* percentLabel = nullptr;
  int splashCount = 0;
};

}  // namespace game
