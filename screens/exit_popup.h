// The exit popup: a layer added over an activity (which stays paused below
// it) asking whether to leave. Yes goes to the activity select, No lets the
// activity go on, More opens the host's page of more apps.
#pragma once

#include <memory>

#include "app/scene_frame.h"
#include "engine/core/button.h"

namespace game {

class ExitPopup : public SceneLayer {
 public:
  struct PopupButton;
  static constexpr const char* kClassName = "Exit_PopUp_Ad_View";
  // The factory; the layer is added to an activity layer, not run as a scene.
  static std::shared_ptr<ExitPopup> create();
  bool init() override;

  void touchEvent(eng::Button* button, eng::TouchEvent type);
  void onYes(eng::Button* button, eng::TouchEvent type);
  void onNo(eng::Button* button, eng::TouchEvent type);
  void onMore(eng::Button* button, eng::TouchEvent type);

  eng::Button* getBackground() const { return background; }
  eng::Button* getPanel() const { return panel; }
  eng::Button* getYesButton() const { return yesButton; }
  eng::Button* getNoButton() const { return noButton; }
  eng::Button* getMoreButton() const { return moreButton; }

 protected:
  bool onTouchBegan(eng::Vec2 p, const eng::Touch& touch) override;
  void onTouchMoved(eng::Vec2 p, const eng::Touch& touch) override;
  void onTouchEnded(eng::Vec2 p, const eng::Touch& touch) override;

 private:
  eng::Button* addButton(const PopupButton& entry);

  eng::Button* background = nullptr;
  eng::Button* panel = nullptr;
  eng::Button* yesButton = nullptr;
  eng::Button* noButton = nullptr;
  eng::Button* moreButton = nullptr;
  eng::Vec2 touchPoint;
};

}  // namespace game
