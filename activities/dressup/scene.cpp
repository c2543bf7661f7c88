// The dress-up scene: what it holds, how it is built (the character in its
// starting styles, the category buttons, the empty item panel with its page
// buttons and items waiting off-screen, the sparkles, the fly particles and
// the video offer), and its two sound steps.
#include "activities/dressup/scene.h"
#include "activities/common/glide_home.h"
#include "activities/common/numbered_image.h"
#include "activities/common/panel_slots.h"
#include "activities/common/praise_sound.h"
#include "activities/common/sound_step.h"
#include "activities/dressup/tables.h"
#include "engine/runtime/director.h"

namespace game {
namespace {

using eng::Vec2;
using namespace dressup;

}  // namespace

std::shared_ptr<eng::Scene> DressUp::createScene() {
  return game::createScene<DressUp>();
}

bool DressUp::init() {
  // Nothing is built when the base layer fails, so the sprite pointers stay null in that case.
  if (!ActivityLayer::init()) return false;
  startUp({.keepsRewardListener = true});
  // The order of the three builders matters: buildPanel copies the style sprites made here into
  // the panel's categories, and buildEffects needs both the background and those categories.
  buildCharacter();
  buildPanel();
  buildEffects();
  return true;
}

void DressUp::buildCharacter() {
  background = addSprite(kBackground, kBackgroundAt);
  for (int n = 1; n <= 2; ++n)
    body[n - 1] = addSprite(numberedImage(kBodyPattern, n), kBodyAt[n - 1]);
  // Adds a category's ten styles and leaves just the worn one visible. `worn` counts from 1 while
  // the array counts from 0: with kFirstDress = 2, the sprite at index 1 is the one shown.
  const auto addStyles = [this](std::array<eng::Sprite*, kStyles>& styles, Category category,
                                const std::array<Vec2, kStyles>& at, int worn) {
    for (int n = 1; n <= kStyles; ++n) {
      styles[n - 1] = addSprite(numberedImage(kCategoryRows[category].styles, n), at[n - 1]);
      styles[n - 1]->setVisible(n == worn);
    }
  };
  const auto same = [](Vec2 at) {
    std::array<Vec2, kStyles> points{};
    points.fill(at);
    return points;
  };
  // The calls run from the lowest layer to the highest, so a swap here would change what covers
  // what on the character.
  addStyles(shoes, kShoes, same(kShoesAt), kFirstShoes);
  addStyles(dresses, kDress, kDressAt, kFirstDress);
  addStyles(hair, kHair, same(kHairAt), kFirstHair);
  addStyles(goggles, kGoggles, same(kGogglesAt), kFirstGoggles);
}

void DressUp::buildPanel() {
  // Indexed by Category, not by the panel's order, in which goggles come before shoes.
  std::array<eng::Sprite*, kCategories> buttonsByRow{};
  for (int c = 0; c < kCategories; ++c) {
    buttonsByRow[c] = addSprite(numberedImage(kButtonPattern, kCategoryRows[c].buttonImage),
                                kCategoryButtonAt[c]);
  }
  itemPanel = addSprite(kItemPanel, kItemPanelAt);
  applyDesignScale(*itemPanel, kItemPanelFactor.x, kItemPanelFactor.y);
  const auto addPageButton = [this](const char* image, Vec2 shown) {
    // The button waits at x 1500 but already at its shown height, so a horizontal slide is enough
    // to bring it in.
    eng::Sprite* button = addSprite(image, {kPanelLayout.offPanel, shown.y});
    button->setRotation(kPageButtonTurn);
    return button;
  };
  for (auto& button : backButtons) button = addPageButton(kBackButton, kPanelLayout.backShown);
  for (auto& button : nextButtons) button = addPageButton(kNextButton, kPanelLayout.nextShown);

  ItemPanel::Hooks hooks;
  hooks.pageSoundStep = kWooshStep;
  hooks.pageSound = [] { playEffect(kWooshSound); };
  hooks.styleChosen = [this](int, int) { praiseStep(*this, kPraiseStep, kPraiseDelay); };
  // The popup is looked up when the hook runs, so the hook can be set before buildEffects builds
  // the offer.
  hooks.lockedItem = [this] { videoOffer.open(); };
  panel.attach(*this, designScale, kPanelLayout, std::move(hooks));

  // These entries must follow the Category enum, because the loop below picks them by `c`.
  const std::array<std::array<eng::Sprite*, kStyles>*, kCategories> styles{&hair, &dresses, &shoes,
                                                                           &goggles};
  // `i` is the place in the panel and `c` the category, and they differ for the last two. At i =
  // 2, c is kGoggles (3): button and row come from index 3, page buttons and slots from index 2.
  for (int i = 0; i < kCategories; ++i) {
    const Category c = kPanelOrder[i];
    const CategoryRow& row = kCategoryRows[c];
    ItemPanel::Category& category = panel.addCategory(row.lastCategory, row.key);
    category.button = buttonsByRow[c];
    category.backButton = backButtons[i];
    category.nextButton = nextButtons[i];
    for (int n = 0; n < kStyles; ++n) category.styles[n] = (*styles[c])[n];
    category.flyTarget = row.flyTarget;
    const Vec2 factor = c == kDress ? kDressItemFactor : Vec2{1, 1};
    panel.addItems(category, row.items, kPanelSlots[i], factor.x, factor.y);
    // Hair leaves the badge factor and places at their defaults. The others share kBadgeAt, and
    // only shoes enlarge the badge, by 1.2.
    if (c == kHair) {
      panel.addChildBadges(category, kBadge);
    } else {
      panel.addChildBadges(category, kBadge, c == kShoes ? kShoesBadgeFactor : 1, &kBadgeAt);
    }
  }
  categoryButtons = {buttonsByRow[kHair], buttonsByRow[kDress], buttonsByRow[kGoggles],
                     buttonsByRow[kShoes]};
  // Comes after the loop, once all four categories have their badges.
  panel.hideBadgesAtBuild();
}

void DressUp::buildEffects() {
  addHomeButton();
  finishButton = addSprite(kFinishButton, kFinishAt);
  finishButton->runAction(pulseForever(kFinishPulse, kFinishRest, kFinishPulseStep));

  // kSparkles has an order of its own, so each sparkle finds its panel category by value: s = 1 is
  // goggles, which the inner loop meets at i = 2.
  for (int s = 0; s < kCategories; ++s) {
    const Category c = kSparkles[s].category;
    sparkles[s] = addEffect(kCategoryRows[c].sparkle, kSparkles[s].at);
    for (int i = 0; i < kCategories; ++i)
      if (kPanelOrder[i] == c) panel.category(i).sparkle = sparkles[s];
  }
  // A second array is needed because an array of ParticleSystem pointers does not convert to an
  // array of Node pointers.
  std::array<eng::Node*, ItemPanel::kPageSize> fly{};
  for (int s = 0; s < ItemPanel::kPageSize; ++s)
    fly[s] = flyParticles[s] = addEffect(kFlyParticle, kFlyAt[s]);
  panel.setFlyParticles(fly, kFlyAt);

  videoOffer.build(*this, designScale, kVideoOffer, *background, *this);
  closeOnBackKey(videoOffer);
}

// The effect starts hidden, so whoever uses it has to show it. Global z 1 lifts it over nodes left
// at 0, wherever they stand in the tree.
eng::ParticleSystem* DressUp::addEffect(const char* file, Vec2 p) {
  eng::ParticleSystem* effect = addParticles(file, p);
  effect->setVisible(false);
  effect->setGlobalZOrder(kEffectGlobalZ);
  return effect;
}

}  // namespace game
