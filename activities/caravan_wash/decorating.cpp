// The caravan decorating: the panel along the bottom with the body, tyre and
// roof categories, ten styles each five at a time, pages rising from below;
// the video badges on styles 3 to 10 and the video offer that frees a
// category for good. The panel and the offer are the shared item panel and
// video offer, given this scene's tables.
#include "activities/caravan_wash/scene.h"
#include "activities/common/glide_home.h"
#include "activities/common/sound_step.h"
#include "engine/actions/actions.h"

namespace game {
namespace {

using eng::Vec2;

// --- the categories, in the order their buttons are tested --------------------
struct CategoryRow {
  int number;  // what `lastCategory` becomes
  const char* button;
  Vec2 buttonWaiting;
  Vec2 buttonShown;
  const char* items;
  Vec2 itemScale;
  Vec2 flyTarget;
  const char* key;
};
constexpr std::array<CategoryRow, 3> kCategories{{
    {1,
     "Body_Button_01.png",
     {-500, 526.77f},
     {82.71f, 526.77f},
     "Panel_Caravan_Button_0%d.png",
     {1, 1},
     {516.99f, 207.29f},
     "CarvanKey"},
    {2,
     "Body_Button_02.png",
     {-500, 395.98f},
     {82.71f, 395.98f},
     "Panel_Tyre_Button_0%d.png",
     {1, 1},
     {362.25f, 198.31f},
     "TyreKey"},
    {3,
     "Body_Button_03.png",
     {-500, 269.19f},
     {82.71f, 269.19f},
     "Panel_Roof_Button_0%d.png",
     {0.8f, 0.9f},
     {484.05f, 426.93f},
     "ShadeKey"},
}};

// --- the panel -------------------------------------------------------------------
constexpr char kPanel[] = "Panel.png";
constexpr Vec2 kPanelWaiting{512, -500};
constexpr Vec2 kPanelShown{512, 68.52f};
constexpr char kBackButton[] = "Back_Button.png";
constexpr char kNextButton[] = "Next_Button.png";
constexpr float kOffPanel = -500;
constexpr Vec2 kBackShown{203.51f, 67.52f};
constexpr Vec2 kNextShown{819.50f, 67.52f};
constexpr double kPageButtonsOutDelay = 0.25;
// Items k and k + 5 share column k.
constexpr std::array<float, 5> kColumns{306.34f, 410.17f, 512, 614.83f, 717.66f};
constexpr float kItemsShownY = 68.52f;
constexpr char kBadge[] = "Video_Button.png";
constexpr char kFlyParticle[] = "Move_Particle.plist";
constexpr std::array<Vec2, 5> kFlyRest{{
    {303.34f, 101.47f},
    {407.17f, 101.47f},
    {509.01f, 101.47f},
    {610.84f, 101.47f},
    {713.67f, 101.47f},
}};
constexpr float kFlyGlobalZ = 1;

// --- the panel comes in after the last washing tool ------------------------------
constexpr double kPanelDelay = 3;
constexpr double kPanelMove = 1;

// --- choosing a style --------------------------------------------------------------
constexpr double kPraiseDelay = 1;

// --- the video offer -----------------------------------------------------------------
constexpr VideoOfferLayout kOffer{{512, 240.27f}, {}, {733.03f, 516.51f}, {}};

std::array<Vec2, ItemPanel::kItems> itemSlots() {
  std::array<Vec2, ItemPanel::kItems> slots{};
  for (std::size_t k = 0; k < slots.size(); ++k)
    slots[k] = {kColumns[k % kColumns.size()], kItemsShownY};
  return slots;
}

}  // namespace

void CaravanWash::buildPanel() {
  panel.attach(*this, designScale,
               {.slide = PanelSlide::Vertical,
                .offPanel = kOffPanel,
                .nextShown = kNextShown,
                .backShown = kBackShown,
                .pageButtonsOutDelay = kPageButtonsOutDelay,
                .pressSendsOtherNextButtons = false},
               {.pageSoundStep = "Woosh_Sound",
                .pageSound = [] { playEffect(kWooshSound); },
                .styleChosen = [this](int, int) { praiseStep(*this, "rendomsound", kPraiseDelay); },
                .lockedItem = [this] { videoOffer.open(); }});

  const std::array<std::array<eng::Sprite*, kStyleCount>*, 3> styles{&bodyStyles, &tyreStyles,
                                                                     &roofStyles};
  const std::array<eng::Node*, 3> sparkles{bodySparkle, tyreSparkle, roofSparkle};
  std::array<ItemPanel::Category*, 3> categories{};
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    const CategoryRow& row = kCategories[i];
    ItemPanel::Category& category = panel.addCategory(row.number, row.key);
    categoryButtons[i] = addSprite(row.button, row.buttonWaiting);
    category.button = categoryButtons[i];
    std::copy(styles[i]->begin(), styles[i]->end(), category.styles.begin());
    category.sparkle = sparkles[i];
    category.flyTarget = row.flyTarget;
    categories[i] = &category;
  }
  decoratingPanel = addSprite(kPanel, kPanelWaiting);
  for (ItemPanel::Category* category : categories)
    category->backButton = addSprite(kBackButton, {kBackShown.x, kOffPanel});
  for (ItemPanel::Category* category : categories)
    category->nextButton = addSprite(kNextButton, {kNextShown.x, kOffPanel});
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    const CategoryRow& row = kCategories[i];
    panel.addItems(*categories[i], row.items, itemSlots(), row.itemScale.x, row.itemScale.y);
    panel.addChildBadges(*categories[i], kBadge);
  }
  std::array<eng::Node*, 5> fly{};
  for (std::size_t i = 0; i < fly.size(); ++i) {
    fly[i] = addParticles(kFlyParticle, kFlyRest[i]);
    fly[i]->setVisible(false);
    fly[i]->setGlobalZOrder(kFlyGlobalZ);
  }
  panel.setFlyParticles(fly, kFlyRest);
  panel.hideBadgesAtBuild();
}

void CaravanWash::buildVideoOffer() {
  videoOffer.build(*this, designScale, kOffer, *background, *this);
  closeOnBackKey(videoOffer);
}

void CaravanWash::panelArrives() {
  const auto arrive = [this](eng::Node* node, Vec2 shown) {
    node->runAction(eng::act::sequence({
        eng::act::delay(kPanelDelay),
        eng::act::moveTo(kPanelMove, designPosition(shown)),
    }));
  };
  arrive(decoratingPanel, kPanelShown);
  for (std::size_t i = 0; i < kCategories.size(); ++i)
    arrive(categoryButtons[i], kCategories[i].buttonShown);
}

}  // namespace game
