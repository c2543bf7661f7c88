// The decorating of the finished treat: four categories of ten items on two
// pages each, the busy window after every panel action, the trail and the
// burst that put a style on the treat.
#include "activities/common/panel_slots.h"
#include "activities/marshmallow/scene.h"
#include "activities/marshmallow/tables.h"

#include "activities/common/numbered_image.h"

namespace game {

using namespace treat;
using eng::Vec2;
using namespace marshmallow;
namespace act = eng::act;

// --- building the rows ------------------------------------------------------------------

void Marshmallow::attachPanel() {
  panel.attach(*this, designScale,
               {.slide = PanelSlide::Horizontal,
                .offPanel = kOffPanelX,
                .nextShown = kNextPageShown,
                .backShown = kBackShown,
                .pageButtonsOutDelay = kPageButtonsOutDelay,
                .outKeepsNextOf = kClearKeepsNextOf,
                .badges = false},
               {.pageSoundStep = "ToolBack_Sound",
                .pageSound = [] { playEffect(kToolBackSound); },
                .styleChosen =
                    [](int index, int k) {
                      if (k % 2 == 1) playEffect(kPraise[kControlOrder[index]][k / 2]);
                    },
                .lockedItem = {}});
  for (std::size_t i = 0; i < kControlOrder.size(); ++i)
    decor[kControlOrder[i]] = &panel.addCategory(static_cast<int>(i) + 1);
}

void Marshmallow::addCategoryButtons() {
  for (int c = 0; c < kCategoryCount; ++c) {
    decor[c]->button = addSprite(numberedImage(kCategoryButtons, c + 1),
                                 {kCategoryWaitingX, kCategories[c].buttonY});
    decor[c]->flyTarget = kCategories[c].trailTarget;
  }
}

void Marshmallow::addPageButtons() {
  for (Category c : kControlOrder) {
    decor[c]->backButton = addSprite(kBackImage, {kOffPanelX, kBackShown.y});
    decor[c]->backButton->setRotation(kPageButtonTurn);
  }
  for (Category c : kControlOrder) {
    decor[c]->nextButton = addSprite(kNextPageImage, {kOffPanelX, kNextPageShown.y});
    decor[c]->nextButton->setRotation(kPageButtonTurn);
  }
}

void Marshmallow::addItemsOf(Category c) {
  const CategoryRow& row = kCategories[c];
  ItemPanel::Category& category = *decor[c];
  panel.addItems(category, row.items, kPanelSlots[kColumnOf[c]], row.itemScale.x, row.itemScale.y);
  // The badges of the even items are rows of their own that travel with them.
  for (int k = 2; k <= ItemPanel::kItems; k += 2)
    category.badges[k - 1] = addHidden(kBadge, panel.restPoint(category, k));
}

void Marshmallow::addStylesOf(Category c) {
  for (int k = 1; k <= ItemPanel::kItems; ++k) {
    decor[c]->styles[k - 1] =
        addHidden(numberedImage(kCategories[c].styles, k), kCategories[c].stylePos);
  }
}

void Marshmallow::addBurstOf(Category c) {
  decor[c]->sparkle = addEffect(kCategories[c].burst, kCategories[c].burstPos);
}

}  // namespace game
