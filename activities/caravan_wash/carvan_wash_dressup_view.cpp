// The caravan wash scene: what it holds, how it is built, its steps and the
// opening. Rows are added in table order at z-order 0, so later rows draw on
// top; objects of later phases wait off-screen and slide in when their
// phase comes.
#include "activities/caravan_wash/carvan_wash_dressup_view.h"

#include <cstdio>
#include <string>

#include "activities/common/praise_sound.h"
#include "app/banner_fit.h"
#include "bridge/quabbitone.h"
#include "engine/actions/actions.h"
#include "engine/runtime/director.h"

namespace game {
namespace {

using eng::Vec2;

// --- the caravan -----------------------------------------------------------
constexpr char kBackground[] = "Caravan_Clean_Bg.png";
constexpr Vec2 kBackgroundPos{512, 384};
// The patterns are filled with the row index plus one, so the first row loads
// Caravan_Shadow_01.png. Reordering the rows would pair images with the wrong positions.
constexpr char kShadowPattern[] = "Caravan_Shadow_0%d.png";
constexpr std::array<Vec2, 4> kShadows{{
    {561.92f, 183.33f},
    {921.33f, 306.13f},
    {900.36f, 336.08f},
    {471.07f, 613.62f},
}};
constexpr char kTyrePattern[] = "Tyre_Use_0%d.png";
constexpr Vec2 kTyrePos{361.25f, 202.30f};
// Style numbers count from 1, so 8 shows Tyre_Use_08.png.
constexpr int kTyreShownAtStart = 8;
constexpr char kTyreSparkle[] = "Tyre.plist";
constexpr Vec2 kTyreSparklePos{362.25f, 198.31f};
constexpr char kBodyPattern[] = "Caravan_Body_Use_0%d.png";
constexpr Vec2 kBodyPos{504.01f, 403.97f};
constexpr int kBodyShownAtStart = 9;
constexpr char kBodySparkle[] = "Caravan.plist";
constexpr Vec2 kBodySparklePos{506.01f, 437.91f};
constexpr char kRoofPattern[] = "Roof_Use_0%d.png";
constexpr Vec2 kRoofPos{483.05f, 513.79f};
constexpr char kRoofSparkle[] = "Shade.plist";
constexpr Vec2 kRoofSparklePos{487.04f, 520.78f};

// --- the washing -------------------------------------------------------------
constexpr char kDrop[] = "drop.png";
constexpr std::array<Vec2, 19> kDrops{{
    {274.39f, 527.76f}, {363.25f, 500.81f}, {466.08f, 553.72f}, {453.10f, 437.91f},
    {541.95f, 501.81f}, {635.80f, 528.76f}, {709.68f, 548.73f}, {743.62f, 453.89f},
    {597.86f, 418.94f}, {711.67f, 349.06f}, {781.56f, 310.12f}, {644.78f, 317.11f},
    {525.98f, 262.20f}, {515.99f, 358.04f}, {378.22f, 363.03f}, {314.33f, 409.96f},
    {233.46f, 366.03f}, {290.37f, 286.16f}, {443.11f, 302.14f},
}};
// The digit follows a fixed 01, so the seven rows load Dirt_011.png to Dirt_017.png.
constexpr char kDirtPattern[] = "Dirt_01%d.png";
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

// The start is where the anchor point goes, not always the middle of the image. The second tool is
// anchored at {0.1, 0.95}, near a corner, so changing its anchor also shifts where it appears.
struct ToolRow {
  Vec2 start;   // off-screen, until its phase comes
  Vec2 anchor;  // the engine default is the centre
};
constexpr char kToolPattern[] = "Soap_Use_0%d.png";
constexpr std::array<ToolRow, 4> kTools{{
    {{-200, 146.39f}, {0.5f, 0.5f}},
    {{1300, 148.39f}, {0.1f, 0.95f}},
    {{-200, 141.40f}, {0.5f, 0.5f}},
    {{1300, 129.42f}, {0.5f, 0.5f}},
}};
constexpr char kWaterA[] = "Water-1.png";
constexpr char kWaterB[] = "Water-2.png";
constexpr Vec2 kWaterPos{591.87f, 143.40f};
constexpr float kWaterRotation = 28;
constexpr double kWaterBeat = 0.5;
constexpr std::array<const char*, 4> kZones{"Icon-80.png", "Icon-29.png", "Icon-50.png",
                                            "Icon-50.png"};
constexpr Vec2 kZoneWaiting{1300, 155.38f};
constexpr char kBarFrame[] = "Progress_Bar_02514.png";
constexpr char kBarFill[] = "Progress_Bar_0151.png";
constexpr Vec2 kBarFrameWaiting{-200, 384};
// The fills stand at their final place from the start and are not seen because they are empty.
// kBarFrameShown has to match this point, or a frame would slide in beside its fill.
constexpr Vec2 kBarFillPos{59, 384};
constexpr char kHintHand[] = "Pointer_01.png";
constexpr Vec2 kHintHand1Home{189.53f, 128.42f};
constexpr float kHintHand1Rotation = -35;
constexpr Vec2 kHintHand2Home{881.39f, 110.45f};
constexpr float kHintHand2Rotation = 35;

// --- the opening ---------------------------------------------------------------
constexpr Vec2 kSoapHome{161.58f, 146.39f};
constexpr double kSlide = 1;
constexpr double kToolComeSoundDelay = 0.01;
constexpr Vec2 kBarFrameShown{59, 384};

// --- the steps -----------------------------------------------------------------
constexpr char kToolComeSound[] = "tool_aayu.mp3";
constexpr char kToolBackSound[] = "Pachhu_gayu.mp3";
constexpr char kWooshSound[] = "woosh.mp3";
constexpr char kChangeSound[] = "fix_success.mp3";
constexpr char kGeneralParticle[] = "Gen_Par.plist";
constexpr Vec2 kGeneralParticlePos{512, 384};
constexpr int kGeneralParticleZ = 5000;

// The pattern must hold exactly one %d. A name longer than 63 characters would be cut short by
// snprintf, not overflow the buffer.
std::string numbered(const char* pattern, int n) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

void playEffect(const char* file) {
  eng::Director::instance().audio().playEffect(file);
}

}  // namespace

std::shared_ptr<eng::Scene> Carvan_Wash_Dressup_View::createScene() {
  // The game:: prefix is needed: inside the class the plain name finds this member and hides the
  // template.
  return game::createScene<Carvan_Wash_Dressup_View>();
}

// The listener is removed only if it is still this scene, so one registered by another scene
// survives this one's end.
Carvan_Wash_Dressup_View::~Carvan_Wash_Dressup_View() {
  // A scene that goes away never hears of a reward again.
  if (bridge::quabbitoneRewardListener == this)
    bridge::Quabbitone::removeQuabbitoneRewardListener();
}

bool Carvan_Wash_Dressup_View::init() {
  // If the base fails, nothing is built and the failure is passed on.
  if (!ActivityLayer::init()) return false;
  viewScale(this);
  readWinSize();
  enableBackKey();

  buildCaravan();
  buildWashing();
  buildBars();
  addHomeButton();

  // The opening moves the soap and its bar frame through their stored pointers, so it has to
  // follow buildWashing and buildBars.
  startOpening();
  registerTouchListener();
  return true;
}

eng::ParticleSystem* Carvan_Wash_Dressup_View::addParticles(const char* file, Vec2 p, int z) {
  auto particles = eng::ParticleSystem::create(file);
  particles->setPosition(designPosition(p));
  applyDesignScale(*particles);
  // The parent takes ownership here. The returned pointer is a plain reference to the child, and
  // the local one must not be used after the move.
  return addChild(std::move(particles), z);
}

void Carvan_Wash_Dressup_View::buildCaravan() {
  background = addSprite(kBackground, kBackgroundPos);
  for (std::size_t i = 0; i < kShadows.size(); ++i)
    addSprite(numbered(kShadowPattern, static_cast<int>(i) + 1), kShadows[i]);

  // All styles of a part are stacked on one position, and visibility picks the one seen. Style n
  // is kept at index n - 1.
  const auto addStyles = [this](auto& styles, const char* pattern, Vec2 p, int shown) {
    for (int n = 1; n <= kStyleCount; ++n) {
      styles[n - 1] = addSprite(numbered(pattern, n), p);
      styles[n - 1]->setVisible(n == shown);
    }
  };
  addStyles(tyreStyles, kTyrePattern, kTyrePos, kTyreShownAtStart);
  // Each sparkle is added right after its own part, so it draws over that part but under the parts
  // added later.
  tyreSparkle = addParticles(kTyreSparkle, kTyreSparklePos);
  tyreSparkle->setVisible(false);
  addStyles(bodyStyles, kBodyPattern, kBodyPos, kBodyShownAtStart);
  bodySparkle = addParticles(kBodySparkle, kBodySparklePos);
  bodySparkle->setVisible(false);
  // The loop numbers start at 1, so 0 matches none and the roof begins with every style hidden.
  addStyles(roofStyles, kRoofPattern, kRoofPos, 0);
  roofSparkle = addParticles(kRoofSparkle, kRoofSparklePos);
  roofSparkle->setVisible(false);
}

void Carvan_Wash_Dressup_View::buildWashing() {
  for (std::size_t i = 0; i < kDrops.size(); ++i) {
    drops[i] = addSprite(kDrop, kDrops[i]);
    // The drops are made invisible through opacity, not visibility, so showing them means raising
    // their opacity.
    drops[i]->setOpacity(0);
  }
  for (std::size_t i = 0; i < kDirt.size(); ++i)
    dirt[i] = addSprite(numbered(kDirtPattern, static_cast<int>(i) + 1), kDirt[i]);
  foam = addParticles(kFoam, kFoamParked);

  for (std::size_t i = 0; i < kTools.size(); ++i) {
    tools[i] = addSprite(numbered(kToolPattern, static_cast<int>(i) + 1), kTools[i].start);
    tools[i]->setAnchorPoint(kTools[i].anchor);
  }
  waterA = addSprite(kWaterA, kWaterPos);
  waterB = addSprite(kWaterB, kWaterPos);
  // The two water images flip in opposite halves of a one-second cycle, so one is in its shown
  // half while the other is hidden. Opacity 0 keeps both unseen while the cycle runs. Show or hide
  // the water through opacity, since a change of visibility would be undone within a beat.
  for (auto [water, firstShown] : {std::pair{waterA, true}, std::pair{waterB, false}}) {
    water->setOpacity(0);
    water->setRotation(kWaterRotation);
    water->runAction(eng::act::repeatForever(eng::act::sequence({
        firstShown ? eng::act::show() : eng::act::hide(),
        eng::act::delay(kWaterBeat),
        firstShown ? eng::act::hide() : eng::act::show(),
        eng::act::delay(kWaterBeat),
    })));
  }
  for (std::size_t i = 0; i < kZones.size(); ++i) {
    zones[i] = addSprite(kZones[i], kZoneWaiting);
    zones[i]->setVisible(false);
  }
}

void Carvan_Wash_Dressup_View::buildBars() {
  // There is one frame and fill for each bar, and the fill is added second so that it draws over
  // its frame.
  for (std::size_t i = 0; i < barFrames.size(); ++i) {
    barFrames[i] = addSprite(kBarFrame, kBarFrameWaiting);
    barFills[i] = addChild(eng::ProgressBar::create(kBarFill));
    barFills[i]->setPosition(designPosition(kBarFillPos));
    applyDesignScale(*barFills[i]);
    // The change rate lets the bar grow in height only, at full width, and the midpoint's y of 0
    // makes it grow from the bottom edge: at 50 the lower half shows.
    barFills[i]->setMidpoint({1, 0});
    barFills[i]->setBarChangeRate({0, 1});
    barFills[i]->setPercentage(0);
  }
  // Both hands use the same image, tilted 35 degrees in opposite directions for the left and right
  // sides of the screen.
  hintHand1 = addSprite(kHintHand, kHintHand1Home);
  hintHand1->setVisible(false);
  hintHand1->setRotation(kHintHand1Rotation);
  hintHand2 = addSprite(kHintHand, kHintHand2Home);
  hintHand2->setVisible(false);
  hintHand2->setRotation(kHintHand2Rotation);
}

// Only the soap and its bar come in here; the other tools and frames stay off-screen. The soap
// keeps its height of 146.39 and travels from x -200 to 161.58, going slightly past its place
// before settling because of the back-out easing.
void Carvan_Wash_Dressup_View::startOpening() {
  tools[Soap]->runAction(
      eng::act::easeBackOut(eng::act::moveTo(kSlide, designPosition(kSoapHome))));
  scheduleOnce("ToolCome_Sound", kToolComeSoundDelay, [this] { ToolCome_Sound(); });
  barFrames[Soap]->runAction(
      eng::act::easeBackOut(eng::act::moveTo(kSlide, designPosition(kBarFrameShown))));
}

void Carvan_Wash_Dressup_View::ToolCome_Sound() {
  playEffect(kToolComeSound);
}

void Carvan_Wash_Dressup_View::ToolBack_Sound() {
  playEffect(kToolBackSound);
}

void Carvan_Wash_Dressup_View::Woosh_Sound() {
  playEffect(kWooshSound);
}

void Carvan_Wash_Dressup_View::Change_Sound() {
  playEffect(kChangeSound);
}

void Carvan_Wash_Dressup_View::rendomsound() {
  playPraiseSound();
}

void Carvan_Wash_Dressup_View::General_Particle() {
  // The member keeps just the newest effect: a second call overwrites the pointer without removing
  // the earlier child. Z-order 5000 puts it above the rows added at 0.
  generalParticle = addParticles(kGeneralParticle, kGeneralParticlePos, kGeneralParticleZ);
}

void Carvan_Wash_Dressup_View::Tool1_Progressbar_End() {
  // Empties all the bars, not one, so progress on any other bar is lost as well.
  for (eng::ProgressBar* fill : barFills) fill->setPercentage(0);
}

void Carvan_Wash_Dressup_View::Touch_Method() {
  // Every entry is reset together, whichever of them was set.
  panelLock.fill(0);
}

void Carvan_Wash_Dressup_View::onUserEarnedReward() {
  // The listener is dropped on the first reward, so a later one is not delivered to this scene
  // unless it registers again.
  bridge::Quabbitone::removeQuabbitoneRewardListener();
}

}  // namespace game
