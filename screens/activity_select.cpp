/*
 * Builds the activity menu from sprites and decides by hand, in a single touch handler, what a
 * touch means. Touches are tested against bounding boxes: More first, then the busy flag, then
 * Home and the five hit areas. `touchBusy` is the shared lock, set when Home is touched or an
 * activity starts and released by a timer. Leaving goes through replaceScene, either to the title
 * or to the scene the route table gives for the activity's number.
 */
#include "screens/activity_select.h"

#include "bridge/quabbitone.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"
#include "screens/activity_routes.h"
#include "screens/icon_ad.h"
#include "screens/title.h"

namespace game {
namespace {

struct Panel {
  const char* image;
  eng::Vec2 design;
};
constexpr Panel kPanels[ActivitySelect::kPanelCount] = {
    {"Bg1.png", {488, 384}}, {"Bg2.png", {1512, 384}}, {"Bg3.png", {1536, 384}},
    {"Bg4.png", {512, 384}}, {"Bg5.png", {3584, 384}}, {"Bg6.png", {4608, 384}},
};

constexpr eng::Vec2 kIconAdStart{1111024 - 90, 657.616028f};
constexpr eng::Vec2 kIconAdShown{1024 - 390, 657.616028f};
constexpr eng::Vec2 kIconAdCentre{634, 667.616028f};

// Activity pictures and, at the same points, their hidden hit areas.
struct Activity {
  const char* picture;
  eng::Vec2 design;
  eng::Vec2 anchor;
  eng::Vec2 hitFactor;
};
// An anchor is the point of the image, as a fraction of its size, that is put on the design point.
// At 0.7 the third picture lies further left than a centred one would.
constexpr eng::Vec2 kCentre{0.5f, 0.5f};
constexpr Activity kActivities[ActivitySelect::kPictures] = {
    {"Kayak_Race_01.png", {163.154785f, 423.600342f}, kCentre, {6, 4}},
    {"Kayak_Race_02.png", {451.605591f, 442.800354f}, kCentre, {4, 6}},
    {"Kayak_Race_03.png", {956.394531f, 427.200317f}, {0.7f, 0.5f}, {5, 6}},
    {"Kayak_Race_04.png", {292.957672f, 141.600204f}, kCentre, {6, 5}},
    {"Kayak_Race_05.png", {726.535278f, 127.200233f}, kCentre, {8.5f, 4}},
};
constexpr float kPictureFactor = 0.5f;
constexpr float kPicturePulse = 0.45f;
constexpr double kPicturePulseSeconds = 1.0;
constexpr const char* kHitAreaImage = "Gen_efault.png";

constexpr const char* kHomeImage = "Home_Button.png";
constexpr eng::Vec2 kHomeDesign{66.733757f, 677.616028f};
constexpr const char* kMoreImage = "More_Button.png";
constexpr float kMoreOffsetX = 110;  // added after scaling
constexpr float kButtonPulse = 1.1f;
constexpr double kButtonPulseSeconds = 0.7;

// The Home button's bounce before the title opens: 0.75 s, then 1.0 s wait.
constexpr double kBounceStepSeconds = 0.25;
constexpr eng::Vec2 kBounceSquash{1.1f, 0.9f};
constexpr eng::Vec2 kBounceStretch{0.9f, 1.1f};
constexpr double kBounceWait = 1.0;
// Longer than the Home bounce and its wait, 3 * 0.25 + 1.0 = 1.75 s, so the lock still holds when
// the title is opened.
constexpr double kTouchBusySeconds = 2.0;

constexpr const char* kActivitySound = "button_touch.mp3";

}  // namespace

bool ActivitySelect::init() {
  if (!SceneLayer::init()) return false;
  restartMusicIfStopped();

  bridge::Quabbitone::removeQuabbitoneRewardListener();
  readWinSize();
  setKeypadEnabled(true);

  for (int i = 0; i < kPanelCount; ++i) panels[i] = addSprite(kPanels[i].image, kPanels[i].design);

  iconAdFrame = addSprite(kIconAdFrameImage, kIconAdStart, kIconAdFrameZ);
  iconAdFrame->runAction(iconAdFramePulse());
  showIconAdIfLoaded(*iconAdFrame, designPosition(kIconAdShown), kIconAdCentre);

  for (int i = 0; i < kPictures; ++i) {
    pictures[i] = addSprite(kActivities[i].picture, kActivities[i].design, 0, kPictureFactor);
    pictures[i]->setAnchorPoint(kActivities[i].anchor);
    pictures[i]->runAction(pulseForever(kPicturePulse, kPictureFactor, kPicturePulseSeconds));
  }
  // Touches are tested against these areas rather than the pictures, so the target keeps its size
  // while the picture pulses. Each takes its picture's point and anchor; change one and the other
  // must follow, or the touch area drifts off the image.
  for (int i = 0; i < kPictures; ++i) {
    hitAreas[i] = addSprite(kHitAreaImage, kActivities[i].design);
    applyDesignScale(*hitAreas[i], kActivities[i].hitFactor.x, kActivities[i].hitFactor.y);
    hitAreas[i]->setAnchorPoint(kActivities[i].anchor);
    // Hiding only stops the drawing; onTouchBegan still reads the bounding box.
    hitAreas[i]->setVisible(false);
  }
  homeButton = addSprite(kHomeImage, kHomeDesign);
  homeButton->runAction(pulseForever(kButtonPulse, 1.0f, kButtonPulseSeconds));
  // Starts on Home's own design point and is then moved right by a fixed distance, so moving Home
  // moves More with it.
  moreButton = addSprite(kMoreImage, kHomeDesign);
  moreButton->setPositionX(moreButton->getPositionX() + kMoreOffsetX);
  moreButton->runAction(pulseForever(kButtonPulse, 1.0f, kButtonPulseSeconds));

  registerTouchListener();
  return true;
}

// Whichever key is released, the title opens at once, without the bounce and without asking
// `touchBusy`.
void ActivitySelect::onKeyReleased(eng::Key) {
  replaceScene(createScene<Title>());
}

void ActivitySelect::unlockTouch() {
  touchBusy = false;
}

void ActivitySelect::backToTitle() {
  replaceScene(createScene<Title>());
}

bool ActivitySelect::onTouchBegan(eng::Vec2 p, const eng::Touch&) {
  // Tested before the lock, so More answers even while another choice is pending. It neither sets
  // the lock nor ends the handler, as the player stays on this screen.
  if (moreButton->getBoundingBox().containsPoint(p)) {
    bridge::Quabbitone::showMoreApps();
    audio().playEffect(kClickSound);
  }
  if (touchBusy) return true;

  if (homeButton->getBoundingBox().containsPoint(p)) {
    touchBusy = true;
    // Runs beside the bounce as a separate timer; the lock is not released by the animation's end.
    scheduleOnce("Touch_Var", kTouchBusySeconds, [this] { unlockTouch(); });
    audio().playEffect(kClickSound);
    using namespace eng::act;
    // The scene change is the last step of the sequence, so the title waits for the three scalings
    // and the delay. Removing the final call would leave the button bouncing with nothing opened.
    homeButton->runAction(sequence({
        easeBackInOut(scaleTo(kBounceStepSeconds, kBounceSquash.x, kBounceSquash.y)),
        easeBackInOut(scaleTo(kBounceStepSeconds, kBounceStretch.x, kBounceStretch.y)),
        scaleTo(kBounceStepSeconds, 1.0f, 1.0f),
        delay(kBounceWait),
        call([this] { backToTitle(); }),
    }));
  }
  for (int i = 0; i < kPictures; ++i) {
    if (hitAreas[i]->getBoundingBox().containsPoint(p)) {
      startActivity(i + 1);
      // One touch starts at most one activity. Where areas overlap the lower number wins: a point
      // in both 2 and 3 starts 2, and if 2 has no route the touch does nothing.
      break;
    }
  }
  return true;
}

void ActivitySelect::startActivity(int number) {
  const ActivityRoute route = activityRoute(number);
  // Tested before anything else happens, so an activity without a route leaves touch unlocked,
  // plays no sound and asks the host for no ad.
  if (!route.factory) return;  // this activity does not exist yet
  touchBusy = true;
  scheduleOnce("Touch_Var", kTouchBusySeconds, [this] { unlockTouch(); });
  audio().playEffect(kActivitySound);
  bridge::Quabbitone::showInterstitialAds();
  bridge::Quabbitone::showBannerAdsTop();
  bridge::Quabbitone::hideIconAd();
  // The factory runs only here, so the new scene is built after the ad calls above have been made.
  replaceScene(route.factory());
}

}  // namespace game
