// The activity select: five pulsing activity pictures on a landscape;
// touching one starts its activity at once. Home returns to the title, More
// opens the host's page of more apps.
#pragma once

#include <array>

#include "app/scene_frame.h"

namespace game {

class ActivitySelect : public SceneLayer {
 public:
  static constexpr const char* kClassName = "Level_Screen";
  static constexpr int kPanelCount = 6;
  static constexpr int kPictures = 5;
  bool init() override;
  void onKeyReleased(eng::Key) override;

  void unlockTouch();
  void backToTitle();

  bool touchLocked() const { return touchBusy; }
  eng::Sprite* getHomeButton() const { return homeButton; }
  eng::Sprite* getMoreButton() const { return moreButton; }
  eng::Sprite* getIconAdFrame() const { return iconAdFrame; }
  eng::Sprite* getPicture(int number) const { return pictures[number - 1]; }
  eng::Sprite* getHitArea(int number) const { return hitAreas[number - 1]; }

 protected:
  bool onTouchBegan(eng::Vec2 p, const eng::Touch& touch) override;

 private:
  void startActivity(int number);

  std::array<eng::Sprite*, kPanelCount> panels{};
  eng::Sprite* iconAdFrame = nullptr;
  std::array<eng::Sprite*, kPictures> pictures{};
  std::array<eng::Sprite*, kPictures> hitAreas{};
  eng::Sprite* homeButton = nullptr;
  eng::Sprite* moreButton = nullptr;
  bool touchBusy = false;
};

}  // namespace game
