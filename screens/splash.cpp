#include "screens/splash.h"

#include <string>

#include "app/game_state.h"
#include "bridge/ad_sponsor.h"
#include "bridge/quabbitone.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"
#include "screens/title.h"

namespace game {
namespace {

// A design point and the offset added after it has been scaled.
struct Placement {
  eng::Vec2 design;
  eng::Vec2 offset;
};

constexpr const char* kBackgroundImage = "demobg.png";
constexpr Placement kBackground{{512, 384}, {0, 0}};
constexpr const char* kLogoImage = "logoo.png";
constexpr Placement kLogo{{512, 600}, {0, -60}};
constexpr const char* kBarFrameImage = "Progress_Bar_01.png";
constexpr Placement kBarFrameStart{{-512, 346}, {0, 0}};
constexpr const char* kBarFillImage = "Progress_Bar_02.png";
constexpr Placement kBarFill{{512, 200}, {0, 0}};
constexpr eng::Vec2 kBarFillMidpoint{0, 0.5f};
constexpr eng::Vec2 kBarFillChangeRate{1, 0};
constexpr const char* kPercentFont = "arial.ttf";
constexpr float kPercentFontSize = 40;
constexpr Placement kPercent{{512, 300}, {0, -30}};

// Timeline from the build.
constexpr eng::Vec2 kBarFrameRest{512, 200};
constexpr double kBarFrameSlideSeconds = 0.5;
constexpr double kLogoWait = 1.0;
constexpr double kLogoFlipSeconds = 0.5;
constexpr double kSlowStepSeconds = 0.6;
constexpr double kAdCheckSeconds = 1.0;
constexpr double kFastStepSeconds = 0.05;
constexpr int kFull = 100;

constexpr const char* kRateUsKey = "FirstTimeRateUs";

}  // namespace

bool Splash::init() {
  if (!SceneLayer::init()) return false;
  using namespace eng::act;
  readWinSize();
  auto place = [this](eng::Node& node, const Placement& at) {
    node.setPosition(designPosition(at.design) + at.offset);
  };

  background = addSprite(kBackgroundImage, kBackground.design);
  background->setScale(designScale.x);
  logo = addSprite(kLogoImage, kLogo.design);
  place(*logo, kLogo);
  logo->setScale(designScale.x);
  barFrame = addSprite(kBarFrameImage, kBarFrameStart.design);
  barFrame->setScale(designScale.x);

  auto fill = eng::ProgressBar::create(kBarFillImage);
  place(*fill, kBarFill);
  fill->setMidpoint(kBarFillMidpoint);
  fill->setBarChangeRate(kBarFillChangeRate);
  fill->setPercentage(0);
  barFill = addChild(std::move(fill));

  auto label = eng::Label::createWithTTF("0", kPercentFont, kPercentFontSize);
  label->setTextColor({255, 255, 255, 255});
  place(*label, kPercent);
  label->setScale(0);
  percentLabel = addChild(std::move(label));

  barFrame->runAction(easeBackInOut(moveTo(kBarFrameSlideSeconds, designPosition(kBarFrameRest))));
  logo->runAction(sequence({
      delay(kLogoWait),
      scaleTo(kLogoFlipSeconds, designScale.x, designScale.y),
      scaleTo(kLogoFlipSeconds, 0, designScale.y),
      scaleTo(kLogoFlipSeconds, designScale.x, designScale.y),
      call([this] { startProgress(); }),
  }));

  setKeypadEnabled(true);
  registerTouchListener();
  return true;
}

void Splash::onKeyReleased(eng::Key) {
  eng::Director::instance().end();
}

void Splash::startProgress() {
  schedule(
      "progress_done", [this] { progressDone(); }, kSlowStepSeconds);
  schedule(
      "AdLoad", [this] { checkAdLoaded(); }, kAdCheckSeconds);
}

void Splash::progressDone() {
  ++splashCount;
  barFill->setPercentage(static_cast<float>(splashCount));
  percentLabel->setScale(designScale.x, designScale.y);
  percentLabel->setString(std::to_string(splashCount) + " %");
  if (splashCount < kFull) return;

  unschedule("AdLoad");
  unschedule("progress_done");
  percentLabel->setVisible(false);
  bridge::AdSponsor::AppOpenMethod();
  auto& store = eng::Director::instance().store();
  if (store.getBool(kRateUsKey))
    RateUsManage = true;
  else
    store.setBool(kRateUsKey, true);
  replaceScene(createScene<Title>());
}

void Splash::checkAdLoaded() {
  if (!bridge::Quabbitone::isInterstitalADLoaded()) return;
  unschedule("AdLoad");
  unschedule("progress_done");
  schedule(
      "progress_done", [this] { progressDone(); }, kFastStepSeconds);
}

}  // namespace game
