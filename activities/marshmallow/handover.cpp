// The marshmallow treat's hand-overs: what each making step's success sets
// off (the object's hop, the next object coming in, the hint hand's next
// loop), the roasting, and the finishing into the decorating.
#include "activities/common/sound_step.h"
#include "activities/marshmallow/scene.h"
#include "activities/marshmallow/tables.h"

namespace game {
namespace {

using eng::Vec2;
using namespace marshmallow;
using namespace treat;
namespace act = eng::act;

// The files are started in one go without waiting between them, so they sound together.
template <std::size_t N>
void playAll(const std::array<const char*, N>& files) {
  for (const char* file : files) audio().playEffect(file);
}

}  // namespace

// Like the other success handlers, this one moves the step on and lets go of the drag before it
// animates the object, so that the hop alone decides where the marshmallow goes.
void Marshmallow::onTableSpot() {
  playAll(kTableSounds);
  making = Making::TableMarshmallow;
  carrying = false;
  heldDrag.drop();
  looseMarshmallow->runAction(act::jumpTo(kHop, designPosition(kTableSpot), kTableHopHeight, 1));
  // Anything still running on the plate is ended first, as it would act on the plate together with
  // the move away.
  marshmallowPlate->stopAllActions();
  marshmallowPlate->runAction(act::easeBackIn(act::moveTo(kLeave, designPosition(kPlateGone))));
  fork->runAction(act::sequence({
      act::delay(kComeInWait),
      act::easeBackOut(act::moveTo(kComeIn, designPosition(kForkHome))),
  }));
  soundStep(*this, "ToolCome_Sound", kComeInWait, kToolComeSound);
  // The one drop zone serves step after step. Here it travels with the same wait and time as the
  // fork, so the target arrives together with the object it belongs to.
  dropZone->runAction(act::sequence({
      act::delay(kComeInWait),
      act::easeBackOut(act::moveTo(kComeIn, designPosition(kDropZoneAtFork))),
  }));
  hintLoop(kLoopA.start, kLoopA.to, kLoopA.wait, kLoopA.times);
}

void Marshmallow::onFork() {
  playEffect(kForkClick);
  // The handle is kept because the fire sound has to outlast this step; roastingSequence schedules
  // stopFireSound for the end of the roasting.
  fireSoundHandle = playEffect(kFireSound, true);
  playEffect(kForkPraise);
  making = Making::Fork;
  carrying = false;
  heldDrag.drop();
  // The loose marshmallow goes to the fork's tip and fades out there, while the first roast stage
  // fades in to take its place. The two timings belong together: change one alone and there is a
  // gap or a double picture.
  looseMarshmallow->runAction(act::sequence({
      act::moveTo(kToTip, designPosition(kOnForkTip)),
      act::fadeOut(kMarshmallowFade),
  }));
  roastStages[0]->runAction(act::sequence({act::delay(kStageFadeWait), act::fadeIn(kStageFadeIn)}));
  smallTable->runAction(act::easeBackIn(act::moveTo(kLeave, designPosition(kSmallTableGone))));
  soundStep(*this, "ToolBack_Sound", kToolBackDelay, kToolBackSound);
  soundStep(*this, "ToolCome_Sound", kComeInWait, kToolComeSound);
  // The order of this array must match kFireShown, since the same index picks the sprite and its
  // place.
  const std::array<eng::Sprite*, 3> fire{fireEmbers, flamesA, flamesB};
  for (std::size_t i = 0; i < fire.size(); ++i) {
    fire[i]->runAction(act::sequence({
        act::delay(kComeInWait),
        act::moveTo(kComeIn, designPosition(kFireShown[i])),
    }));
  }
  // The drop zone sets off without the wait that the fire sprites have.
  dropZone->runAction(act::moveTo(kComeIn, designPosition(kDropZoneOverFire)));
  hintLoop(kLoopB.start, kLoopB.to, kLoopB.wait, kLoopB.times);
}

// The step changes to the chocolate at once, but the chocolate itself is only brought in by
// roastingSequence, after kRoastDone.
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
  // This also ends what pulseWrappedBar started on the bar at the end of the roasting, so the bar
  // leaves without pulsing.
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
  // Plate and cookie get the same target, time and easing, so the cookie appears to ride in on its
  // plate.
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
  // The plate alone leaves; the cookie that came in with it is now hopping onto the stack through
  // an action of its own.
  cookiePlate2->stopAllActions();
  cookiePlate2->runAction(act::easeBackIn(act::moveTo(kLeave, designPosition(kCookiePlate2Gone))));
  soundStep(*this, "ToolBack_Sound", kToolBackDelay, kToolBackSound);
  hintPointDown();
}

// --- the roasting -----------------------------------------------------------------

