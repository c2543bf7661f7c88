// The caravan decorating: the panel along the bottom with the body, tyre and
// roof categories, ten styles each five at a time, pages rising from below;
// the video badges on styles 3 to 10 and the video offer that frees a
// category for good. The panel and the offer are the shared item panel and
// video offer, given this scene's tables.
#include "activities/caravan_wash/scene.h"
#include "activities/caravan_wash/tables.h"
#include "activities/common/glide_home.h"
#include "activities/common/sound_step.h"
#include "engine/actions/actions.h"

namespace game {
namespace {

using namespace wash;

using eng::Vec2;

// Fills the places column by column and wraps round: k = 7 gives 7 % 5 = 2, x 512, the same place
// as k = 2. Two pages therefore share the same places, and only one can stand there at a time.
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

  // Index i pairs these arrays with the rows of kCategories, so body, tyre, roof must stay in the
  // same order as that table. The style sprites and sparkles must already exist, because the loop
  // copies their pointers; buildCaravan makes them.
  const std::array<std::array<eng::Sprite*, kStyleCount>*, 3> styles{&bodyStyles, &tyreStyles,
                                                                     &roofStyles};
  const std::array<eng::Node*, 3> sparkles{bodySparkle, tyreSparkle, roofSparkle};
  // Kept for the later loops, so the panel's categories must stay at the same address while
  // further ones are added.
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
  // Added after the category buttons and before the page buttons and items, so at equal z-order it
  // covers the former and lies under the latter.
  decoratingPanel = addSprite(kPanel, kPanelWaiting);
  // Each category owns a back and a next button, parked at its shown x but at y -500, so only a
  // vertical move is needed to bring it in.
  for (ItemPanel::Category* category : categories)
    category->backButton = addSprite(kBackButton, {kBackShown.x, kOffPanel});
  for (ItemPanel::Category* category : categories)
    category->nextButton = addSprite(kNextButton, {kNextShown.x, kOffPanel});
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    const CategoryRow& row = kCategories[i];
    panel.addItems(*categories[i], row.items, itemSlots(), row.itemScale.x, row.itemScale.y);
    panel.addChildBadges(*categories[i], kBadge);
  }
  // One particle per column, hidden until used; rest place i lies about three units left of column
  // i.
  std::array<eng::Node*, 5> fly{};
  for (std::size_t i = 0; i < fly.size(); ++i) {
    fly[i] = addParticles(kFlyParticle, kFlyRest[i]);
    fly[i]->setVisible(false);
    fly[i]->setGlobalZOrder(kFlyGlobalZ);
  }
  panel.setFlyParticles(fly, kFlyRest);
  // Comes last because the badges must have been added by addChildBadges before they can be
  // hidden.
  panel.hideBadgesAtBuild();
}

void CaravanWash::buildVideoOffer() {
  // The background is passed by reference, so buildCaravan must have run first.
  videoOffer.build(*this, designScale, kOffer, *background, *this);
  closeOnBackKey(videoOffer);
}

// Called by endPhase once the second towel is finished. The panel and the three category buttons
// share one delay and one duration, so all four start after 3 seconds and come to rest together at
// 4.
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
