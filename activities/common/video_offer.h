// The video offer over a locked item: a popup container (a screen-sized layer,
// so it grows, jumps and shrinks about the centre of the screen) with a backdrop that
// takes every touch landing on it, a picture, a pulsing watch button and a
// close button. Watch registers the scene as reward listener, asks the host
// for the video and grants the reward at once, whatever the host does; close
// only hides the popup. A release within a second of the last one is ignored.
// The back key closes the offer as its close button does (see backKey()).
//
// How a scene uses it: derive from SceneRewardListener
// (scene_reward_listener.h), hold a VideoOffer, call build() in its build
// step with its VideoOfferLayout, its background sprite (whose running
// action is the one-second guard) and itself as the listener; call open()
// when a locked item is touched (the item panel's Hooks::lockedItem), and
// forward onUserEarnedReward() to ItemPanel::onUserEarnedReward(), which
// unlocks `lastCategory` and leaves the listener slot.
#pragma once

#include "bridge/reward_listener.h"
#include "engine/core/button.h"
#include "engine/core/node.h"
#include "engine/core/sprite.h"

namespace game {

// Where the popup's children stand. A constant offset is added after the
// design point is scaled.
struct VideoOfferLayout {
  eng::Vec2 watch;
  eng::Vec2 watchOffset;
  eng::Vec2 close;
  eng::Vec2 closeOffset;
};

class VideoOffer {
 public:
  static constexpr int kWatchTag = 1;
  static constexpr int kCloseTag = 2;

  // Adds the popup to `layer` at z-order 1000, waiting off-screen at scale 1.
  // `guard` is the node whose running action keeps a second release out.
  void build(eng::Node& layer, eng::Vec2 designScale, const VideoOfferLayout& layout,
             eng::Node& guard, bridge::QuabbitoneRewardListener& listener);
  void open();
  // The back key, before it may open the exit popup: while the offer is open
  // it closes it as the close button would, and while it is still on its
  // way out it does nothing more; true then, as the key is taken. False
  // when the offer is not on the screen.
  bool backKey();
  // The handler of the watch and close buttons; acts on a release only.
  void onWatchButton(eng::Button* sender, eng::TouchEvent type);

  eng::Node* container = nullptr;
  eng::Button* backdrop = nullptr;
  eng::Sprite* picture = nullptr;
  eng::Button* watchButton = nullptr;
  eng::Button* closeButton = nullptr;
  // The tag of the last released popup button.
  int clickedTag = 0;

 private:
  eng::Vec2 design(eng::Vec2 p) const { return {p.x * designScale_.x, p.y * designScale_.y}; }
  eng::Button* addButton(const char* image, eng::Vec2 at, int tag);
  void shrinkTo(eng::Vec2 parked);
  void watch();

  eng::Vec2 designScale_{1, 1};
  eng::Node* guard_ = nullptr;
  bool open_ = false;  // from open() until a button or the back key closes it
  bridge::QuabbitoneRewardListener* listener_ = nullptr;
};

}  // namespace game
