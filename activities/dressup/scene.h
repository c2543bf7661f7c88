// The dress-up: a character in the middle of the screen and four category
// buttons (hair, dress, shoes, goggles) that open their ten styles in the
// item panel at the right, five at a time; a chosen style shows on the
// character after a flight of sparkles. Styles 3 to 10 can be locked behind
// a rewarded video, and the finish button ends the activity at any time.
// What the scene holds and how it is built live in activities/dressup/scene.cpp; the
// touch rules and the reward in activities/dressup/touch.cpp; the finish, the hand-over
// to the next activity, in activities/dressup/handover.cpp. The panel's
// own steps (`out_object`, `Touch_Method`, `Change_Sound`) are on `panel`,
// the popup's handler `OnButtonClickVideoAd` on `videoOffer`.
#pragma once

#include <array>
#include <memory>

#include "activities/common/activity_frame.h"
#include "activities/common/item_panel.h"
#include "activities/common/scene_reward_listener.h"
#include "activities/common/video_offer.h"
#include "engine/core/particle_system.h"
#include "engine/core/sprite.h"

namespace game {

class DressUp : public ActivityLayer, public SceneRewardListener {
 public:
  static constexpr const char* kClassName = "Dressup";
  static constexpr int kCategories = 4;
  static constexpr int kStyles = ItemPanel::kItems;
  static std::shared_ptr<eng::Scene> createScene();
  bool init() override;

  // --- scene steps --------------------------------------------------------
  // The reward: unlocks the category of `lastCategory` for good.
  void onUserEarnedReward() override;

  ItemPanel panel;
  VideoOffer videoOffer;

  // The character, drawn in this order: body, shoes, dress, hair, goggles.
  eng::Sprite* background = nullptr;
  std::array<eng::Sprite*, 2> body{};
  std::array<eng::Sprite*, kStyles> shoes{};
  std::array<eng::Sprite*, kStyles> dresses{};
  std::array<eng::Sprite*, kStyles> hair{};
  std::array<eng::Sprite*, kStyles> goggles{};
  // Hair, dress, goggles, shoes: the order the panel tests them.
  std::array<eng::Sprite*, kCategories> categoryButtons{};
  eng::Sprite* itemPanel = nullptr;
  std::array<eng::Sprite*, kCategories> backButtons{};
  std::array<eng::Sprite*, kCategories> nextButtons{};
  eng::Sprite* finishButton = nullptr;
  std::array<eng::ParticleSystem*, kCategories> sparkles{};
  std::array<eng::ParticleSystem*, ItemPanel::kPageSize> flyParticles{};

 protected:
  bool onTouchBegan(eng::Vec2 p, const eng::Touch& touch) override;
  // The finish button hands on to the next activity.
  void finishStep(eng::Vec2 p);

 private:
  void buildCharacter();
  void buildPanel();
  void buildEffects();
  // A hidden effect drawn above the whole scene.
  eng::ParticleSystem* addEffect(const char* file, eng::Vec2 p);
};

}  // namespace game
