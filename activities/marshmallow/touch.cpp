// The marshmallow treat's touch rules: the Home and next buttons, then the
// making of the treat: which touch picks which object, the drags to the
// table spot and the drop zone with what each success sets off, the returns
// of a drag let go too soon, the roasting, the finishing into the treat and
// the hint hand's loops that show each next move.
#include "activities/common/hit_test.h"
#include "activities/common/sound_step.h"
#include "activities/marshmallow/scene.h"

#include "activities/common/glide_home.h"
#include "engine/runtime/director.h"

namespace game {
namespace {

using eng::Vec2;
using namespace marshmallow;
namespace act = eng::act;

constexpr char kPickUp[] = "pick_up_general_item.mp3";
constexpr double kHintAside = 1;
// The hint hand is put here, out of the way, by the pick of cookie 2 and
// by the finishing touch; the stack's pieces leave for it too.
constexpr Vec2 kAside{2000, 280.17f};

// --- the next button -----------------------------------------------------------
constexpr int kNextLevel = 5;
constexpr char kNextSound[] = "button_touch123.mp3";

// --- touch begin: where the hint hand waits for its next loop ---------------
constexpr Vec2 kHintAtTable{349.27f, 280.17f};
constexpr Vec2 kHintAtFork{462.08f, 576.68f};

// --- step 1: the marshmallow to the table spot -------------------------------
// Where the toasting fork rests once it has come in.
constexpr Vec2 kForkHome{887.38f, 254.21f};
constexpr std::array<const char*, 3> kTableSounds{kClickSound, "nice_01.mp3", "open_the_popup.mp3"};
constexpr double kHop = 1;
constexpr float kTableHopHeight = 30;
constexpr Vec2 kPlateGone{1500, 217.27f};
constexpr double kLeave = 1;
constexpr double kComeInWait = 1;
constexpr double kComeIn = 1;
constexpr Vec2 kDropZoneAtFork{509.01f, 541.74f};

// --- step 3: the marshmallow onto the fork ------------------------------------
constexpr const char* kForkClick = kClickSound;
constexpr char kFireSound[] = "p6_fire.mp3";
constexpr char kForkPraise[] = "good_01.mp3";
constexpr Vec2 kOnForkTip{495.03f, 574.69f};
constexpr double kToTip = 0.5;
constexpr double kMarshmallowFade = 1;
constexpr double kStageFadeWait = 0.5;
constexpr double kStageFadeIn = 1;
constexpr Vec2 kSmallTableGone{-500, 230.25f};
constexpr double kToolBackDelay = 0.01;
constexpr std::array<Vec2, 3> kFireShown{{
    {234.46f, 252.22f},
    {233.46f, 337.08f},
    {233.46f, 337.08f},
}};
constexpr Vec2 kDropZoneOverFire{234.46f, 349.06f};

// --- step 5: the fork over the fire --------------------------------------------
// Roast stages sit this far from the fork's anchor, at its tip.
constexpr Vec2 kTipOffset{-435, 330};

// --- step 7: the chocolate piece onto the cookie -------------------------------
constexpr std::array<const char*, 3> kChocolateSounds{kClickSound, "there_you_go_01.mp3",
                                                      "open_the_popup.mp3"};
constexpr float kStackHopHeight = 50;
constexpr Vec2 kChocolateOnCookie{532.97f, 304.13f};
constexpr Vec2 kWrappedBarGone{-500, 565.70f};

// --- step 9: the roasted marshmallow onto the chocolate -------------------------
// Where it rests once the roasting is over, and goes back to.
constexpr Vec2 kRoastedHome{880.41f, 294.15f};
constexpr std::array<const char*, 2> kMarshmallowSounds{"perfect_01.mp3", kClickSound};
constexpr Vec2 kMarshmallowOnStack{532.97f, 324.13f};
constexpr Vec2 kTopCookieWaits{239.45f, 501.81f};

// --- step 11: the top cookie --------------------------------------------------
constexpr std::array<const char*, 2> kTopCookieSounds{"well_done_02.mp3", kClickSound};
constexpr Vec2 kTopCookieOnStack{532.97f, 374.13f};
constexpr Vec2 kCookiePlate2Gone{-500, 501.81f};

// --- touch end: the returns ---------------------------------------------------
constexpr double kReturn = 1;
constexpr Vec2 kChocolateBack{224.47f, 559.71f};
constexpr float kBarPulseRest = 1;
constexpr float kBarPulseLow = 0.95f;
constexpr double kBarPulseStep = 1;

// --- the roasting, from the success of step 5 -----------------------------------
constexpr Vec2 kDropZoneOnCookie{529.97f, 311.12f};
constexpr double kDropZoneMove = 1;
struct RoastStage {
  double fadeInAt;  // negative: shown already
  double fadeIn;
  double fadeOutAt;
  double fadeOut;
};
constexpr std::array<RoastStage, 4> kRoastStages{{
    {-1, 0, 1.0, 0.1},
    {1.0, 0.1, 3.1, 0.1},
    {3.1, 0.1, 5.2, 0.1},
    {5.2, 0.1, 8.3, 0.2},
}};
constexpr double kRoastFlashAt = 7.3;
constexpr double kFlashFade = 1;
constexpr double kFlashStay = 1;
constexpr double kRoastDone = 8.3;
constexpr Vec2 kFarAway{321354, 654513};
constexpr double kFarAwayMove = 0.1;
constexpr Vec2 kBigTableShown{495.03f, 184.33f};
constexpr Vec2 kCookiePlate1Shown{534.96f, 255.21f};
constexpr Vec2 kCookieBottomShown{528.97f, 294.15f};
constexpr double kDressingMove = 0.2;
constexpr Vec2 kChocolateShown{214.49f, 565.70f};
constexpr double kChocolateMove = 0.1;

// --- the finishing, from the touch on the stack --------------------------------
constexpr char kFinishSound[] = "tada_01.mp3";
constexpr double kStackFade = 1;
constexpr double kStackAway = 1;
constexpr double kTreatFade = 1;
constexpr double kFinishFlashAt = 2;
constexpr double kDressAt = 3;
constexpr Vec2 kTreatShown{424.15f, 273.18f};
constexpr double kTreatMove = 0.1;
constexpr Vec2 kCookiePlate1Gone{2000, 2000};
constexpr double kCookiePlate1Away = 1;
constexpr double kCategoriesAt = 5;
constexpr double kCategoryGap = 0.2;
constexpr double kCategorySlide = 0.5;
// Ice cream, sparkle, chocolate, plate, top to bottom.
constexpr std::array<Vec2, 4> kCategoriesShown{{
    {84.70f, 548.73f},
    {84.70f, 425.93f},
    {84.70f, 304.13f},
    {84.70f, 183.33f},
}};
constexpr double kNextAt = 5.6;
constexpr Vec2 kNextIntoView{-1000, 0};
constexpr double kNextMove = 0.01;

// --- the hint hand's loops -----------------------------------------------------
struct HintLoop {
  Vec2 start;
  Vec2 to;
  double wait;
  unsigned times;
};
constexpr HintLoop kLoopA{{349.27f, 280.17f}, {524.98f, 503.80f}, 2, 7};
constexpr HintLoop kLoopB{{462.08f, 576.68f}, {234.46f, 330.09f}, 2, 7};
constexpr HintLoop kLoopC{{225.35f, 555.60f}, {539.04f, 264.00f}, 8.5, 8};
constexpr double kHintGlide = 1;
constexpr double kHintBack = 0.5;
// Loops D and E jump to their start before each pass.
constexpr Vec2 kLoopDStart{843.46f, 299.14f};
constexpr Vec2 kLoopEStart{239.45f, 501.81f};
constexpr Vec2 kSideLoopTo{510.01f, 282.17f};
constexpr double kSideJump = 0.1;
constexpr unsigned kSidePasses = 3;
// Loop F points down at the stack and beats there.
constexpr Vec2 kLoopFAt{526.98f, 523.77f};
constexpr double kLoopFTurnTime = 0.1;
constexpr float kPointDown = 180;
constexpr float kBeatUp = 1.1f;
constexpr float kBeatRest = 1;
constexpr double kBeat = 1;
constexpr unsigned kBeats = 5;

template <std::size_t N>
void playAll(const std::array<const char*, N>& files) {
  for (const char* file : files) audio().playEffect(file);
}

}  // namespace

// --- touch begin --------------------------------------------------------------

// The Home button and the next button first, then the making, then the
// decorating panel.
bool Marshmallow::onTouchBegan(Vec2 p, const eng::Touch& touch) {
  homeButtonStep(p);
  nextButtonStep(*nextButton, p, kNextLevel, kNextSound);
  if (makingStep(p, touch)) return true;
  panel.touchBegan(p);
  return true;
}

bool Marshmallow::makingStep(Vec2 p, const eng::Touch& touch) {
  struct Pick {
    Making step;
    eng::Sprite* Marshmallow::*object;
    bool shows;
    bool hintAside;  // false: the hint hand hides where it is
    Vec2 hintTo;
  };
  // In the order the touch tests them; the finishing touch comes first.
  static constexpr Pick kPicks[] = {
      {Making::CookieTop, &Marshmallow::cookieTop, true, true, kAside},
      {Making::RoastedMarshmallow, &Marshmallow::roastedMarshmallow, false, true, kHintAtTable},
      {Making::PlateMarshmallow, &Marshmallow::looseMarshmallow, true, true, kHintAtTable},
      {Making::TableMarshmallow, &Marshmallow::looseMarshmallow, false, true, kHintAtFork},
      {Making::Fork, &Marshmallow::fork, false, true, kHintAtFork},
      {Making::Chocolate, &Marshmallow::chocolatePiece, true, false, {}},
  };
  if (making == Making::Finish && contains(cookieTop, p)) {
    finishingSequence();
    return true;
  }
  for (const Pick& pick : kPicks) {
    eng::Sprite* object = this->*pick.object;
    if (carrying || making != pick.step || !contains(object, p)) continue;
    playEffect(kPickUp);
    if (pick.hintAside) {
      hintHand.park(pick.hintTo, kHintAside);
    } else {
      hintHand.stop();
    }
    if (pick.shows) object->setVisible(true);
    grab(object, touch);
    carrying = true;
    return true;
  }
  return false;
}

void Marshmallow::grab(eng::Sprite* object, const eng::Touch& touch) {
  // Whatever still carries the object (its slide in, its hop, its way back)
  // would pull it away from the finger.
  object->stopAllActions();
  std::vector<DragFollower> followers{{object}};
  if (object == fork) {
    roastStages[0]->stopAction(roastStageReturn.get());
    for (eng::Sprite* stage : roastStages) followers.push_back({stage, kTipOffset});
  }
  heldDrag.grab(touch, std::move(followers));
}

// --- touch move ---------------------------------------------------------------

void Marshmallow::onTouchMoved(Vec2 p, const eng::Touch& touch) {
  drag(p, touch);
}

void Marshmallow::drag(Vec2 p, const eng::Touch& touch) {
  if (!carrying || !heldDrag.follow(touch, p)) return;
  switch (making) {
    case Making::PlateMarshmallow:
      if (meets(looseMarshmallow, tableSpot)) onTableSpot();
      break;
    case Making::TableMarshmallow:
      if (meets(looseMarshmallow, dropZone)) onFork();
      break;
    case Making::Fork:
      if (meets(roastStages[0], dropZone)) overFire();
      break;
    case Making::Chocolate:
      if (meets(chocolatePiece, dropZone)) onCookieChocolate();
      break;
    case Making::RoastedMarshmallow:
      if (meets(roastedMarshmallow, dropZone)) onCookieMarshmallow();
      break;
    case Making::CookieTop:
      if (meets(cookieTop, dropZone)) onCookieTop();
      break;
    default:
      break;
  }
}

void Marshmallow::onTableSpot() {
  playAll(kTableSounds);
  making = Making::TableMarshmallow;
  carrying = false;
  heldDrag.drop();
  looseMarshmallow->runAction(act::jumpTo(kHop, designPosition(kTableSpot), kTableHopHeight, 1));
  marshmallowPlate->stopAllActions();
  marshmallowPlate->runAction(act::easeBackIn(act::moveTo(kLeave, designPosition(kPlateGone))));
  fork->runAction(act::sequence({
      act::delay(kComeInWait),
      act::easeBackOut(act::moveTo(kComeIn, designPosition(kForkHome))),
  }));
  soundStep(*this, "ToolCome_Sound", kComeInWait, kToolComeSound);
  dropZone->runAction(act::sequence({
      act::delay(kComeInWait),
      act::easeBackOut(act::moveTo(kComeIn, designPosition(kDropZoneAtFork))),
  }));
  hintLoop(kLoopA.start, kLoopA.to, kLoopA.wait, kLoopA.times);
}

void Marshmallow::onFork() {
  playEffect(kForkClick);
  fireSoundHandle = playEffect(kFireSound, true);
  playEffect(kForkPraise);
  making = Making::Fork;
  carrying = false;
  heldDrag.drop();
  looseMarshmallow->runAction(act::sequence({
      act::moveTo(kToTip, designPosition(kOnForkTip)),
      act::fadeOut(kMarshmallowFade),
  }));
  roastStages[0]->runAction(act::sequence({act::delay(kStageFadeWait), act::fadeIn(kStageFadeIn)}));
  smallTable->runAction(act::easeBackIn(act::moveTo(kLeave, designPosition(kSmallTableGone))));
  soundStep(*this, "ToolBack_Sound", kToolBackDelay, kToolBackSound);
  soundStep(*this, "ToolCome_Sound", kComeInWait, kToolComeSound);
  const std::array<eng::Sprite*, 3> fire{fireEmbers, flamesA, flamesB};
  for (std::size_t i = 0; i < fire.size(); ++i) {
    fire[i]->runAction(act::sequence({
        act::delay(kComeInWait),
        act::moveTo(kComeIn, designPosition(kFireShown[i])),
    }));
  }
  dropZone->runAction(act::moveTo(kComeIn, designPosition(kDropZoneOverFire)));
  hintLoop(kLoopB.start, kLoopB.to, kLoopB.wait, kLoopB.times);
}

void Marshmallow::overFire() {
  making = Making::Chocolate;
  carrying = false;
  heldDrag.drop();
  roastingSequence();
}

void Marshmallow::onCookieChocolate() {
  playAll(kChocolateSounds);
  making = Making::RoastedMarshmallow;
  carrying = false;
  heldDrag.drop();
  chocolatePiece->runAction(
      act::jumpTo(kHop, designPosition(kChocolateOnCookie), kStackHopHeight, 1));
  wrappedBar->stopAllActions();
  wrappedBar->runAction(act::easeBackIn(act::moveTo(kLeave, designPosition(kWrappedBarGone))));
  soundStep(*this, "ToolBack_Sound", kToolBackDelay, kToolBackSound);
  hintFromSide(kLoopDStart);
}

void Marshmallow::onCookieMarshmallow() {
  playAll(kMarshmallowSounds);
  making = Making::CookieTop;
  carrying = false;
  heldDrag.drop();
  roastedMarshmallow->runAction(
      act::jumpTo(kHop, designPosition(kMarshmallowOnStack), kStackHopHeight, 1));
  for (eng::Sprite* object : {cookiePlate2, cookieTop})
    object->runAction(act::easeBackOut(act::moveTo(kComeIn, designPosition(kTopCookieWaits))));
  soundStep(*this, "ToolCome_Sound", kToolBackDelay, kToolComeSound);
  hintFromSide(kLoopEStart);
}

void Marshmallow::onCookieTop() {
  playAll(kTopCookieSounds);
  making = Making::Finish;
  carrying = false;
  heldDrag.drop();
  cookieTop->runAction(act::jumpTo(kHop, designPosition(kTopCookieOnStack), kStackHopHeight, 1));
  cookiePlate2->stopAllActions();
  cookiePlate2->runAction(act::easeBackIn(act::moveTo(kLeave, designPosition(kCookiePlate2Gone))));
  soundStep(*this, "ToolBack_Sound", kToolBackDelay, kToolBackSound);
  hintPointDown();
}

// --- touch end ------------------------------------------------------------------

void Marshmallow::onTouchEnded(Vec2, const eng::Touch& touch) {
  releaseDrag(touch);
}

void Marshmallow::releaseDrag(const eng::Touch& touch) {
  if (!carrying || !heldDrag.release(touch)) return;
  carrying = false;
  constexpr HomeGlide kStraight{kWooshSound, kReturn, false};
  constexpr HomeGlide kBackOut{kWooshSound, kReturn, true};
  const auto hide = [](eng::Node* object) { return [object] { object->setVisible(false); }; };
  switch (making) {
    case Making::PlateMarshmallow:
      glideHome(*looseMarshmallow, designPosition(kOnPlate), kStraight, hide(looseMarshmallow));
      break;
    case Making::TableMarshmallow:
      glideHome(*looseMarshmallow, designPosition(kTableSpot), kStraight);
      break;
    case Making::Fork:
      glideHome(*fork, designPosition(kForkHome), kStraight);
      roastStageReturn = act::moveTo(kReturn, designPosition(kRoastStageHome));
      roastStages[0]->runAction(roastStageReturn);
      break;
    case Making::Chocolate:
      // One pulse at a time: a second would fight the first over the scale.
      wrappedBar->stopAllActions();
      pulseWrappedBar();
      glideHome(*chocolatePiece, designPosition(kChocolateBack), kStraight, hide(chocolatePiece));
      break;
    case Making::RoastedMarshmallow:
      glideHome(*roastedMarshmallow, designPosition(kRoastedHome), kBackOut);
      break;
    case Making::CookieTop:
      glideHome(*cookieTop, designPosition(kTopCookieWaits), kBackOut, hide(cookieTop));
      break;
    default:
      break;
  }
}

void Marshmallow::pulseWrappedBar() {
  wrappedBar->runAction(pulseForever(kBarPulseRest, kBarPulseLow, kBarPulseStep));
}

// --- the roasting -----------------------------------------------------------------

void Marshmallow::roastingSequence() {
  dropZone->runAction(act::moveTo(kDropZoneMove, designPosition(kDropZoneOnCookie)));
  for (std::size_t r = 0; r < roastStages.size(); ++r) {
    const RoastStage& stage = kRoastStages[r];
    std::vector<act::Interval> steps;
    double at = 0;
    if (stage.fadeInAt >= 0) {
      steps.push_back(act::delay(stage.fadeInAt));
      steps.push_back(act::fadeIn(stage.fadeIn));
      at = stage.fadeInAt + stage.fadeIn;
    }
    steps.push_back(act::delay(stage.fadeOutAt - at));
    steps.push_back(act::fadeOut(stage.fadeOut));
    roastStages[r]->runAction(act::sequence(std::move(steps)));
  }
  flashAfter(kRoastFlashAt);

  // The change of dressing at the end happens under the flash.
  scheduleOnce("FireSound_Stop", kRoastDone, [this] { stopFireSound(); });
  const auto after = [this](eng::Sprite* object, double seconds, Vec2 to) {
    object->runAction(
        act::sequence({act::delay(kRoastDone), act::moveTo(seconds, designPosition(to))}));
  };
  for (eng::Sprite* object : {fireEmbers, flamesA, flamesB, fork})
    after(object, kFarAwayMove, kFarAway);
  after(bigTable, kDressingMove, kBigTableShown);
  after(cookiePlate1, kDressingMove, kCookiePlate1Shown);
  after(cookieBottom, kDressingMove, kCookieBottomShown);
  after(roastedMarshmallow, kDressingMove, kRoastedHome);
  after(wrappedBar, kChocolateMove, kChocolateShown);
  after(chocolatePiece, kChocolateMove, kChocolateShown);
  wrappedBar->runAction(
      act::sequence({act::delay(kRoastDone), act::call([this] { pulseWrappedBar(); })}));

  hintLoop(kLoopC.start, kLoopC.to, kLoopC.wait, kLoopC.times);
}

// --- the finishing ------------------------------------------------------------------

void Marshmallow::finishingSequence() {
  playEffect(kFinishSound);
  for (eng::Sprite* piece : {cookieTop, cookieBottom, chocolatePiece, roastedMarshmallow}) {
    piece->runAction(act::sequence({
        act::fadeOut(kStackFade),
        act::moveTo(kStackAway, designPosition(kAside)),
    }));
  }
  finishedTreat->runAction(act::fadeIn(kTreatFade));
  playEffect(kPickUp);
  making = Making::Decorating;
  hintHand.park(kAside, kHintAside);

  flashAfter(kFinishFlashAt);
  finishedTreat->runAction(
      act::sequence({act::delay(kDressAt), act::moveTo(kTreatMove, designPosition(kTreatShown))}));
  cookiePlate1->runAction(act::sequence({
      act::delay(kDressAt),
      act::hide(),
      act::moveTo(kCookiePlate1Away, designPosition(kCookiePlate1Gone)),
  }));
  for (eng::Node* shown :
       {decor[Plate]->styles[1], static_cast<eng::Node*>(panelBacking),
        static_cast<eng::Node*>(napkins[0]), static_cast<eng::Node*>(napkins[1])})
    shown->runAction(act::sequence({act::delay(kDressAt), act::show()}));

  schedule(
      "ToolBack_Sound", [] { playEffect(kToolBackSound); }, kCategoryGap, kCategoryCount,
      kCategoriesAt);
  for (int c = 0; c < kCategoryCount; ++c) {
    decor[c]->button->runAction(act::sequence({
        act::delay(kCategoriesAt + c * kCategoryGap),
        act::easeBackOut(act::moveTo(kCategorySlide, designPosition(kCategoriesShown[c]))),
    }));
  }
  nextButton->runAction(
      act::sequence({act::delay(kNextAt), act::moveBy(kNextMove, designPosition(kNextIntoView))}));
}

void Marshmallow::flashAfter(double wait) {
  flash->runAction(act::sequence({
      act::delay(wait),
      act::fadeIn(kFlashFade),
      act::delay(kFlashStay),
      act::fadeOut(kFlashFade),
  }));
}

// --- the hint hand -------------------------------------------------------------------

void Marshmallow::hintLoop(Vec2 start, Vec2 to, double wait, unsigned times) {
  hintHand.stop();
  hintHand.node()->setPosition(designPosition(start));
  hintHand.run(hint::repeat(hint::glidePass(to, start, kHintGlide, kHintBack), times), wait);
}

void Marshmallow::hintFromSide(Vec2 start) {
  const HintPass pass{hint::glide(kSideJump, start), hint::show(),
                      hint::glide(kHintGlide, kSideLoopTo), hint::hide()};
  hintHand.run(hint::repeat(pass, kSidePasses));
}

void Marshmallow::hintPointDown() {
  std::vector<HintPass> passes{
      {hint::glide(kSideJump, kLoopFAt), hint::turnTo(kLoopFTurnTime, kPointDown), hint::show()}};
  const HintPass beat{hint::scaleTo(kBeat, kBeatUp), hint::scaleTo(kBeat, kBeatRest)};
  for (const HintPass& pass : hint::repeat(beat, kBeats)) passes.push_back(pass);
  hintHand.run(passes);
}

}  // namespace game
