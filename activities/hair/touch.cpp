// The hair styling play: which touch picks which leaf or tool, what dragging
// it over its target does, when a phase ends, and what releasing it does;
// the Home button, the next button and the back key.
#include <array>
#include <cmath>

#include "activities/common/glide_home.h"
#include "activities/common/hit_test.h"
#include "activities/common/squash.h"
#include "activities/hair/scene.h"
#include "activities/hair/tables.h"
#include "engine/actions/actions.h"

namespace game {
namespace {

using eng::Vec2;
using namespace hair;

// The comb's last stroke ends the play; the ones before it come from the rows.
constexpr int kLastStroke = static_cast<int>(kStrokeRows.size());

// Where the comb start zone waits for `stroke`.
Vec2 strokeStart(int stroke) {
  // Stroke 0 has no row before it, so it starts at the opening place. Stroke n starts where row n
  // - 1 sent the zone, which makes stroke 6 read the last row, index 5.
  return stroke == 0 ? HairStyling::kCombStartPlace : kStrokeRows[stroke - 1].startZone;
}

}  // namespace

// --- touch begin ----------------------------------------------------------------

bool HairStyling::onTouchBegan(Vec2 p, const eng::Touch& touch) {
  // No step here ends the touch early. A touch goes through both buttons and both pick-ups, and
  // the pick-ups refuse by themselves when their phase is not on.
  homeButtonStep(p);
  nextButtonStep(*nextButton, p, kNextLevel, kNextSound);
  pickUpLeaf(p, touch);
  pickUpTool(p, touch);
  return true;
}

void HairStyling::pickUpLeaf(Vec2 p, const eng::Touch& touch) {
  // Held, Binned and Done all refuse here, so a second finger can't take a leaf while one is held
  // or is falling into the bin.
  if (leafState != Leaf::Waiting) return;
  // leafOrder counts the leaves in the order they are taken, and the row turns it into an index
  // into leaves: order 0 gives leaf 5, order 1 gives leaf 0.
  const LeafRow& r = kLeafRows[leafOrder];
  eng::Sprite* held = leaves[r.leaf];
  if (!contains(held, p)) return;
  playEffect(kPickUp);
  hint.park(r.hintParked, kHintParkTime);
  // A pulse still to come from an earlier release would start on the held leaf.
  unschedule("LeafScale_" + std::to_string(r.leaf + 1));
  // Ends a pulse or a glide home from an earlier release, which would pull against the finger.
  held->stopAllActions();
  // The shake is relative, so that it adds nothing to a leaf the finger
  // moves meanwhile.
  const float shake = kShake * designScale.x;
  // The steps are +3, -6 and +3 design units, which sum to 0, over 0.05, 0.1 and 0.05 s.
  held->runAction(eng::act::sequence({
      eng::act::moveBy(kShakeTime, {shake, 0}),
      eng::act::moveBy(2 * kShakeTime, {-2 * shake, 0}),
      eng::act::moveBy(kShakeTime, {shake, 0}),
  }));
  leafState = Leaf::Held;
  drag.grab(touch, {{held}});
}

void HairStyling::pickUpTool(Vec2 p, const eng::Touch& touch) {
  // This gate holds for the comb below as well as for the five tools of the table.
  if (!handOver.toolArrived()) return;
  for (std::size_t i = 0; i < kToolRows.size(); ++i) {
    const ToolRow& row = kToolRows[i];
    // One index serves as row, Tool and ToolPhase, so the table and both enums must keep the same
    // order.
    const Tool tool = static_cast<Tool>(i);
    // The spray bottle is touched through frame A, which lies exactly over
    // the visible frame B.
    if (toolPhase != static_cast<ToolPhase>(i) || toolHeld) continue;
    // The first entry of toolParts is the touch target. releaseTool also relies on it as the part
    // that glides home with the sound.
    if (!contains(toolParts(tool).front(), p)) continue;
    // A loop paused by an earlier release would come back with the popup's resume.
    stopEffect(toolSounds[tool]);
    toolSounds[tool] = playEffect(row.loop, true);
    // The towel and the shampoo start silent. Their loop is resumed by rub() and lather() when
    // they touch something to work on.
    if (row.pausedAtOnce) pauseEffect(toolSounds[tool]);
    // Taken again while it glides home, the tool (and its effect going home
    // with it) stops there, under the finger.
    for (eng::Node* part : toolParts(tool)) part->stopAllActions();
    std::vector<DragFollower> followers;
    switch (tool) {
      case kTowel:
        playEffect(kPickUp);
        squash(*towel, designScale, kSquashRest);
        followers = {{towel}, {towelTipZone}};
        break;
      case kSpray:
        playEffect(kPickUp);
        // In each second of the blink, frame A shows for the first half and frame B for the
        // second. The mist waits 0.5 s before it shows, so it appears together with frame B.
        sprayMist->stopAllActions();
        sprayMist->runAction(eng::act::repeatForever(
            eng::act::sequence({eng::act::delay(kBlink), eng::act::show(), eng::act::delay(kBlink),
                                eng::act::hide()})));
        sprayFrameB->runAction(eng::act::repeatForever(
            eng::act::sequence({eng::act::hide(), eng::act::delay(kBlink), eng::act::show(),
                                eng::act::delay(kBlink)})));
        sprayFrameA->runAction(eng::act::repeatForever(
            eng::act::sequence({eng::act::show(), eng::act::delay(kBlink), eng::act::hide(),
                                eng::act::delay(kBlink)})));
        followers = {{sprayFrameA},
                     {sprayFrameB},
                     {sprayMist, kSprayMistOffset},
                     {sprayZone, kSprayZoneOffset}};
        break;
      case kShampoo:
        playEffect(kPickUp);
        squash(*shampooBottle, designScale, kSquashRest);
        followers = {{shampooBottle}, {shampooZone, kShampooZoneOffset}};
        break;
      case kShower:
        playEffect(kPickUp);
        // A glide home from the last release may still be running and would drag the water away
        // from the shower head.
        showerWater->stopAllActions();
        showerWater->setVisible(true);
        followers = {
            {showerHead}, {showerZone, kShowerZoneOffset}, {showerWater, kShowerWaterOffset}};
        break;
      case kDryer:
        dryerAir->stopAllActions();
        dryerAir->setVisible(true);
        playEffect(kPickUp);
        followers = {{hairDryer}, {dryerZone, kDryerOffset}, {dryerAir, kDryerOffset}};
        break;
    }
    hint.park(kHintAtTools, kHintToToolsTime);
    toolHeld = true;
    drag.grab(touch, std::move(followers));
    return;
  }
  // The comb has no row in the tool table, so it is tested after the loop has found no tool to
  // take.
  if (!contains(combTool, p)) return;
  if (toolPhase != ToolPhase::Comb || toolHeld) return;
  const bool firstTake = combStroke == 0;
  playEffect(kPickUp);
  // The hint stops at the first take alone; combStroke is above 0 once a stroke has been made.
  if (firstTake) hint.stop();
  combTool->stopAllActions();  // a glide home from an earlier release
  toolHeld = true;
  // The start zone is not a follower, because it must stay in place until the comb reaches it.
  // comb() moves it from then on.
  drag.grab(touch, {{combTool}});
}

// --- touch move -----------------------------------------------------------------

void HairStyling::onTouchMoved(Vec2 p, const eng::Touch& touch) {
  // Work needs the touch that owns the drag, but the full-bar checks run for a move of any touch.
  // Each check stands after its tool's work, so that it sees what this event has just counted.
  const bool owned = drag.follow(touch, p);
  if (owned) {
    if (leafState == Leaf::Held && meets(leaves[kLeafRows[leafOrder].leaf], binZone))
      binLeaf(leafOrder);
    if (holding(ToolPhase::Towel)) rub();
  }
  if (bars[kTowel].isFull()) endToolPhase(kTowel);
  if (owned && holding(ToolPhase::Spray)) spray();
  if (bars[kSpray].isFull()) endToolPhase(kSpray);
  // When a bubble has just grown, the rest of the event is skipped, so the shampoo's full bar is
  // noticed at a later move. At 5.5 points a bubble, 18 bubbles make 99 and the 19th passes 100.
  if (owned && holding(ToolPhase::Shampoo) && lather()) return;
  if (bars[kShampoo].isFull()) endToolPhase(kShampoo);
  if (owned && holding(ToolPhase::Shower)) rinse();
  if (bars[kShower].isFull()) endToolPhase(kShower);
  if (owned && holding(ToolPhase::Dryer)) dry();
  if (bars[kDryer].isFull()) endToolPhase(kDryer);
  if (owned && holding(ToolPhase::Comb)) comb(p);
}

void HairStyling::binLeaf(int order) {
  const LeafRow& row = kLeafRows[order];
  eng::Sprite* binned = leaves[row.leaf];
  // The finger must let go before the actions below run, or further moves would fight them. With
  // the state no longer Held, onTouchMoved can't bin the leaf twice.
  drag.drop();
  // A row without an offerNext step marks the last leaf. Its hint fields and nextLeaf are
  // placeholders that must not be used, hence the early return below.
  const bool last = row.offerNext == nullptr;
  leafState = last ? Leaf::Done : Leaf::Binned;
  playEffect(kBinned);
  if (row.voice) playEffect(row.voice);
  binned->runAction(eng::act::sequence({
      eng::act::moveTo(kToMouth, designPosition(kBinMouth)),
      eng::act::moveTo(kToBottom, designPosition(kBinBottom)),
      eng::act::hide(),
      eng::act::moveTo(kBinnedAwayTime, designPosition(kBinnedAway)),
  }));
  // The leaf is at the mouth after 0.1 s and at the bottom after 1.1 s. The raise comes with its
  // arrival at the mouth, and the lowering at 2 s waits until the fall is over.
  scheduleOnce("Leaf_Zorder_Increase", kZorderUp, [this] { raiseLeaves(); });
  scheduleOnce("Dustbin_Particle", kBinParticle, [this] { burstAtDustbin(); });
  scheduleOnce("Leaf_Zorder_Decrease", kZorderDown, [this] { lowerLeaves(); });
  if (last) {
    for (const char* voice : kLastLeafVoices) playEffect(voice);
    runStarBurst();
    endLeafPhase();
    return;
  }
  hint.stop();
  const std::array<HintStep, 5> loop{hint::wait(1), hint::show(), hint::glide(1, row.hintGlide),
                                     hint::hide(), hint::glide(row.hintBackTime, row.hintBack)};
  hint.loop(loop);
  // nextLeaf counts from 0, while the step names and pulseLeaf count from 1. Row 0 has nextLeaf 0
  // and schedules LeafScale_1, the name pickUpLeaf cancels when that leaf is taken.
  const int next = row.nextLeaf + 1;
  scheduleOnce("LeafScale_" + std::to_string(next), kNextLeafDelay,
               [this, next] { pulseLeaf(next); });
  // Until this step comes the state stays Binned and pickUpLeaf refuses, so the next leaf can be
  // taken about when its pulse starts.
  scheduleOnce(row.offerNext, kNextLeafDelay, [this, order] { offerLeaf(order + 1); });
}

// One move event over the dirt takes one step of opacity and gives one count. From 255 down to 9
// there are 246 steps, and the bar passes 100 after 244 of them at about 0.41 points.
void HairStyling::rub() {
  if (!meets(towelTipZone, faceDirt)) return;
  if (faceDirt->getOpacity() <= kDirtLeft) return;
  faceDirt->setOpacity(faceDirt->getOpacity() - 1);
  bars[kTowel].count();
  resumeEffect(toolSounds[kTowel]);
}

void HairStyling::spray() {
  if (!meets(sprayZone, wetHair)) return;
  // The last step goes from 250 to 251, so the opacity can't run past 255. From 0 that allows 251
  // counts, and the bar needs 244.
  if (wetHair->getOpacity() > kWetFull) return;
  wetHair->setOpacity(wetHair->getOpacity() + 1);
  bars[kSpray].count();
}

// Grows at most one bubble per move event and returns true if it did, which tells onTouchMoved to
// stop there.
bool HairStyling::lather() {
  const eng::Rect zone = shampooZone->getBoundingBox();
  for (eng::Sprite* bubble : bubbles) {
    if (!bubble->getBoundingBox().intersectsRect(zone)) continue;
    // Resumed before the scale test, so the sound also plays over bubbles that have already grown.
    resumeEffect(toolSounds[kShampoo]);
    // Scale 0 marks a bubble that has not grown yet. Once it has its design scale it is passed
    // over, so it counts once.
    if (bubble->getScaleX() != 0) continue;
    applyDesignScale(*bubble);
    bars[kShampoo].count();
    return true;
  }
  return false;
}

// Unlike lather(), this works on every bubble under the zone in one event, with a count for each.
// The bar needs 209 counts, and 24 bubbles at full scale give 24 * 9 = 216.
void HairStyling::rinse() {
  const eng::Rect zone = showerZone->getBoundingBox();
  for (eng::Sprite* bubble : bubbles) {
    if (!bubble->getBoundingBox().intersectsRect(zone)) continue;
    // Counted in whole tenths, so that nine steps from 1 end at the floor
    // of 0.1 whatever the rounding of the scale.
    const long tenths = std::lround(bubble->getScaleX() / designScale.x * kTenths);
    // This also passes over a bubble still at scale 0, which would otherwise go to -0.1.
    if (tenths <= kFloorTenths) continue;
    const float scale = static_cast<float>(tenths - 1) / kTenths;
    applyDesignScale(*bubble, scale, scale);
    bars[kShower].count();
  }
}

void HairStyling::dry() {
  if (!meets(dryerZone, wetHair)) return;
  // count() gives back the bar's percentage. At about 0.41 points a count, 75 is passed at the
  // 183rd.
  if (bars[kDryer].count() < kDryingFades) return;
  for (eng::Sprite* side : {hairLayers[1], hairLayers[2]}) {
    // This block runs again on each further counted move, so the fade under way must be stopped
    // before a new one replaces it.
    side->stopAllActions();
    side->runAction(eng::act::fadeIn(kDryingFadeTime));
  }
  wetHair->stopAllActions();
  wetHair->runAction(eng::act::fadeOut(kDryingFadeTime));
}

void HairStyling::comb(Vec2 p) {
  // The start zone rests until the comb reaches it, then goes with the finger at its offset. The
  // stroke is made when the zone, not the comb, meets the end zone.
  if (!meets(combTool, combStartZone)) return;
  combStartZone->stopAllActions();
  combStartZone->setPosition(p.x + kStartZoneOffset.x * designScale.x,
                             p.y + kStartZoneOffset.y * designScale.y);
  if (!meets(combStartZone, combEndZone)) return;
  drag.drop();
  // Strokes 0 to 5 each have a row; the seventh, stroke 6, has none and leads to the finale.
  if (combStroke == kLastStroke) {
    finale();
    return;
  }
  playEffect(kStrokeSound);
  strokeDone();
}

void HairStyling::strokeDone() {
  const StrokeRow& row = kStrokeRows[combStroke];
  // The drag has already been dropped in comb(), so the hold is cleared here to let the comb be
  // taken for the next stroke.
  toolHeld = false;
  ++combStroke;
  if (row.voice) playEffect(row.voice);
  if (row.style >= 0) styles[row.style]->runAction(eng::act::fadeIn(kStyleFade));
  // The arrow is moved while hidden and shows again after 1 s, when the zones arrive: 0.5 turn +
  // 0.5 move, or 0.1 scale + 0.4 turn + 0.5 move.
  std::vector<eng::act::Interval> arrow{eng::act::hide()};
  double turn = kArrowTurnTime;
  if (row.arrowScale > 0) {
    arrow.push_back(eng::act::scaleTo(kArrowScaleTime, row.arrowScale * designScale.x,
                                      row.arrowScale * designScale.y));
    turn = kArrowTurnAfterScale;
  }
  arrow.push_back(eng::act::rotateTo(turn, row.arrowRotation));
  arrow.push_back(eng::act::moveTo(kArrowMove, designPosition(row.arrowAt)));
  arrow.push_back(eng::act::show());
  guideArrow->stopAllActions();
  guideArrow->runAction(eng::act::sequence(std::move(arrow)));
  // comb() has just stopped this zone's actions, so unlike the arrow and the end zone it needs no
  // stop here.
  combStartZone->runAction(eng::act::moveTo(kZonesMove, designPosition(row.startZone)));
  combEndZone->stopAllActions();
  combEndZone->runAction(eng::act::moveTo(kZonesMove, designPosition(row.endZone)));
  combTool->runAction(
      eng::act::easeBackOut(eng::act::moveTo(kCombBack, designPosition(kCombHome))));
}

// --- touch end ------------------------------------------------------------------

void HairStyling::onTouchEnded(Vec2, const eng::Touch& touch) {
  // Lifting a finger that doesn't own the drag must not release what another finger holds.
  if (!drag.release(touch)) return;
  if (leafState == Leaf::Held) releaseLeaf(leafOrder);
  releaseTool();
}

void HairStyling::releaseLeaf(int order) {
  const int leaf = kLeafRows[order].leaf;
  leaves[leaf]->stopAllActions();  // a shake still under way would shift its place
  glideHome(*leaves[leaf], designPosition(kLeafPlaces[leaf]));
  // The leaf can be taken again while it still glides home; pickUpLeaf stops the glide.
  leafState = Leaf::Waiting;
  renewPulse(*this, "LeafScale_" + std::to_string(leaf + 1), [this, leaf] { pulseLeaf(leaf + 1); });
}

void HairStyling::releaseTool() {
  if (holding(ToolPhase::Comb)) {
    glideHome(*combTool, designPosition(kCombHome));
    // comb() may have carried the zone along, so it goes back to where the current stroke begins.
    // Otherwise the next try would start from the middle of the stroke.
    combStartZone->stopAllActions();
    combStartZone->runAction(
        eng::act::moveTo(kStartZoneBack, designPosition(strokeStart(combStroke))));
    toolHeld = false;
    return;
  }
  for (std::size_t i = 0; i < kToolRows.size(); ++i) {
    const ToolRow& row = kToolRows[i];
    const Tool tool = static_cast<Tool>(i);
    if (!holding(static_cast<ToolPhase>(i))) continue;
    toolHeld = false;
    // The spray's loop is paused and its id kept; the next pick-up stops it before starting a new
    // one.
    if (tool == kSpray) {
      pauseEffect(toolSounds[tool]);
    } else {
      stopEffect(toolSounds[tool]);
    }
    switch (tool) {
      case kSpray:
        // The blink can be cut at either half, so both frames are set outright: B visible, A
        // hidden. The mist's endless blink must also stop, or it would show the mist again on its
        // way home.
        sprayFrameA->stopAllActions();
        sprayFrameA->setVisible(false);
        sprayFrameB->stopAllActions();
        sprayFrameB->setVisible(true);
        sprayMist->stopAllActions();
        sprayMist->setVisible(false);
        sprayMist->runAction(eng::act::moveTo(kParticleHomeTime, designPosition(kSprayMistHome)));
        break;
      case kShower:
        showerWater->setVisible(false);
        showerWater->runAction(eng::act::moveTo(kParticleHomeTime, designPosition(kWaterHome)));
        break;
      case kDryer:
        dryerAir->setVisible(false);
        dryerAir->runAction(eng::act::moveTo(kParticleHomeTime, designPosition(kAirHome)));
        break;
      default:
        break;
    }
    const std::vector<eng::Node*> parts = toolParts(tool);
    glideHome(*parts.front(), designPosition(row.home));
    // The remaining parts glide without a sound, so that one release is not heard several times.
    for (std::size_t k = 1; k < parts.size(); ++k) {
      glideHome(*parts[k], designPosition(row.home), {.sound = nullptr});
    }
    return;
  }
}

}  // namespace game
