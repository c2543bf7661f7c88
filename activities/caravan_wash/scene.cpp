// The caravan wash scene: what it holds, how it is built, its steps and the
// opening. Rows are added in
// table order at z-order 0, so later rows draw on top; objects of later
// phases wait off-screen and slide in when their phase comes.
#include "activities/caravan_wash/scene.h"

#include "activities/caravan_wash/tables.h"
#include "activities/common/numbered_image.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"

namespace game {
namespace {

using eng::Vec2;

// --- the caravan -----------------------------------------------------------
constexpr char kBackground[] = "Caravan_Clean_Bg.png";
constexpr Vec2 kBackgroundPos{512, 384};
constexpr char kShadowPattern[] = "Caravan_Shadow_0%d.png";
constexpr std::array<Vec2, 4> kShadows{{
    {561.92f, 183.33f},
    {921.33f, 306.13f},
    {900.36f, 336.08f},
    {471.07f, 613.62f},
}};
constexpr char kTyrePattern[] = "Tyre_Use_0%d.png";
constexpr Vec2 kTyrePos{361.25f, 202.30f};
// Counted from 1 like the image names, so this is tyreStyles[7].
constexpr int kTyreShownAtStart = 8;
constexpr char kTyreSparkle[] = "Tyre.plist";
constexpr Vec2 kTyreSparklePos{362.25f, 198.31f};
constexpr char kBodyPattern[] = "Caravan_Body_Use_0%d.png";
constexpr Vec2 kBodyPos{504.01f, 403.97f};
// The same style as wash::kWashedStyle, which the washing tools work on; change the two together.
constexpr int kBodyShownAtStart = 9;
constexpr char kBodySparkle[] = "Caravan.plist";
constexpr Vec2 kBodySparklePos{506.01f, 437.91f};
constexpr char kRoofPattern[] = "Roof_Use_0%d.png";
constexpr Vec2 kRoofPos{483.05f, 513.79f};
constexpr char kRoofSparkle[] = "Shade.plist";
constexpr Vec2 kRoofSparklePos{487.04f, 520.78f};

// --- the washing -------------------------------------------------------------
constexpr char kDrop[] = "drop.png";
// buildWashing loops over this table and writes into drops, so its size must not exceed
// kDropCount.
constexpr std::array<Vec2, 19> kDrops{{
    {274.39f, 527.76f}, {363.25f, 500.81f}, {466.08f, 553.72f}, {453.10f, 437.91f},
    {541.95f, 501.81f}, {635.80f, 528.76f}, {709.68f, 548.73f}, {743.62f, 453.89f},
    {597.86f, 418.94f}, {711.67f, 349.06f}, {781.56f, 310.12f}, {644.78f, 317.11f},
    {525.98f, 262.20f}, {515.99f, 358.04f}, {378.22f, 363.03f}, {314.33f, 409.96f},
    {233.46f, 366.03f}, {290.37f, 286.16f}, {443.11f, 302.14f},
}};
constexpr char kDirtPattern[] = "Dirt_01%d.png";
// The size must match kDirtCount, and wash::kSpotsToClear counts the same seven spots.
constexpr std::array<Vec2, 7> kDirt{{
    {473.07f, 618.61f},
    {488.04f, 426.93f},
    {466.08f, 416.95f},
    {612.84f, 438.91f},
    {503.02f, 403.97f},
    {474.06f, 415.95f},
    {454.10f, 378.01f},
}};
constexpr char kFoam[] = "foam-ld.plist";
constexpr Vec2 kFoamParked{2000, 2000};

constexpr char kWaterA[] = "Water-1.png";
constexpr char kWaterB[] = "Water-2.png";
constexpr float kWaterRotation = 28;
// Each frame is shown for this long and hidden for as long, so a full cycle takes 1 second.
constexpr double kWaterBeat = 0.5;
constexpr char kBarFrame[] = "Progress_Bar_02514.png";
constexpr char kBarFill[] = "Progress_Bar_0151.png";
constexpr Vec2 kBarFrameWaiting{-200, 384};
// The same point as wash::kBarFrameShown, where the frame comes to stand; move both together.
constexpr Vec2 kBarFillPos{59, 384};
constexpr char kHintHand[] = "Pointer_01.png";

// --- the opening ---------------------------------------------------------------
constexpr double kSlide = 1;
constexpr double kOpeningHintDelay = 1;

// --- the steps -----------------------------------------------------------------
constexpr char kGeneralParticle[] = "Gen_Par.plist";
constexpr Vec2 kGeneralParticlePos{512, 384};
// Puts the burst above the sprites that are added at z-order 0.
constexpr int kGeneralParticleZ = 5000;

}  // namespace

std::shared_ptr<eng::Scene> CaravanWash::createScene() {
  return game::createScene<CaravanWash>();
}

// The order of the build steps is both the drawing order and a chain of needs: buildPanel copies
// the style pointers made by buildCaravan, buildVideoOffer needs the background, and startOpening
// needs the soap, its bar, the first hint hand and the hand-over object. If the base init fails,
// nothing is built.
bool CaravanWash::init() {
  if (!ActivityLayer::init()) return false;
  startUp({.keepsRewardListener = true, .backKeyListener = false});
  buildCaravan();
  buildWashing();
  buildBars();
  buildPanel();
  addHomeButton();
  buildVideoOffer();

  startOpening();
  return true;
}

// Layers go from back to front: background, shadows, tyres, body, roof. Each sparkle is added
// right after its own styles, so it draws over them but under the next layer.
void CaravanWash::buildCaravan() {
  background = addSprite(kBackground, kBackgroundPos);
  for (std::size_t i = 0; i < kShadows.size(); ++i)
    addSprite(numberedImage(kShadowPattern, static_cast<int>(i) + 1), kShadows[i]);

  // Stacks all ten styles on one point and leaves only number `shown` visible. Numbers start at 1
  // while the array starts at 0, hence n - 1.
  const auto addStyles = [this](auto& styles, const char* pattern, Vec2 p, int shown) {
    for (int n = 1; n <= kStyleCount; ++n) {
      styles[n - 1] = addSprite(numberedImage(pattern, n), p);
      styles[n - 1]->setVisible(n == shown);
    }
  };
  addStyles(tyreStyles, kTyrePattern, kTyrePos, kTyreShownAtStart);
  tyreSparkle = addParticles(kTyreSparkle, kTyreSparklePos);
  tyreSparkle->setVisible(false);
  addStyles(bodyStyles, kBodyPattern, kBodyPos, kBodyShownAtStart);
  bodySparkle = addParticles(kBodySparkle, kBodySparklePos);
  bodySparkle->setVisible(false);
  // No style has number 0, so the caravan starts without a roof style.
  addStyles(roofStyles, kRoofPattern, kRoofPos, 0);
  roofSparkle = addParticles(kRoofSparkle, kRoofSparklePos);
  roofSparkle->setVisible(false);
}

// The order of adding puts the dirt over the drops, the foam over the dirt, and the tools and
// water over them all.
void CaravanWash::buildWashing() {
  for (std::size_t i = 0; i < kDrops.size(); ++i) {
    drops[i] = addSprite(kDrop, kDrops[i]);
    // The drops stay visible nodes at zero opacity, because washing changes them through
    // wash::kDropChange: the shower adds 1 per event and the first towel takes 1 away.
    drops[i]->setOpacity(0);
  }
  for (std::size_t i = 0; i < kDirt.size(); ++i)
    dirt[i] = addSprite(numberedImage(kDirtPattern, static_cast<int>(i) + 1), kDirt[i]);
  foam = addParticles(kFoam, kFoamParked);

  for (std::size_t i = 0; i < wash::kTools.size(); ++i) {
    tools[i] = addSprite(wash::kTools[i].image, wash::kTools[i].away);
    // A tool's away and home positions refer to its anchor. For the shower, {0.1, 0.95} is a point
    // near its top left corner, so changing the anchor shifts the picture on screen.
    tools[i]->setAnchorPoint(wash::kTools[i].anchor);
  }
  waterA = addSprite(kWaterA, wash::kWaterPos);
  waterB = addSprite(kWaterB, wash::kWaterPos);
  for (eng::Sprite* water : {waterA, waterB}) {
    // Opacity decides whether water is seen at all, while the beat only switches visibility
    // between the two frames. The beat can therefore run from the start without showing anything.
    water->setOpacity(0);
    water->setRotation(kWaterRotation);
  }
  startWaterBeat();
  for (std::size_t i = 0; i < wash::kTools.size(); ++i) {
    zones[i] = addSprite(wash::kTools[i].zone, wash::kZoneWaiting);
    zones[i]->setVisible(false);
  }
}

// The two water frames take turns every half second, for ever.
void CaravanWash::startWaterBeat() {
  // Both sequences have the same length and opposite steps, so one frame is visible at a time:
  // waterA from 0 to 0.5 seconds, waterB from 0.5 to 1. The last delay is needed, or the second
  // step would be undone at once by the first step of the next round.
  for (auto [water, firstShown] : {std::pair{waterA, true}, std::pair{waterB, false}}) {
    water->runAction(eng::act::repeatForever(eng::act::sequence({
        firstShown ? eng::act::show() : eng::act::hide(),
        eng::act::delay(kWaterBeat),
        firstShown ? eng::act::hide() : eng::act::show(),
        eng::act::delay(kWaterBeat),
    })));
  }
}

// Besides the bars, this sets up the hint hands, the hand-over and the drags, which the opening
// and endPhase rely on.
void CaravanWash::buildBars() {
  for (std::size_t i = 0; i < bars.size(); ++i) {
    eng::Sprite* frame = addSprite(kBarFrame, kBarFrameWaiting);
    // The bar step comes from the tool's own row: at 0.5 a gain of 100 takes 200 move events over
    // the target, at the soap's 0.2 it takes 500.
    bars[i] = CountedBar(frame, CountedBar::addFill(*this, kBarFill, kBarFillPos, designScale),
                         wash::kTools[i].barStep);
  }
  for (std::size_t i = 0; i < hintHands.size(); ++i) {
    eng::Sprite* hand = addSprite(kHintHand, wash::kHints[i].home);
    // Both hands wait hidden; startOpening runs the first, and endPhase picks one through
    // wash::kNextHint, which counts from 1.
    hand->setVisible(false);
    hand->setRotation(wash::kHints[i].rotation);
    hintHands[i] = HintHand(hand, designScale);
  }
  // Replaces the default-made member with one tied to this scene, so it must happen before
  // startOpening uses it.
  handOver = ToolHandOver(this, designScale);
  drags.fill(HeldDrag(designScale));
}

void CaravanWash::startOpening() {
  // The soap and its bar slide in together without delay for 1 second, and the hint hand starts
  // after 1 second, just as they arrive. Later tools come through endPhase with their own delays.
  handOver.toolArrives({tools[Soap]}, {wash::kTools[Soap].home, 0, kSlide});
  const wash::HintRow& hint = wash::kHints[0];
  hintHands[0].run(hint::repeat(hint::glidePass(hint.target, hint.home), wash::kHintPasses),
                   kOpeningHintDelay);
  handOver.barArrives(bars[Soap], wash::kBarFrameShown, 0, kSlide);
}

// --- the steps -----------------------------------------------------------------

void CaravanWash::addGeneralParticle() {
  // endPhase schedules this shortly after each tool is finished, and every call adds a new
  // particle system instead of restarting the last one.
  generalParticle = addParticles(kGeneralParticle, kGeneralParticlePos, kGeneralParticleZ);
}

}  // namespace game
