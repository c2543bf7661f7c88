/*
 * Builds a popup once, parks it away from its shown place, and from then on moves it in and out by
 * actions on its container. Both buttons share one handler, which tells them apart by tag and uses
 * an action running on the guard node as a time lock. Choosing to watch shrinks the popup,
 * registers the listener, asks the bridge for the ad and then calls the listener directly.
 */
#include "activities/common/video_offer.h"

#include "app/scene_frame.h"
#include "bridge/quabbitone.h"
#include "engine/actions/actions.h"
#include "engine/core/layer.h"
#include "engine/runtime/director.h"

namespace game {
namespace {

using eng::Vec2;
namespace act = eng::act;

constexpr int kPopupZ = 1000;
constexpr Vec2 kWaiting{2000, 2000};
constexpr Vec2 kShown{0, 0};
constexpr char kBackdrop[] = "FV_BG_Trans_vumex.png";
constexpr Vec2 kBackdropPos{512, 384};
constexpr char kPicture[] = "watch_ad_popup_vumex.png";
constexpr Vec2 kPicturePos{512, 384};
constexpr char kWatch[] = "watch_ad_vumex.png";
constexpr float kWatchPulse = 0.9f;
constexpr double kWatchPulseStep = 0.5;
constexpr char kClose[] = "close_button_vumex.png";
constexpr float kCloseFactor = 0.8f;

// --- opening --------------------------------------------------------------
constexpr double kBackdropFade = 0.2;
constexpr std::uint8_t kFull = 255;
constexpr double kOpenWait = 0.2;
constexpr double kGrow = 0.5;
constexpr double kJump = 0.3;
constexpr float kJumpHeight = 100;

// --- the buttons ----------------------------------------------------------
constexpr double kGuardSeconds = 1;
constexpr char kPressSound[] = "button_press.mp3";
constexpr double kShrink = 0.3;

}  // namespace

void VideoOffer::build(eng::Node& layer, Vec2 designScale, const VideoOfferLayout& layout,
                       eng::Node& guard, bridge::QuabbitoneRewardListener& listener) {
  designScale_ = designScale;
  // Guard and listener are kept as plain pointers and not owned, so both must outlive their use
  // here.
  guard_ = &guard;
  listener_ = &listener;
  const float m = (designScale.x + designScale.y) / 2;

  container = layer.addChild(eng::Layer::create(), kPopupZ);
  container->setPosition(design(kWaiting));
  container->setScale(1);

  auto backdropButton = eng::Button::create(kBackdrop);
  backdropButton->setPosition(design(kBackdropPos));
  backdropButton->setScale(designScale.x, designScale.y);
  backdropButton->setPressedActionEnabled(false);
  backdrop = container->addChild(std::move(backdropButton));

  auto pictureSprite = eng::Sprite::create(kPicture);
  pictureSprite->setPosition(design(kPicturePos));
  pictureSprite->setScale(designScale.x, designScale.y);
  picture = container->addChild(std::move(pictureSprite));

  watchButton = addButton(kWatch, design(layout.watch) + layout.watchOffset, kWatchTag);
  // The pulse replaces the separate x and y scales with the mean: for a design scale of 1.2 by
  // 1.0, m is 1.1 and the button swings between 0.99 and 1.1.
  watchButton->runAction(act::repeatForever(act::sequence({
      act::scaleTo(kWatchPulseStep, kWatchPulse * m),
      act::scaleTo(kWatchPulseStep, m),
  })));
  closeButton = addButton(kClose, design(layout.close) + layout.closeOffset, kCloseTag);
  closeButton->setScale(kCloseFactor * designScale.x, kCloseFactor * designScale.y);
}

eng::Button* VideoOffer::addButton(const char* image, Vec2 at, int tag) {
  auto button = eng::Button::create(image);
  button->setPosition(at);
  button->setScale(designScale_.x, designScale_.y);
  button->setTag(tag);
  // The handler captures this object's address, so the offer must not be moved or destroyed while
  // its buttons can still fire.
  button->addTouchEventListener(
      [this](eng::Button* sender, eng::TouchEvent type) { onWatchButton(sender, type); });
  return container->addChild(std::move(button));
}

void VideoOffer::open() {
  open_ = true;
  // The backdrop starts clear so that it really fades in.
  backdrop->stopAllActions();
  backdrop->setOpacity(0);
  backdrop->runAction(act::fadeTo(kBackdropFade, kFull));
  const float m = (designScale_.x + designScale_.y) / 2;
  container->stopAllActions();
  // The first opening starts from the scale of 1 set in build; after a finished shrink the popup
  // grows from 0.
  container->runAction(act::sequence({
      act::delay(kOpenWait),
      act::place(design(kShown)),
      act::parallel({
          act::easeBackOut(act::scaleTo(kGrow, m)),
          act::jumpBy(kJump, {0, 0}, kJumpHeight, 1),
      }),
  }));
}

void VideoOffer::onWatchButton(eng::Button* sender, eng::TouchEvent type) {
  if (type != eng::TouchEvent::Ended) return;
  // Stored before the guard test, so even a release that is then ignored changes it.
  clickedTag = sender->getTag();
  // Any action on the guard blocks the buttons, not just the delay started below, so a node with
  // an endless action would lock them for good.
  if (guard_->getNumberOfRunningActions() > 0) return;
  guard_->runAction(act::delay(kGuardSeconds));
  audio().playEffect(kPressSound);
  if (clickedTag == kCloseTag) {
    shrinkTo(design(kWaiting));
  } else if (clickedTag == kWatchTag) {
    // Here the popup stays at its shown position and is hidden by its zero scale alone.
    shrinkTo(design(kShown));
    watch();
  }
}

bool VideoOffer::backKey() {
  // When already closed, the key is still taken while the container's shrink runs; the null test
  // covers a call before build.
  if (!open_) return container && container->getNumberOfRunningActions() > 0;
  // The guard does not hold back this key, but starting the delay keeps a button release from
  // acting during the next second.
  if (guard_->getNumberOfRunningActions() == 0) guard_->runAction(act::delay(kGuardSeconds));
  audio().playEffect(kPressSound);
  shrinkTo(design(kWaiting));
  return true;
}

void VideoOffer::shrinkTo(Vec2 parked) {
  open_ = false;
  // Stopping first keeps an opening still under way from placing or growing the popup again;
  // parking comes last so the shrink is seen.
  container->stopAllActions();
  container->runAction(act::sequence({act::scaleTo(kShrink, 0), act::place(parked)}));
}

void VideoOffer::watch() {
  // Registered before the ad is requested, so that the bridge already has the listener when the
  // request is made.
  bridge::Quabbitone::setQuabbitoneRewardListener(listener_);
  bridge::Quabbitone::showRewardAds();
  // The reward does not wait for the video or for any word from the host.
  listener_->onUserEarnedReward();
}

}  // namespace game
