// The hair styling play: which touch picks which leaf or tool, what dragging
// it over its target does, when a phase ends, and what releasing it does;
// the Home button, the next button and the back key.
#include <array>
#include <cmath>

#include "activities/common/glide_home.h"
#include "activities/common/hit_test.h"
#include "activities/common/squash.h"
#include "activities/hair/scene.h"
#include "engine/actions/actions.h"

namespace game {
namespace {

using eng::Vec2;

constexpr char kPickUp[] = "pick_up_general_item.mp3";

// --- the next button --------------------------------------------------------
constexpr int kNextLevel = 3;
constexpr char kNextSound[] = "button_touch123.mp3";

// --- leaves, in the order they are taken: L6, L1, L2, L3, L5, L4 -------------
struct LeafRow {
  int leaf;         // index of Ln, n - 1
  Vec2 hintParked;  // where the hint hand waits while the leaf is held
  const char* voice;
  Vec2 hintGlide, hintBack;  // the hint loop after binning it
  double hintBackTime;
  int nextLeaf;           // index of the leaf that pulses next
  const char* offerNext;  // the step that lets the next leaf be taken
};
constexpr double kHintJump = 0.01;
constexpr std::array<LeafRow, HairStyling::kLeaves> kLeafRows{{
    {5,
     {575.90f, 483.84f},
     "amezing123.mp3",
     {884.39f, 233.25f},
     {572.90f, 478.84f},
     kHintJump,
     0,
     "Tool1_Var5_Method"},
    {0,
     {481.05f, 541.74f},
     "awesome123.mp3",
     {883.39f, 234.25f},
     {480.05f, 541.74f},
     kHintJump,
     1,
     "Tool1_Var10_Method"},
    {1,
     {360.25f, 470.86f},
     "fantastic123.mp3",
     {883.39f, 234.25f},
     {355.26f, 470.86f},
     kHintJump,
     2,
     "Tool1_Var15_Method"},
    {2,
     {352.26f, 351.05f},
     "great123.mp3",
     {883.39f, 234.25f},
     {352.26f, 351.05f},
     kHintJump,
     4,
     "Tool1_Var20_Method"},
    {4,
     {352.26f, 221.27f},
     "perfect123.mp3",
     {883.39f, 234.25f},
     {347.27f, 216.28f},
     0.1,
     3,
     "Tool1_Var25_Method"},
    {3, {20000, 20000}, nullptr, {}, {}, 0, -1, nullptr},
}};
constexpr double kHintParkTime = 0.1;
constexpr float kShake = 3;
constexpr double kShakeTime = 0.05;
constexpr char kBinned[] = "12037.mp3";
constexpr std::array<const char*, 2> kLastLeafVoices{"fix_success.mp3", "well_done123.mp3"};
constexpr Vec2 kBinMouth{890.38f, 283.17f};
constexpr double kToMouth = 0.1;
constexpr Vec2 kBinBottom{892.38f, 191.48f};
constexpr double kToBottom = 1;
constexpr Vec2 kBinnedAway{2000, 2000};
constexpr double kBinnedAwayTime = 0.1;
constexpr double kZorderUp = 0.1;
constexpr double kBinParticle = 1;
constexpr double kZorderDown = 2;
constexpr double kNextLeafDelay = 1;

// --- tools --------------------------------------------------------------------
struct ToolRow {
  const char* loop;
  bool pausedAtOnce;
  Vec2 home;
};
constexpr Vec2 kToolHome{898.37f, 197.31f};
constexpr Vec2 kDryerHome{910.37f, 197.31f};
constexpr std::array<ToolRow, HairStyling::kBars> kToolRows{{
    {"towel.mp3", true, kToolHome},
    {"cleaningSpray 2.mp3", false, kToolHome},
    {"Shampoo.mp3", true, kToolHome},
    {"Water.mp3", false, kToolHome},
    {"washing-machine-3.mp3", false, kDryerHome},
}};
constexpr Vec2 kHintAtTools{879.40f, 197.31f};
constexpr double kHintToToolsTime = 1;
// What travels with each tool, at its offset from the finger.
constexpr Vec2 kSprayMistOffset{-40, 78};
constexpr Vec2 kSprayZoneOffset{-150, 90};
constexpr Vec2 kShampooZoneOffset{-20, 100};
constexpr Vec2 kShowerZoneOffset{-95, -10};
constexpr Vec2 kShowerWaterOffset{-100, 75};
constexpr Vec2 kDryerOffset{-195, -10};
// The spray bottle's blink while held.
constexpr double kBlink = 0.5;
// The towel and the shampoo bottle hold still a second after their squash.
constexpr double kSquashRest = 1;

// Where the particles of the tools wait while their tool rests.
constexpr Vec2 kSprayMistHome{847.45f, 277.18f};
constexpr Vec2 kWaterHome{792.54f, 273.18f};
constexpr Vec2 kAirHome{792.54f, 273.18f};
constexpr double kParticleHomeTime = 1;

// --- the move sections --------------------------------------------------------
constexpr std::uint8_t kDirtLeft = 9;
constexpr std::uint8_t kWetFull = 250;
// Bubble scales are counted in tenths; a rinsed bubble keeps 0.1.
constexpr long kTenths = 10;
constexpr long kFloorTenths = 1;
constexpr float kDryingFades = 75;
constexpr double kDryingFadeTime = 4;

// --- the comb -----------------------------------------------------------------
constexpr Vec2 kStartZoneOffset{-120, -10};
constexpr char kStrokeSound[] = "towel12.mp3";
constexpr Vec2 kCombHome{963.26f, 358.04f};
constexpr double kCombBack = 1;
constexpr double kZonesMove = 1;
constexpr double kArrowMove = 0.5;
constexpr double kStartZoneBack = 0.5;
struct StrokeRow {
  const char* voice;  // none when null
  int style;          // index of the style that fades in; -1 none
  float arrowScale;   // 0: the arrow keeps its scale
  float arrowRotation;
  Vec2 arrowAt;
  Vec2 startZone, endZone;
};
constexpr std::array<StrokeRow, 6> kStrokeRows{{
    {"nice_01.mp3", 1, 0, -45, {505.01f, 362.04f}, {408.17f, 455.88f}, {588.87f, 279.17f}},
    {"great.mp3", 2, 0, 45, {517.99f, 372.02f}, {609.84f, 466.86f}, {435.13f, 289.16f}},
    {"there_you_go_01.mp3",
     3,
     0.75f,
     -45,
     {489.04f, 314.12f},
     {420.15f, 384.00f},
     {547.94f, 252.22f}},
    {"good_01.mp3", -1, 0.75f, 45, {522.98f, 311.12f}, {590.87f, 379.01f}, {460.09f, 250.22f}},
    {nullptr, 4, 0.55f, -45, {504.01f, 241.24f}, {455.09f, 290.15f}, {547.94f, 194.31f}},
    {"cool_01.mp3", -1, 0.55f, 45, {507.01f, 229.26f}, {551.94f, 274.18f}, {464.08f, 189.32f}},
}};
constexpr double kArrowScaleTime = 0.1;
constexpr double kArrowTurnTime = 0.5;
constexpr double kArrowTurnAfterScale = 0.4;
constexpr double kStyleFade = 1;

// The comb's last stroke ends the play; the ones before it come from the rows.
constexpr int kLastStroke = static_cast<int>(kStrokeRows.size());

// Where the comb start zone waits for `stroke`.
Vec2 strokeStart(int stroke) {
  return stroke == 0 ? HairStyling::kCombStartPlace : kStrokeRows[stroke - 1].startZone;
}

}  // namespace

// --- touch begin ----------------------------------------------------------------

bool HairStyling::onTouchBegan(Vec2 p, const eng::Touch& touch) {
  homeButtonStep(p);
  nextButtonStep(*nextButton, p, kNextLevel, kNextSound);
  pickUpLeaf(p, touch);
  pickUpTool(p, touch);
  return true;
}

void HairStyling::pickUpLeaf(Vec2 p, const eng::Touch& touch) {
  if (leafState != Leaf::Waiting) return;
  const LeafRow& r = kLeafRows[leafOrder];
  eng::Sprite* held = leaves[r.leaf];
  if (!contains(held, p)) return;
  playEffect(kPickUp);
  hint.park(r.hintParked, kHintParkTime);
  // A pulse still to come from an earlier release would start on the held leaf.
  unschedule("LeafScale_" + std::to_string(r.leaf + 1));
  held->stopAllActions();
  // The shake is relative, so that it adds nothing to a leaf the finger
  // moves meanwhile.
  const float shake = kShake * designScale.x;
  held->runAction(eng::act::sequence({
      eng::act::moveBy(kShakeTime, {shake, 0}),
      eng::act::moveBy(2 * kShakeTime, {-2 * shake, 0}),
      eng::act::moveBy(kShakeTime, {shake, 0}),
  }));
  leafState = Leaf::Held;
  drag.grab(touch, {{held}});
}

void HairStyling::pickUpTool(Vec2 p, const eng::Touch& touch) {
  if (!handOver.toolArrived()) return;
  for (std::size_t i = 0; i < kToolRows.size(); ++i) {
    const ToolRow& row = kToolRows[i];
    const Tool tool = static_cast<Tool>(i);
    // The spray bottle is touched through frame A, which lies exactly over
    // the visible frame B.
    if (toolPhase != static_cast<ToolPhase>(i) || toolHeld) continue;
    if (!contains(toolParts(tool).front(), p)) continue;
    // A loop paused by an earlier release would come back with the popup's resume.
    stopEffect(toolSounds[tool]);
    toolSounds[tool] = playEffect(row.loop, true);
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
  if (!contains(combTool, p)) return;
  if (toolPhase != ToolPhase::Comb || toolHeld) return;
  const bool firstTake = combStroke == 0;
  playEffect(kPickUp);
  if (firstTake) hint.stop();
  combTool->stopAllActions();  // a glide home from an earlier release
  toolHeld = true;
  drag.grab(touch, {{combTool}});
}

// --- touch move -----------------------------------------------------------------

void HairStyling::onTouchMoved(Vec2 p, const eng::Touch& touch) {
  const bool owned = drag.follow(touch, p);
  if (owned) {
    if (leafState == Leaf::Held && meets(leaves[kLeafRows[leafOrder].leaf], binZone))
      binLeaf(leafOrder);
    if (holding(ToolPhase::Towel)) rub();
  }
  if (bars[kTowel].isFull()) endToolPhase(kTowel);
  if (owned && holding(ToolPhase::Spray)) spray();
  if (bars[kSpray].isFull()) endToolPhase(kSpray);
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
  drag.drop();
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
  const int next = row.nextLeaf + 1;
  scheduleOnce("LeafScale_" + std::to_string(next), kNextLeafDelay,
               [this, next] { pulseLeaf(next); });
  scheduleOnce(row.offerNext, kNextLeafDelay, [this, order] { offerLeaf(order + 1); });
}

void HairStyling::rub() {
  if (!meets(towelTipZone, faceDirt)) return;
  if (faceDirt->getOpacity() <= kDirtLeft) return;
  faceDirt->setOpacity(faceDirt->getOpacity() - 1);
  bars[kTowel].count();
  resumeEffect(toolSounds[kTowel]);
}

void HairStyling::spray() {
  if (!meets(sprayZone, wetHair)) return;
  if (wetHair->getOpacity() > kWetFull) return;
  wetHair->setOpacity(wetHair->getOpacity() + 1);
  bars[kSpray].count();
}

bool HairStyling::lather() {
  const eng::Rect zone = shampooZone->getBoundingBox();
  for (eng::Sprite* bubble : bubbles) {
    if (!bubble->getBoundingBox().intersectsRect(zone)) continue;
    resumeEffect(toolSounds[kShampoo]);
    if (bubble->getScaleX() != 0) continue;
    applyDesignScale(*bubble);
    bars[kShampoo].count();
    return true;
  }
  return false;
}

void HairStyling::rinse() {
  const eng::Rect zone = showerZone->getBoundingBox();
  for (eng::Sprite* bubble : bubbles) {
    if (!bubble->getBoundingBox().intersectsRect(zone)) continue;
    // Counted in whole tenths, so that nine steps from 1 end at the floor
    // of 0.1 whatever the rounding of the scale.
    const long tenths = std::lround(bubble->getScaleX() / designScale.x * kTenths);
    if (tenths <= kFloorTenths) continue;
    const float scale = static_cast<float>(tenths - 1) / kTenths;
    applyDesignScale(*bubble, scale, scale);
    bars[kShower].count();
  }
}

void HairStyling::dry() {
  if (!meets(dryerZone, wetHair)) return;
  if (bars[kDryer].count() < kDryingFades) return;
  for (eng::Sprite* side : {hairLayers[1], hairLayers[2]}) {
    side->stopAllActions();
    side->runAction(eng::act::fadeIn(kDryingFadeTime));
  }
  wetHair->stopAllActions();
  wetHair->runAction(eng::act::fadeOut(kDryingFadeTime));
}

void HairStyling::comb(Vec2 p) {
  if (!meets(combTool, combStartZone)) return;
  combStartZone->stopAllActions();
  combStartZone->setPosition(p.x + kStartZoneOffset.x * designScale.x,
                             p.y + kStartZoneOffset.y * designScale.y);
  if (!meets(combStartZone, combEndZone)) return;
  drag.drop();
  if (combStroke == kLastStroke) {
    finale();
    return;
  }
  playEffect(kStrokeSound);
  strokeDone();
}

void HairStyling::strokeDone() {
  const StrokeRow& row = kStrokeRows[combStroke];
  toolHeld = false;
  ++combStroke;
  if (row.voice) playEffect(row.voice);
  if (row.style >= 0) styles[row.style]->runAction(eng::act::fadeIn(kStyleFade));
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
  combStartZone->runAction(eng::act::moveTo(kZonesMove, designPosition(row.startZone)));
  combEndZone->stopAllActions();
  combEndZone->runAction(eng::act::moveTo(kZonesMove, designPosition(row.endZone)));
  combTool->runAction(
      eng::act::easeBackOut(eng::act::moveTo(kCombBack, designPosition(kCombHome))));
}

// --- touch end ------------------------------------------------------------------

void HairStyling::onTouchEnded(Vec2, const eng::Touch& touch) {
  if (!drag.release(touch)) return;
  if (leafState == Leaf::Held) releaseLeaf(leafOrder);
  releaseTool();
}

void HairStyling::releaseLeaf(int order) {
  const int leaf = kLeafRows[order].leaf;
  leaves[leaf]->stopAllActions();  // a shake still under way would shift its place
  glideHome(*leaves[leaf], designPosition(kLeafPlaces[leaf]));
  leafState = Leaf::Waiting;
  renewPulse(*this, "LeafScale_" + std::to_string(leaf + 1), [this, leaf] { pulseLeaf(leaf + 1); });
}

void HairStyling::releaseTool() {
  if (holding(ToolPhase::Comb)) {
    glideHome(*combTool, designPosition(kCombHome));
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
    if (tool == kSpray) {
      pauseEffect(toolSounds[tool]);
    } else {
      stopEffect(toolSounds[tool]);
    }
    switch (tool) {
      case kSpray:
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
    for (std::size_t k = 1; k < parts.size(); ++k) {
      glideHome(*parts[k], designPosition(row.home), {.sound = nullptr});
    }
    return;
  }
}

}  // namespace game