void Marshmallow::roastingSequence() {
  dropZone->runAction(act::moveTo(kDropZoneMove, designPosition(kDropZoneOnCookie)));
  // Each stage gets its own sequence and all of them run side by side, so the cross-fades depend
  // only on the times in kRoastStages. That table must have a row for each sprite, in the same
  // order.
  for (std::size_t r = 0; r < roastStages.size(); ++r) {
    const RoastStage& stage = kRoastStages[r];
    std::vector<act::Interval> steps;
    // The table holds times counted from the start of the roasting, while a sequence needs gaps.
    // The variable at holds the time already used: a stage fading in at 2 for 1 second and out at
    // 5 would get delays of 2 and 2.
    double at = 0;
    // A negative fadeInAt means no fade-in here, as for a stage that is already showing; its first
    // delay then runs from zero.
    if (stage.fadeInAt >= 0) {
      steps.push_back(act::delay(stage.fadeInAt));
      steps.push_back(act::fadeIn(stage.fadeIn));
      at = stage.fadeInAt + stage.fadeIn;
    }
    // fadeOutAt must not come before the end of the fade-in, or this delay would be negative.
    steps.push_back(act::delay(stage.fadeOutAt - at));
    steps.push_back(act::fadeOut(stage.fadeOut));
    roastStages[r]->runAction(act::sequence(std::move(steps)));
  }
  flashAfter(kRoastFlashAt);

  // The change of dressing at the end happens under the flash.
  scheduleOnce("FireSound_Stop", kRoastDone, [this] { stopFireSound(); });
  // Each move waits for kRoastDone, so the fire scene goes and the cookie scene comes at the same
  // moment.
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
  // This is a second action beside the bar's move, with the same delay, so the pulse begins as the
  // bar sets off and not when it arrives.
  wrappedBar->runAction(
      act::sequence({act::delay(kRoastDone), act::call([this] { pulseWrappedBar(); })}));

  hintLoop(kLoopC.start, kLoopC.to, kLoopC.wait, kLoopC.times);
}

// --- the finishing ------------------------------------------------------------------

void Marshmallow::finishingSequence() {
  playEffect(kFinishSound);
  for (eng::Sprite* piece : {cookieTop, cookieBottom, chocolatePiece, roastedMarshmallow}) {
    // The pieces move aside only after they have faded out, so the move is not seen. The finished
    // treat fades in meanwhile in their place.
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
  // The treat's move, the plate's exit and the showing of the panel all hang on kDressAt, which
  // has to stay in step with the flash that covers the change.
  finishedTreat->runAction(
      act::sequence({act::delay(kDressAt), act::moveTo(kTreatMove, designPosition(kTreatShown))}));
  // Hiding comes before the move, so the plate vanishes instead of sliding across the screen.
  cookiePlate1->runAction(act::sequence({
      act::delay(kDressAt),
      act::hide(),
      act::moveTo(kCookiePlate1Away, designPosition(kCookiePlate1Gone)),
  }));
  // Index 1 is the second plate style, which the treat stands on until another is chosen. The
  // casts give the list a single element type.
  for (eng::Node* shown :
       {decor[Plate]->styles[1], static_cast<eng::Node*>(panelBacking),
        static_cast<eng::Node*>(napkins[0]), static_cast<eng::Node*>(napkins[1])})
    shown->runAction(act::sequence({act::delay(kDressAt), act::show()}));

  // The sound uses the same first time and gap as the category buttons below, so it keeps pace
  // with them as they slide in one by one.
  schedule(
      "ToolBack_Sound", [] { playEffect(kToolBackSound); }, kCategoryGap, kCategoryCount,
      kCategoriesAt);
  for (int c = 0; c < kCategoryCount; ++c) {
    decor[c]->button->runAction(act::sequence({
        act::delay(kCategoriesAt + c * kCategoryGap),
        act::easeBackOut(act::moveTo(kCategorySlide, designPosition(kCategoriesShown[c]))),
    }));
  }
  // The move is relative to where the button stands, so running this sequence twice would carry it
  // too far.
  nextButton->runAction(
      act::sequence({act::delay(kNextAt), act::moveBy(kNextMove, designPosition(kNextIntoView))}));
}

// The flash is over after the wait, two fades and the stay. Running actions are not stopped, so
// two flashes must not overlap.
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
  // The old loop is stopped before the hand is placed; otherwise it could move the hand off the
  // new start point.
  hintHand.stop();
  hintHand.node()->setPosition(designPosition(start));
  hintHand.run(hint::repeat(hint::glidePass(to, start, kHintGlide, kHintBack), times), wait);
}

void Marshmallow::hintFromSide(Vec2 start) {
  // Each pass ends hidden, so the jump back to the start of the next pass is not seen.
  const HintPass pass{hint::glide(kSideJump, start), hint::show(),
                      hint::glide(kHintGlide, kSideLoopTo), hint::hide()};
  hintHand.run(hint::repeat(pass, kSidePasses));
}

void Marshmallow::hintPointDown() {
  // The jump, the turn and the showing form a pass that runs once. Only the beat is repeated and
  // appended, so the hand does not turn again with every beat.
  std::vector<HintPass> passes{
      {hint::glide(kSideJump, kLoopFAt), hint::turnTo(kLoopFTurnTime, kPointDown), hint::show()}};
  const HintPass beat{hint::scaleTo(kBeat, kBeatUp), hint::scaleTo(kBeat, kBeatRest)};
  for (const HintPass& pass : hint::repeat(beat, kBeats)) passes.push_back(pass);
  hintHand.run(passes);
}

}  // namespace game
