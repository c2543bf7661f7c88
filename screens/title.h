// The title screen: the title drops in and bobs, Play and More rise in and
// pulse. Play cross-fades to the activity select; any key closes the app.
#pragma once

#include "app/scene_frame.h"

namespace game {

class Title : public SceneLayer {
 public:
  static constexpr const char* kClassName = "HelloWorld";
  bool init() override;
  void onKeyReleased(eng::Key) override;

  void bobTitle();
  void pulsePlayButton();
  void pulseMoreButton();

  eng::Sprite* getTitle() const { return title; }
  eng::Sprite* getPlayButton() const { return playButton; }
  eng::Sprite* getMoreButton() const { return moreButton; }
  eng::Sprite* getIconAdFrame() const { return iconAdFrame; }

 protected:
  bool onTouchBegan(eng::Vec2 p, const eng::Touch& touch) override;

 private:
  eng::Sprite* background = nullptr;
  eng::Sprite* title = nullptr;
  eng::Sprite* playButton = nullptr;
  eng::Sprite* moreButton = nullptr;
  eng::Sprite* iconAdFrame = nullptr;
};

}  // namespace game
