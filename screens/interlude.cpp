#include "screens/interlude.h"

#include <string>

#include "app/banner_fit.h"
#include "app/game_state.h"
#include "bridge/ad_sponsor.h"
#include "bridge/quabbitone.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"
#include "screens/activity_routes.h"
#include "screens/icon_ad.h"

namespace game {
namespace {

constexpr const char* kBackgroundImage = "Camp_Fire_Bg.png";
constexpr eng::Vec2 kBackground{512, 384};

constexpr const char* kBarBackImage = "loading_bar_back11.png";
constexpr eng::Vec2 kBarBackStart{-384, 170.366409f};
constexpr float kBarBackStartOffsetY = -80;  // added after scaling
constexpr double kBarBackWait = 1.0;
constexpr eng::Vec2 kBarBackRest{512, 90.366409f};
constexpr double kBarBackSlideSeconds = 0.5;
constexpr float kBarBackElasticPeriod = 0.3f;

constexpr const char* kBarFillImage = "loading_bar_up11.png";
constexpr eng::Vec2 kBarFill{512, 90.366409f};
constexpr eng::Vec2 kBarFillMidpoint{0, 1};
constexpr eng::Vec2 kBarFillChangeRate{1, 0};

constexpr const char* kLoadingTextFrames[] = {"LOADING_text_1.png", "LOADING_text_2.png",
                                              "LOADING_text_3.png"};
constexpr eng::Vec2 kLoadingText{482, 170};
constexpr int kLoadingTextRounds = 3;
constexpr double kLoadingTextFrameSeconds = 0.2;

constexpr const char* kMoreImage = "More_Button12.png";
constexpr eng::Vec2 kMore{920, 100};

constexpr const char* kPercentFont = "fonts/Arial.ttf";
constexpr float kPercentFontSize = 50;
constexpr eng::Vec2 kPercent{678, 170};

constexpr eng::Vec2 kIconAdStart{-10000 + 90, 110};
constexpr eng::Vec2 kIconAdShown{90, 110};
// The icon ad is shown only above a banner at least this tall, centred at
// x 90 and 120 design units up, less the banner's share of that height.
constexpr int kIconAdMinBanner = 21;
constexpr float kIconAdCentreX = 90;
constexpr float kIconAdCentreY = 120;

// Timeline from the build.
constexpr double kFillStartDelay = 2.0;
constexpr double kFillStepSeconds = 0.1;
constexpr int kFillStep = 2;
constexpr double kRateUsDelay = 5.0;

}  // namespace

std::shared_ptr<eng::Scene> Interlude::scene() {
  return createScene<Interlude>();
}

bool Interlude::init() {
  if (!SceneLayer::init()) return false;
  using namespace eng::act;
  bridge::Quabbitone::hideBannerAds();
  bridge::Quabbitone::showInterstitialAds();
  bridge::Quabbitone::removeQuabbitoneRewardListener();
  readWinSize();

  background = addSprite(kBackgroundImage, kBackground);
  barBack = addSprite(kBarBackImage, kBarBackStart);
  barBack->setPositionY(barBack->getPositionY() + kBarBackStartOffsetY);
  barBack->runAction(
      sequence({delay(kBarBackWait),
                easeElasticInOut(moveTo(kBarBackSlideSeconds, designPosition(kBarBackRest)),
                                 kBarBackElasticPeriod)}));

  auto fill = eng::ProgressBar::create(kBarFillImage);
  fill->setPosition(designPosition(kBarFill));
  applyDesignScale(*fill);
  fill->setMidpoint(kBarFillMidpoint);
  fill->setBarChangeRate(kBarFillChangeRate);
  fill->setPercentage(0);
  barFill = addChild(std::move(fill));

  loadingText = addSprite(kLoadingTextFrames[0], kLoadingText);
  loadingText->setVisible(false);
  std::vector<std::string> frames;
  for (int round = 0; round < kLoadingTextRounds; ++round)
    for (const char* frame : kLoadingTextFrames) frames.emplace_back(frame);
  loadingText->runAction(repeatForever(animate(frames, kLoadingTextFrameSeconds)));

  moreButton = addSprite(kMoreImage, kMore);

  auto label = eng::Label::createWithSystemFont("0%", kPercentFont, kPercentFontSize);
  label->setTextColor({255, 255, 255, 255});
  label->setPosition(designPosition(kPercent));
  applyDesignScale(*label);
  label->setVisible(false);
  percentLabel = addChild(std::move(label));

  iconAdFrame = addSprite(kIconAdFrameImage, kIconAdStart, kIconAdFrameZ);
  iconAdFrame->runAction(iconAdFramePulse());

  scheduleOnce("progressbar_fill_start", kFillStartDelay, [this] { startProgress(); });
  scheduleOnce("rateusMethod", kRateUsDelay, [this] { rateusMethod(); });

  if (bridge::Quabbitone::isIconADLoaded() &&
      bridge::Quabbitone::getBannerHeight() >= kIconAdMinBanner) {
    // The banner height is asked again for the ad's place.
    const float share = bannerShare(bridge::Quabbitone::getBannerHeight());
    showIconAdIn(*iconAdFrame, designPosition(kIconAdShown),
                 {kIconAdCentreX, kIconAdCentreY - kIconAdCentreY * share});
  } else {
    hideIconAdWith(*iconAdFrame);
  }

  registerTouchListener();
  return true;
}

void Interlude::startProgress() {
  loadingText->setVisible(true);
  schedule(
      "progress_done", [this] { progressDone(); }, kFillStepSeconds);
}

void Interlude::progressDone() {
  if (barFill->getPercentage() >= 100) {
    percentLabel->setVisible(false);
    loadingText->setVisible(false);
    bridge::Quabbitone::hideRectangleBanner();
    bridge::Quabbitone::showBannerAdsTop();
    bridge::Quabbitone::hideIconAd();
    unschedule("progress_done");
    // A level_count with no route keeps the full bar on screen.
    if (const ActivityRoute route = interludeRoute(level_count); route.factory)
      replaceScene(route.factory());
    return;
  }
  percentLabel->setVisible(true);
  barFill->setPercentage(barFill->getPercentage() + kFillStep);
  fillCount += kFillStep;
  percentLabel->setString(std::to_string(fillCount));
}

void Interlude::rateusMethod() {
  if (RateUsManage && !ratingAsked) {
    ratingAsked = true;
    bridge::AdSponsor::RateGame();
  }
}

bool Interlude::onTouchBegan(eng::Vec2 p, const eng::Touch&) {
  if (moreButton->getBoundingBox().containsPoint(p)) {
    bridge::Quabbitone::showMoreApps();
    audio().playEffect(kClickSound);
  }
  return true;
}

}  // namespace game
