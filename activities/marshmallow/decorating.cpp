// The decorating of the finished treat: four categories of ten items on two
// pages each, the busy window after every panel action, the trail and the
// burst that put a style on the treat.
#include "activities/common/panel_slots.h"
#include "activities/marshmallow/scene.h"

#include "activities/common/numbered_image.h"

namespace game {
namespace {

using eng::Vec2;
using namespace marshmallow;
namespace act = eng::act;

// --- the four categories, top to bottom ------------------------------------------
struct CategoryRow {
  float buttonY;
  const char* items;
  Vec2 itemScale;
  const char* styles;
  Vec2 stylePos;
  const char* burst;
  Vec2 burstPos;
  Vec2 trailTarget;
};
constexpr std::array<CategoryRow, 4> kCategories{{
    {548.73f,
     "Panel_Ice_Cream_Button_0%d.png",
     {1, 1},
     "Ice_Cream_Use_0%d.png",
     {431.13f, 391.99f},
     "Icecream_Particle.plist",
     {434.13f, 395.98f},
     {543.95f, 407.96f}},
    {425.93f,
     "Panel_Sparkle_Button_0%d.png",
     {1, 1},
     "Sparkle_Use_0%d.png",
     {448.11f, 392.99f},
     "Sparkle_Particle.plist",
     {437.12f, 412.95f},
     {543.95f, 407.96f}},
    {304.13f,
     "Panel_Chocolate_Button_0%d.png",
     {1, 0.8f},
     "Chocolate_Use_0%d.png",
     {432.13f, 233.25f},
     "Chocolate_Particle.plist",
     {441.12f, 253.22f},
     {607.84f, 254.21f}},
    {183.33f,
     "Panel_Plate_Button_0%d.png",
     {0.9f, 0.9f},
     "Plate_Use_0%d.png",
     {433.13f, 233.25f},
     "Plate_Particle123.plist",
     {439.12f, 255.21f},
     {676.73f, 254.21f}},
}};
constexpr char kCategoryButtons[] = "Ice_Cream_Button_0%d.png";
constexpr float kCategoryWaitingX = -500;
constexpr char kBadge[] = "Video_Button.png";
// Items, badges and page buttons wait here, at their own height.
constexpr float kOffPanelX = 1500;

// --- the panel column of each category ------------------------------------------------
constexpr std::array<int, 4> kColumnOf{0, 1, 3, 2};

// --- page buttons ---------------------------------------------------------------------
constexpr char kBackImage[] = "Back_Button.png";
constexpr char kNextPageImage[] = "Next_Button.png";
constexpr Vec2 kBackShown{939.30f, 649.56f};
constexpr Vec2 kNextPageShown{940.30f, 75.51f};
constexpr float kPageButtonTurn = 90;
// The order of the back and next-page rows, and of the touch tests.
constexpr std::array<Marshmallow::Category, 4> kControlOrder{
    Marshmallow::IceCream, Marshmallow::Sparkle, Marshmallow::Plate, Marshmallow::Chocolate};
// Clearing the panel leaves the chocolate's next-page button where it is.
constexpr int kClearKeepsNextOf = 3;
constexpr double kPageButtonsOutDelay = 0.25;

// --- praise clips of the odd items 1, 3, 5, 7, 9 --------------------------------------
constexpr std::array<std::array<const char*, 5>, 4> kPraise{{
    {"cool_01.mp3", "well_done_02.mp3", "there_you_go_01.mp3", "good_01.mp3", "cool_01.mp3"},
    {"perfect_01.mp3", "wow.mp3", "amazing_02.mp3", "great_job_02.mp3", "nice_01.mp3"},
    {"perfect_01.mp3", "good_01.mp3", "amazing_02.mp3", "there_you_go_01.mp3", "tada_01.mp3"},
    {"great.mp3", "cool_01.mp3", "nice_01.mp3", "cheer.mp3", "shiny_02.mp3"},
}};

}  // namespace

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
