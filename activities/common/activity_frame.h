// What every activity scene shares on top of the scene frame: the pulsing
// Home button, and the back-key and Home-button steps that pause the
// activity and open the exit popup over it, at most one at a time.
#pragma once

#include "app/scene_frame.h"
#include "engine/input/key.h"

namespace game {

class VideoOffer;

// The Home button's place in every activity but the marshmallow treat.
inline constexpr eng::Vec2 kHomeButtonPosition{66.733757f, 677.616028f};
inline constexpr const char* kHomeButtonImage = "Level_Screen_Button.png";
// Local z-orders of the exit popup opened from the back key and the Home button,
// and the global z-order it gets from the Home button.
inline constexpr int kPopupZFromBackKey = 100;
inline constexpr int kPopupZFromHomeButton = 1000;
inline constexpr float kPopupGlobalZFromHomeButton = 1000;

// What sets one activity's start-up apart from another's.
struct StartUp {
  // A scene that offers a rewarded video keeps the bridge's reward-listener
  // slot for it; the others empty it, so no notification reaches a scene
  // that has gone.
  bool keepsRewardListener = false;
  // A second key listener bound to the back-key step, besides the layer's
  // own key handling.
  bool backKeyListener = true;
};

class ActivityLayer : public SceneLayer {
 public:
  // Any key release runs the back-key step while key handling is enabled.
  void onKeyReleased(eng::Key) override { backKeyStep(); }

 protected:
  // Creates the Home button at design point p, scaled by designScale, added
  // with z-order 0 and pulsing for ever (1.1 and back to 1.0, 0.7 s each).
  eng::Sprite* addHomeButton(eng::Vec2 p = kHomeButtonPosition);
  // The start of every activity's build: reads the window's size, fits the
  // layer under the banner, empties the reward-listener slot (unless kept),
  // enables the back key and registers the touch listener (and the extra
  // back-key listener).
  void startUp(const StartUp& options = {});
  // Has the back-key step close `offer` while it is on the screen, before it
  // would open the exit popup: a popup under the offer could never be
  // answered, since the offer takes every touch.
  void closeOnBackKey(VideoOffer& offer) { offer_ = &offer; }

  // Unless a popup is open: pauses the sounds and the engine and opens the
  // exit popup at z-order 100.
  void backKeyStep();
  // The Home-button rule for a touch beginning at p: when p is inside the
  // Home button, plays the click and, unless a popup is open, pauses and
  // opens the popup at z-order 1000 with global z-order 1000. Returns
  // whether p hit the button; the caller's hit tests go on either way.
  bool homeButtonStep(eng::Vec2 p);
  // The rule of the button that ends an activity, for a touch beginning at
  // p: when `button` shows and p is inside it, sets level_count to
  // `nextLevel`, stops every sound, plays `sound`, hides the button and
  // cross-fades over 0.8 s to the loading screen.
  void nextButtonStep(eng::Sprite& button, eng::Vec2 p, int nextLevel, const char* sound);

  eng::Sprite* homeButton = nullptr;

 protected:
  // Plays a sound effect, looping or once; returns its handle.
  static unsigned playEffect(const char* file, bool loop = false);

 private:
  void openExitPopup(int z, bool fromHomeButton);

  VideoOffer* offer_ = nullptr;
};

}  // namespace game
