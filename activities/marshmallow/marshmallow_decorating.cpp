// The decorating of the finished treat: four categories of ten items on two
// pages each, the busy window after every panel action, the trail and the
// burst that put a style on the treat; and the ways out: the next button to
// the interlude, the Home button and the back key to the exit popup.
#include "activities/marshmallow/marshmallow_view.h"

#include "app/game_state.h"
#include "engine/runtime/director.h"
#include "screens/loading_screen_velmor.h"

namespace game {
namespace {

using eng::Vec2;
using namespace marshmallow;
namespace act = eng::act;
using Slots = std::array<Vec2, kItemsPerPage>;

// --- the four categories, top to bottom ------------------------------------------
struct CategoryRow {
  float buttonY;
  // The pattern keeps its zero in front of two digits as well, so item 10 ends in 010.
  const char* items;
  Vec2 itemScale;
  const char* styles;
  Vec2 stylePos;
  const char* burst;
  Vec2 burstPos;
  // The slot's trail flies here; the burst then shows at its own point, burstPos.
  Vec2 trailTarget;
};
// Rows are picked by Category value, as in kSlotPoints and kPraise, so a reordered category means
// reordering all three tables.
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
// Items and badges wait here, at their slot's height.
constexpr float kOffPanelX = 1500;

// --- slot points, pages 1 and 2 ------------------------------------------------------
constexpr Slots kChocolateSlots{{
    {938.30f, 541.74f},
    {938.30f, 442.90f},
    {937.30f, 350.06f},
    {938.30f, 251.22f},
    {937.30f, 157.37f},
}};
constexpr Slots kPlateSlots{{
    {938.30f, 541.74f},
    {938.30f, 442.90f},
    {938.30f, 350.06f},
    {938.30f, 251.22f},
    {938.30f, 157.37f},
}};
// The indexes are category, page and slot. Both coordinates serve an item at rest, but offPanel
// takes only the height.
constexpr std::array<std::array<Slots, 2>, 4> kSlotPoints{{
    {{
        {{{938.30f, 560.71f},
          {939.30f, 465.87f},
          {941.30f, 354.05f},
          {938.30f, 256.21f},
          {941.30f, 171.35f}}},
        {{{938.30f, 570.69f},
          {936.30f, 464.87f},
          {938.30f, 355.05f},
          {937.30f, 262.20f},
          {938.30f, 169.35f}}},
    }},
    {{
        {{{939.30f, 560.71f},
          {939.30f, 462.87f},
          {938.30f, 361.04f},
          {940.30f, 257.21f},
          {937.30f, 167.36f}}},
        {{{941.30f, 579.68f},
          {939.30f, 483.84f},
          {938.30f, 376.01f},
          {940.30f, 274.18f},
          {939.30f, 169.35f}}},
    }},
    {{kChocolateSlots, kChocolateSlots}},
    {{kPlateSlots, kPlateSlots}},
}};

// --- page buttons ---------------------------------------------------------------------
constexpr char kBackImage[] = "Back_Button.png";
constexpr char kNextPageImage[] = "Next_Button.png";
constexpr Vec2 kBackShown{939.30f, 649.56f};
constexpr Vec2 kNextPageShown{940.30f, 75.51f};
constexpr float kPageButtonTurn = 90;
// The order of the back and next-page rows, and of the touch tests.
constexpr std::array<Marshmallow_View::Category, 4> kControlOrder{
    Marshmallow_View::IceCream, Marshmallow_View::Sparkle, Marshmallow_View::Plate,
    Marshmallow_View::Chocolate};

// --- praise clips of the odd items 1, 3, 5, 7, 9 --------------------------------------
constexpr std::array<std::array<const char*, 5>, 4> kPraise{{
    {"cool_01.mp3", "well_done_02.mp3", "there_you_go_01.mp3", "good_01.mp3", "cool_01.mp3"},
    {"perfect_01.mp3", "wow.mp3", "amazing_02.mp3", "great_job_02.mp3", "nice_01.mp3"},
    {"perfect_01.mp3", "good_01.mp3", "amazing_02.mp3", "there_you_go_01.mp3", "tada_01.mp3"},
    {"great.mp3", "cool_01.mp3", "nice_01.mp3", "cheer.mp3", "shiny_02.mp3"},
}};
constexpr char kItemClick[] = "button_touch.mp3";
constexpr char kPanelSound[] = "pick_up_general_item.mp3";

// --- timings -------------------------------------------------------------------------
constexpr double kBusyWindow = 1;
constexpr double kClearTime = 0.25;
// This equals kClearTime, so a button that waits for it starts just as the old page has gone.
constexpr double kClearWait = 0.25;
// The fifth item starts after 0.8 seconds and arrives at 1.8, later than the busy window of 1
// second. A touch can therefore meet items still on their way, which is why moveOf stops running
// actions.
constexpr double kSlideIn = 1;
constexpr double kSlideGap = 0.2;
constexpr double kPageButtonMove = 1;
constexpr double kPageButtonAway = 0.01;
constexpr unsigned kToolBackPlays = 5;
constexpr double kToolBackFirst = 0.01;
// The same gap as kSlideGap, so that the sounds keep pace with the items; change the two together.
constexpr double kToolBackGap = 0.2;
constexpr double kSquash = 0.25;
constexpr double kTrailFlight = 1;
constexpr double kTrailBack = 0.1;
// This equals kTrailFlight: the style changes and the burst starts just as the trail lands.
constexpr double kStyleWait = 1;
constexpr double kBurstShown = 1;

// --- the next button ------------------------------------------------------------------
constexpr int kNextLevel = 5;
constexpr char kNextSound[] = "button_touch123.mp3";
constexpr double kInterludeFade = 0.8;

// Items count from 1, so item 5 is still on page 0 and item 6 opens page 1.
int pageOf(int k) {
  return k <= kItemsPerPage ? 0 : 1;
}
// Slots count from 0: items 1 and 6 share slot 0, items 5 and 10 share slot 4.
int slotOf(int k) {
  return (k - 1) % kItemsPerPage;
}

}  // namespace

// --- building the rows ------------------------------------------------------------------

void Marshmallow_View::addCategoryButtons() {
  for (int c = 0; c < kCategoryCount; ++c)
    decor[c].button =
        addSprite(numbered(kCategoryButtons, c + 1), {kCategoryWaitingX, kCategories[c].buttonY});
}

void Marshmallow_View::addPageButtons() {
  for (Category c : kControlOrder) {
    decor[c].back = addSprite(kBackImage, {kOffPanelX, kBackShown.y});
    decor[c].back->setRotation(kPageButtonTurn);
  }
  for (Category c : kControlOrder) {
    decor[c].nextPage = addSprite(kNextPageImage, {kOffPanelX, kNextPageShown.y});
    decor[c].nextPage->setRotation(kPageButtonTurn);
  }
}

void Marshmallow_View::addItemsOf(Category c) {
  const CategoryRow& row = kCategories[c];
  for (int k = 1; k <= kItemsPerCategory; ++k) {
    eng::Sprite* item = addSprite(numbered(row.items, k), offPanel(c, k));
    applyDesignScale(*item, row.itemScale.x, row.itemScale.y);
    decor[c].items[k - 1] = item;
  }
  // Only even items carry a badge: badge 0 goes with item 2 and badge 4 with item 10. moveOf
  // relies on this same pairing.
  for (int b = 0; b < kBadgesPerCategory; ++b)
    decor[c].badges[b] = addHidden(kBadge, offPanel(c, 2 * (b + 1)));
}

// A category's ten styles lie hidden on one and the same point, and chooseItem shows one of them
// at a time.
void Marshmallow_View::addStylesOf(Category c) {
  for (int k = 1; k <= kItemsPerCategory; ++k)
    decor[c].styles[k - 1] = addHidden(numbered(kCategories[c].styles, k), kCategories[c].stylePos);
}

void Marshmallow_View::addBurstOf(Category c) {
  decor[c].burst = addEffect(kCategories[c].burst, kCategories[c].burstPos);
}

Vec2 Marshmallow_View::offPanel(Category c, int k) const {
  // Keeping the slot's own height makes each slide purely horizontal. Item 7 of the first category
  // is on page 1 in slot 1, so it waits at 1500, 464.87.
  return {kOffPanelX, kSlotPoints[c][pageOf(k)][slotOf(k)].y};
}

// --- touch begin ---------------------------------------------------------------------------

bool Marshmallow_View::onTouchBegan(Vec2 p, const eng::Touch& touch) {
  homeButtonStep(p);
  nextButtonStep(p);
  // The making steps come first; a touch they use never reaches the panel.
  if (makingStep(p, touch)) return true;
  // The busy window holds back only the panel. The Home and next buttons were tested above and
  // still answer.
  if (panelBusy != 0) return true;
  decoratingStep(p);
  return true;
}

void Marshmallow_View::onTouchMoved(Vec2 p, const eng::Touch& touch) {
  drag(p, touch);
}

void Marshmallow_View::onTouchEnded(Vec2, const eng::Touch& touch) {
  releaseDrag(touch);
}

void Marshmallow_View::nextButtonStep(Vec2 p) {
  // The button is hidden once pressed, so the visibility test keeps a second touch from starting
  // the cross-fade again.
  if (!nextButton->isVisible() || !nextButton->getBoundingBox().containsPoint(p)) return;
  level_count = kNextLevel;
  // Effects are stopped before the click is played; the other way round the click would be cut off
  // too.
  eng::Director::instance().audio().stopAllEffects();
  play(kNextSound);
  nextButton->setVisible(false);
  crossFadeTo(kInterludeFade, LoadingScreen_Velmor::scene());
}

void Marshmallow_View::decoratingStep(Vec2 p) {
  const auto hit = [p](const eng::Node* control) {
    return control->getBoundingBox().containsPoint(p);
  };
  // All four category buttons are tested before any open panel, and a hit ends the search, so one
  // touch leads to one action.
  for (Category c : kControlOrder) {
    if (!hit(decor[c].button)) continue;
    openCategory(c);
    return;
  }
  for (Category c : kControlOrder) {
    // Opening a category does not clear the flags of the others, so several can pass here. Their
    // controls do not catch the touch, because they have been sent off the panel to x 1500.
    if (!categoryOpened[c]) continue;
    if (hit(decor[c].nextPage)) return showPage(c, 1);
    if (hit(decor[c].back)) return showPage(c, 0);
    // Both pages are tested without asking which one is showing, since the items of the other page
    // stand off the panel.
    for (int k = 1; k <= kItemsPerCategory; ++k)
      if (hit(decor[c].items[k - 1])) return chooseItem(c, k);
  }
}

// --- the panel ------------------------------------------------------------------------------

void Marshmallow_View::startBusyWindow() {
  // decoratingStep is not reached while this is set; Touch_Method follows after the busy window.
  // Each panel action has to call this, or quick touches could pile up moves.
  panelBusy = 1;
  scheduleOnce("Touch_Method", kBusyWindow, [this] { Touch_Method(); });
}

void Marshmallow_View::playToolBackSounds() {
  schedule(
      "ToolBack_Sound", [this] { ToolBack_Sound(); }, kToolBackGap, kToolBackPlays, kToolBackFirst);
}

void Marshmallow_View::moveOf(Category c, int k, double wait, double seconds, Vec2 to) {
  // Every move of an item starts afresh: a slide still under way would
  // carry the item on past where this one puts it.
  eng::Sprite* item = decor[c].items[k - 1];
  // Item 4 takes badge 1; an odd item has none and the loop skips the null. Item and badge get the
  // same move, so they stay together.
  eng::Sprite* badge = k % 2 == 0 ? decor[c].badges[k / 2 - 1] : nullptr;
  for (eng::Sprite* node : {item, badge}) {
    if (!node) continue;
    node->stopAllActions();
    auto move = act::easeBackOut(act::moveTo(seconds, designPosition(to)));
    node->runAction(wait > 0 ? act::sequence({act::delay(wait), move}) : move);
  }
}

void Marshmallow_View::slidePageIn(Category c, int page) {
  // The items follow one another from the top: on page 1, slot 2 is item 8, which sets off after
  // 0.4 seconds.
  for (int s = 0; s < kItemsPerPage; ++s)
    moveOf(c, page * kItemsPerPage + s + 1, s * kSlideGap, kSlideIn, kSlotPoints[c][page][s]);
}

void Marshmallow_View::slidePageOut(Category c, int page) {
  // Unlike the way in, there is no stagger: the whole page leaves at once in a quarter of a
  // second.
  for (int s = 0; s < kItemsPerPage; ++s) {
    const int k = page * kItemsPerPage + s + 1;
    moveOf(c, k, 0, kClearTime, offPanel(c, k));
  }
}

void Marshmallow_View::movePageButton(eng::Sprite* button, double wait, double seconds, Vec2 to) {
  // The latest order wins. openCategory depends on this when it redirects buttons that out_object
  // has just sent away.
  button->stopAllActions();
  auto move = act::moveTo(seconds, designPosition(to));
  button->runAction(wait > 0 ? act::sequence({act::delay(wait), move}) : move);
}

void Marshmallow_View::out_object() {
  for (int c = 0; c < kCategoryCount; ++c)
    for (int page = 0; page < 2; ++page) slidePageOut(static_cast<Category>(c), page);
  for (Category c : {IceCream, Sparkle, Plate})
    movePageButton(decor[c].nextPage, kClearWait, kClearTime, {kOffPanelX, kNextPageShown.y});
  for (const Decor& category : decor)
    movePageButton(category.back, kClearWait, kClearTime, {kOffPanelX, kBackShown.y});
}

void Marshmallow_View::openCategory(Category c) {
  play(kPanelSound);
  // Clearing must come before slidePageIn. Both move the opened category's first page, and moveOf
  // drops the earlier move, so in reverse order the new page would be sent away again.
  out_object();
  startBusyWindow();
  categoryOpened[c] = true;
  playToolBackSounds();

  const float m = (DesignScale.x + DesignScale.y) / 2;
  decor[c].button->runAction(act::sequence({
      act::easeBackInOut(act::scaleTo(kSquash, 1.1f, 0.9f * m)),
      act::easeBackInOut(act::scaleTo(kSquash, 0.9f, 1.1f * m)),
      act::scaleTo(kSquash, 1, m),
  }));
  slidePageIn(c, 0);
  // The next-page buttons of the other categories go off the panel and this one's comes in. No
  // back button is brought in, as the first page has nothing before it.
  for (int other = 0; other < kCategoryCount; ++other) {
    const bool own = other == c;
    movePageButton(decor[other].nextPage, 0, kPageButtonMove,
                   own ? kNextPageShown : Vec2{kOffPanelX, kNextPageShown.y});
  }
}

// The page must be 0 or 1, since 1 - page names the one to clear. Going to page 1 brings the back
// button in after 0.25 seconds and takes the pressed next-page button away almost at once.
void Marshmallow_View::showPage(Category c, int page) {
  startBusyWindow();
  play(kPanelSound);
  playToolBackSounds();
  slidePageIn(c, page);
  slidePageOut(c, 1 - page);
  // The button that leads back waits for the old page to clear.
  eng::Sprite* leadsBack = page == 1 ? decor[c].back : decor[c].nextPage;
  eng::Sprite* pressed = page == 1 ? decor[c].nextPage : decor[c].back;
  movePageButton(leadsBack, kClearWait, kPageButtonMove, page == 1 ? kBackShown : kNextPageShown);
  movePageButton(pressed, 0, kPageButtonAway,
                 {kOffPanelX, page == 1 ? kNextPageShown.y : kBackShown.y});
}

void Marshmallow_View::chooseItem(Category c, int k) {
  const CategoryRow& row = kCategories[c];
  startBusyWindow();

  // Trails belong to slots, not items, so items 3 and 8 share one. It may still be flying from an
  // earlier choice, and is therefore stopped and put back at its start first.
  eng::ParticleSystem* trail = slotTrails[slotOf(k)];
  const Vec2 trailHome = designPosition(kSlotTrails[slotOf(k)]);
  trail->stopAllActions();
  trail->setPosition(trailHome);
  // The particles restart before the trail is shown, so no old ones appear. The way back runs
  // hidden, ready for the next choice.
  trail->runAction(act::sequence({
      act::call([trail] { trail->resetSystem(); }),
      act::show(),
      act::moveTo(kTrailFlight, designPosition(row.trailTarget)),
      act::hide(),
      act::moveTo(kTrailBack, trailHome),
  }));

  eng::ParticleSystem* burst = decor[c].burst;
  // Without this, the hide left over from an earlier choice could cut the new burst short.
  burst->stopAllActions();
  burst->runAction(act::sequence({
      act::delay(kStyleWait),
      act::call([burst] { burst->resetSystem(); }),
      act::show(),
      act::delay(kBurstShown),
      act::hide(),
  }));
  scheduleOnce("Change_Sound", kStyleWait, [this] { Change_Sound(); });

  play(kItemClick);
  // Only odd items have a praise clip: the integer division turns 1, 3 and 9 into 0, 1 and 4.
  if (k % 2 == 1) play(kPraise[c][k / 2]);

  // All ten styles are handled, not just the old and the new one. Stopping each first cancels a
  // show still waiting from the last choice, which would otherwise leave two styles visible. The
  // current style stays until the trail lands.
  for (int n = 1; n <= kItemsPerCategory; ++n) {
    eng::Sprite* style = decor[c].styles[n - 1];
    style->stopAllActions();
    style->runAction(act::sequence({act::delay(kStyleWait), n == k ? act::show() : act::hide()}));
  }
}

}  // namespace game
