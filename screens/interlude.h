// The interlude between two activities: an interstitial, a loading bar that
// fills for five seconds, perhaps a rating request, then the activity that
// `level_count` names.
#pragma once

#include <memory>

#include "app/scene_frame.h"
#include "engine/core/label.h"
#include "engine/core/progress_bar.h"

namespace game {

class Interlude : public SceneLayer {
 public:
  static constexpr const char* kClassName = "LoadingScreen_Velmor";
  static std::shared_ptr<eng::Scene> scene();
  bool init() override;

  void startProgress();
  void progressDone();
  void rateusMethod();

  eng::ProgressBar* getBarFill() const { return barFill; }
  eng::Sprite* getBarBack() const { return barBack; }
  eng::Sprite* getLoadingText() const { return loadingText; }
  eng::Label* getPercentLabel() const { return percentLabel; }
  eng::Sprite* getMoreButton() const { return moreButton; }
  eng::Sprite* getIconAdFrame() const { return iconAdFrame; }

 protected:
  bool onTouchBegan(eng::Vec2 p, const eng::Touch& touch) override;

 private:
  eng::Sprite* background = nullptr;
  eng::Sprite* barBack = nullptr;
  eng::ProgressBar* barFill = nullptr;
  eng::Sprite* loadingText = nullptr;
  eng::Sprite* moreButton = nullptr;
  eng::Label* percentLabel = nullptr;
  eng::Sprite* iconAdFrame = nullptr;
  int fillCount = 0;
  bool ratingAsked = false;
};

}  // namespace game
