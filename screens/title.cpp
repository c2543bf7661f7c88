#include "screens/title.h"

#include "bridge/quabbitone.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"
#include "screens/activity_select.h"
#include "screens/icon_ad.h"

namespace game {
namespace {

constexpr const char* kBackgroundImage = "Main_Screen_Bg.png";
constexpr eng::Vec2 kBackground{512, 384};

constexpr const char* kTitleImage = "Title.png";
constexpr eng::Vec2 kTitleStart{445.111267f, 2000};
constexpr eng::Vec2 kTitleRest{445.111267f, 517.780273f};
constexpr double kTitleDropSeconds = 1.0;
constexpr float kTitleBob = 10;
constexpr double kTitleBobSeconds = 1.0;

constexpr const char* kPlayImage = "Play_Button.png";
constexpr eng::Vec2 kPlayStart{453.098145f, -500};
constexpr double kPlayWait = 1.0;
constexpr eng::Vec2 kPlayRest{453.098145f, 265.195709f};
constexpr double kPlayRiseSeconds = 1.0;

constexpr const char* kMoreImage = "More_Button.png";
constexpr eng::Vec2 kMoreStart{453.098145f, -500};
constexpr double kMoreWait = 2.0;
constexpr eng::Vec2 kMoreRest{453.098145f, 95};
constexpr double kMoreRiseSeconds = 1.0;

constexpr float kButtonPulse = 1.1f;
constexpr double kButtonPulseSeconds = 0.8;

constexpr eng::Vec2 kIconAdStart{1111024 - 90, 657.616028f};
constexpr eng::Vec2 kIconAdShown{1024 - 90, 657.616028f};
constexpr eng::Vec2 kIconAdCentre{934, 667.616028f};

constexpr const char* kVoiceClip = "34238068.mp3";
constexpr double kToActivitySelectFade = 1.0;

}  // namespace

bool Title::init() {
  if (!SceneLayer::init()) return false;
  using namespace eng::act;
  readWinSize();
  bridge::Quabbitone::removeQuabbitoneRewardListener();
  setKeypadEnabled(true);

  background = addSprite(kBackgroundImage, kBackground);
  title = addSprite(kTitleImage, kTitleStart);
  title->runAction(sequence({easeBackOut(moveTo(kTitleDropSeconds, designPosition(kTitleRest))),
                             call([this] { bobTitle(); })}));
  playButton = addSprite(kPlayImage, kPlayStart);
  playButton->runAction(
      sequence({delay(kPlayWait), easeBackOut(moveTo(kPlayRiseSeconds, designPosition(kPlayRest))),
                call([this] { pulsePlayButton(); })}));
  moreButton = addSprite(kMoreImage, kMoreStart);
  moreButton->runAction(
      sequence({delay(kMoreWait), moveTo(kMoreRiseSeconds, designPosition(kMoreRest)),
                call([this] { pulseMoreButton(); })}));

  audio().playEffect(kVoiceClip);

  iconAdFrame = addSprite(kIconAdFrameImage, kIconAdStart, kIconAdFrameZ);
  iconAdFrame->runAction(iconAdFramePulse());
  showIconAdIfLoaded(*iconAdFrame, designPosition(kIconAdShown), kIconAdCentre);

  registerTouchListener();
  return true;
}

void Title::onKeyReleased(eng::Key) {
  eng::Director::instance().end();
}

void Title::bobTitle() {
  using namespace eng::act;
  const eng::Vec2 at = title->getPosition();
  title->runAction(repeatForever(sequence({moveTo(kTitleBobSeconds, {at.x, at.y + kTitleBob}),
                                           moveTo(kTitleBobSeconds, {at.x, at.y - kTitleBob})})));
}

void Title::pulsePlayButton() {
  playButton->runAction(pulseForever(kButtonPulse, 1.0f, kButtonPulseSeconds));
}

void Title::pulseMoreButton() {
  moreButton->runAction(pulseForever(kButtonPulse, 1.0f, kButtonPulseSeconds));
}

bool Title::onTouchBegan(eng::Vec2 p, const eng::Touch&) {
  if (moreButton->getBoundingBox().containsPoint(p)) {
    bridge::Quabbitone::showMoreApps();
    audio().playEffect(kClickSound);
  }
  if (playButton->getBoundingBox().containsPoint(p)) {
    audio().playEffect(kClickSound);
    crossFadeTo(kToActivitySelectFade, createScene<ActivitySelect>());
  }
  return true;
}

}  // namespace game
