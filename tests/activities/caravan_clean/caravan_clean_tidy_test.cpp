// The three tidying phases: taking items, dropping them into their
// containers, sending them home, and the hand-over from one phase to the next.
#include <gtest/gtest.h>

#include <cmath>

#include "activities/common/praise_sound.h"
#include "tests/activities/caravan_clean/caravan_clean_fixture.h"

namespace test {
namespace {

// Plays the three tidying phases by touch and checks the rules for taking, dropping, releasing and
// handing over. The phases share six slots: item k of the current phase is slot k - 1, and the
// state's name tells the phase. Order therefore matters: toys can be taken only after all food is
// in the bin and the hand-over of about four seconds has passed, and clothes need the same after
// the toys. The touch helpers take no scene time, so a time read next to a drop is the time of the
// drop. Timed sounds may be off by the one frame defined here.
constexpr double kOneFrame = 1.0 / 60 + 1e-6;

// Runs through all children without stopping at a match: those of equal z order stand in the order
// they were added, so the last match is the newest. Gives null when there is none.
eng::Node* newestParticle(eng::Node& layer, const std::string& file) {
  eng::Node* found = nullptr;
  for (const auto& child : layer.getChildren())
    if (child->assetName() == file) found = child.get();
  return found;
}

TEST_F(CaravanClean, TakingFoodRaisesItAndTheBinAndStopsItsPulseAndTheHint) {
  advanceTo(1.5);
  // Drops the opening's sounds from the log, so that the counts below cover this touch alone.
  audio().clearLog();
  down(634.80f, 232.25f);
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 1);
  EXPECT_EQ(slots()[0], Slot::FoodHeld);
  EXPECT_EQ(food(1)->getLocalZOrder(), 5);
  // Item and bin front are raised to the same order, so the order of the children decides between
  // them: the front was added after the food and covers it as it goes in.
  EXPECT_EQ(findByImage("Dust_Bin.png")->getLocalZOrder(), 5);
  EXPECT_EQ(food(1)->getNumberOfRunningActions(), 0);
  EXPECT_FALSE(hint()->isVisible());
  EXPECT_EQ(hint()->getNumberOfRunningActions(), 0);
  move(700, 400);
  expectAt(food(1), {700, 400});
  expectAt(food(2), {745.62f, 223.26f});
}

TEST_F(CaravanClean, TwoItemsUnderTheFingerAreBothTakenAndEachDropsOnItsOwn) {
  advanceTo(1.5);
  food(3)->stopAllActions();
  // Puts both items under one touch point, so a single touch has to take two.
  food(3)->setPosition(food(1)->getPosition());
  audio().clearLog();
  down(634.80f, 232.25f);
  EXPECT_EQ(slots()[0], Slot::FoodHeld);
  EXPECT_EQ(slots()[2], Slot::FoodHeld);
  EXPECT_EQ(plays("pick_up_general_item.mp3"), 2);
  move(400, 300);
  EXPECT_EQ(food(1)->getPosition(), food(3)->getPosition());
  move(kDustbin.x, kDustbin.y);
  // The drop happens on the move that meets the bin, before the finger lifts; the later lift must
  // not send the items home.
  EXPECT_EQ(slots()[0], Slot::FoodInBin);
  EXPECT_EQ(slots()[2], Slot::FoodInBin);
  EXPECT_EQ(plays("open_the_popup.mp3"), 2);
  up(kDustbin.x, kDustbin.y);
  advance(1.1);
  // Each to its own bin point, and each drop has its clank and its burst.
  EXPECT_NEAR(food(1)->getPositionX(), 109.66f, 0.01f);
  EXPECT_NEAR(food(3)->getPositionX(), 101.66f, 0.01f);
  EXPECT_FALSE(food(1)->isVisible());
  EXPECT_FALSE(food(3)->isVisible());
  EXPECT_EQ(plays("metaldrop.mp3"), 2);
  EXPECT_EQ(allByImage("Gen_Par.plist").size(), 2u);
}

TEST_F(CaravanClean, AnItemFollowsOnlyTheTouchThatTookIt) {
  advanceTo(1.5);
  down(634.80f, 232.25f, 0);
  // A second finger, touch 1, lands away from the held item; its move to the bin must neither drag
  // nor drop what touch 0 holds.
  down(900, 600, 1);
  move(kDustbin.x, kDustbin.y, 1);
  up(kDustbin.x, kDustbin.y, 1);
  expectAt(food(1), {634.80f, 232.25f});
  EXPECT_EQ(slots()[0], Slot::FoodHeld) << "still held";
  move(700, 400, 0);
  expectAt(food(1), {700, 400});
  up(700, 400, 0);
  // The slot is waiting again at the moment of release, while the item is still on its way home.
  EXPECT_EQ(slots()[0], Slot::FoodWaiting);
  EXPECT_EQ(plays("woosh.mp3"), 1);
}

TEST_F(CaravanClean, AFoodDropJumpsIntoTheBinWithItsSoundsAndBurstASecondLater) {
  advanceTo(1.5);
  audio().clearLog();
  // Read before the drop; carrying takes no scene time, so the sounds are due one second after
  // this.
  const double dropped = now();
  carry(food(4), kDustbin);
  EXPECT_EQ(plays("open_the_popup.mp3"), 1);
  advance(0.5);
  EXPECT_EQ(food(4)->getLocalZOrder(), 0);
  // Half way up its one jump of 250.
  EXPECT_GT(food(4)->getPositionY(), 200);
  advance(0.6);
  EXPECT_NEAR(food(4)->getPositionX(), 109.66f, 0.01f);
  EXPECT_NEAR(food(4)->getPositionY(), 60.56f, 0.01f);
  EXPECT_FALSE(food(4)->isVisible());
  for (const char* sound : {"metaldrop.mp3", "particles_sound.mp3"}) {
    ASSERT_EQ(soundTimes(sound).size(), 1u) << sound;
    EXPECT_NEAR(soundTimes(sound)[0], dropped + 1, kOneFrame) << sound;
  }
  // Compared exactly and not within a frame: the praise has to start in the very step that plays
  // the bin's sound, and just once.
  EXPECT_EQ(praiseTimes(), std::vector<double>{soundTimes("metaldrop.mp3").at(0)})
      << "the praise comes with the bin's sound, a second after the drop";
  // The scene keeps one burst pointer per kind of item, indexed by Food, Toys or Clothes.
  eng::Node* burst = view().tidyBursts[Food];
  ASSERT_NE(burst, nullptr);
  expectAt(burst, {97.35f, 205.20f});
  EXPECT_FLOAT_EQ(burst->getScaleX(), 0.5f);
  EXPECT_EQ(burst->getLocalZOrder(), 500);
  EXPECT_TRUE(burst->isVisible());
}

// The dustbin shakes about its rest point after every drop and comes back to
// it, also when the food drops while the bin is still sliding in.
TEST_F(CaravanClean, EachFoodDropShakesTheDustbinAboutItsRestPoint) {
  eng::Node* back = findByImage("Dust_Up_Part.png");
  eng::Node* front = findByImage("Dust_Bin.png");
  advanceTo(0.3);
  // Guards the premise: with the bin already at rest, the first drop would not test the slide.
  ASSERT_LT(front->getPositionX(), 100) << "the dustbin is still sliding in";
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    // Aims at where the bin is now, since during the slide it has not reached its usual place.
    carry(food(k), front->getPosition());
    advance(0.95);
    EXPECT_NEAR(front->getPositionX(), 109.66f - 3, 0.5f) << "it shakes 3 units left first";
    advance(0.25);
    // The shake has to end at the fixed rest point. Measured from where the bin stood at the drop,
    // the first one would leave it short of 109.66. The sixth drop also ends the phase, yet the
    // bin must still be at rest 1.2 s later.
    EXPECT_NEAR(back->getPositionX(), 109.66f, 0.01f);
    EXPECT_NEAR(back->getPositionY(), 198.31f, 0.01f);
    EXPECT_NEAR(front->getPositionX(), 109.66f, 0.01f);
    EXPECT_NEAR(front->getPositionY(), 100.47f, 0.01f);
  }
}

// A released item of each tidying phase, where it waits for the release.
struct Release {
  const char* name;
  int phase;  // 0 food, 1 toys, 2 clothes
  int k;
  // Both where the finger takes the item and where it must come back to.
  eng::Vec2 home;
  Slot waiting;
  Slot held;
  bool overshoots;  // the clothes glide home with back-out easing
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const Release& r, std::ostream* os) {
  *os << r.name;
}

class CaravanRelease : public CaravanClean, public ::testing::WithParamInterface<Release> {
 protected:
  // Each phase names its pictures differently, so the phase chooses the finder and k the item
  // within it.
  eng::Node* item() {
    const Release& r = GetParam();
    return r.phase == 0 ? food(r.k) : r.phase == 1 ? toy(r.k) : cloth(r.k);
  }
};

TEST_P(CaravanRelease, AnItemReleasedOffItsContainerFliesHomeAndPulsesAgain) {
  const Release& r = GetParam();
  advanceTo(1.5);
  if (r.phase >= 1) {
    tidyFood();
    // The extra 1.1 s lets the new phase run for a while before its item is touched.
    advance(kHandOverWait + 1.1);
  }
  if (r.phase >= 2) {
    tidyToys();
    advance(kHandOverWait + 1.1);
  }
  audio().clearLog();
  down(r.home.x, r.home.y);
  // A point high up, away from the containers, so the lift counts as a miss.
  move(500, 600);
  up(500, 600);
  EXPECT_EQ(plays("woosh.mp3"), 1);
  EXPECT_EQ(slots()[r.k - 1], r.waiting);
  advance(0.5);
  if (r.overshoots) {
    // Back-out easing: most of the way already.
    EXPECT_LT(item()->getPositionY(), r.home.y + 0.2f * (600 - r.home.y));
  } else {
    // At constant speed half the time is half the way: food 2 should be near (500 + 745.62) / 2 =
    // 622.81.
    EXPECT_NEAR(item()->getPositionX(), (500 + r.home.x) / 2, 2);
  }
  advance(0.55);
  EXPECT_NEAR(item()->getPositionX(), r.home.x, 0.01f);
  EXPECT_NEAR(item()->getPositionY(), r.home.y, 0.01f);
  EXPECT_EQ(item()->getLocalZOrder(), 0);
  // The pulse starts again once the item is home, and needs a moment to grow past 1.05.
  advance(0.4);
  EXPECT_GT(item()->getScale(), 1.05f);
  // Taking an item puts the hint away for the rest of the phase; a release does not bring it back.
  EXPECT_FALSE(hint()->isVisible());
  // And it can be taken again.
  down(r.home.x, r.home.y);
  EXPECT_EQ(slots()[r.k - 1], r.held);
}

// The lambda turns the name into the test's suffix, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Items, CaravanRelease,
    ::testing::Values(
        Release{"food", 0, 2, {745.62f, 223.26f}, Slot::FoodWaiting, Slot::FoodHeld, false},
        Release{"toy", 1, 3, {664.75f, 392.99f}, Slot::ToyWaiting, Slot::ToyHeld, false},
        Release{"cloth", 2, 1, {542.95f, 375.02f}, Slot::ClothWaiting, Slot::ClothHeld, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaravanClean, TheFoodPhaseEndsOnceAndHandsOverToTheToyBox) {
  tidyFood();
  const double ended = now();
  EXPECT_EQ(plays("great_job_02.mp3"), 1);
  // Handed over is neither waiting nor held: no touch can take an item in this state, and the
  // phase's end is not found a second time.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(slots()[i], Slot::FoodHandedOver);

  // During the wait nothing can be taken and the end is not repeated.
  advance(3.5);
  for (int k : {1, 2, 5}) {
    const eng::Vec2 at = toy(k)->getPosition();
    carry(toy(k), kToyBox);
    EXPECT_EQ(toy(k)->getPosition(), at) << k;
  }
  EXPECT_EQ(plays("great_job_02.mp3"), 1);
  EXPECT_EQ(slots()[0], Slot::FoodHandedOver);
  advanceTo(ended + 4 + kOneFrame);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(slots()[i], Slot::ToyWaiting);

  EXPECT_NEAR(findByImage("Dust_Up_Part.png")->getPositionX(), -200, 0.01f);
  EXPECT_NEAR(findByImage("Dust_Bin.png")->getPositionX(), -200, 0.01f);
  // Used food is parked far left of the screen, not removed, so it can still be found by picture.
  for (int k = 1; k <= 6; ++k) expectAt(food(k), {-500, 100.47f});
  expectAt(findByImage("Toy_Box_Back.png"), {125.64f, 171.35f});
  expectAt(findByImage("Toy_Box_Front.png"), {120.65f, 114.44f});
  ASSERT_EQ(soundTimes("Pachhu_gayu.mp3").size(), 1u);
  EXPECT_NEAR(soundTimes("Pachhu_gayu.mp3")[0], ended + 2, kOneFrame);
  ASSERT_EQ(soundTimes("tool_aayu.mp3").size(), 2u);
  // The wait runs in steps counted from the last drop: one sound at 2 s, the next at 3 s, and the
  // toys free at 4 s.
  EXPECT_NEAR(soundTimes("tool_aayu.mp3")[1], ended + 3, kOneFrame);
  // The hint hand has come over to the first toy's side and starts its passes.
  EXPECT_NEAR(hint()->getPositionX(), 678.73f, 0.01f);
  EXPECT_TRUE(hint()->isVisible());
  advance(2.25);
  EXPECT_NEAR(hint()->getPositionX(), 134.62f, 0.01f);
  // The toys pulse from the moment they can be taken.
  for (int k = 1; k <= 5; ++k) EXPECT_GT(toy(k)->getScale(), 1.02f) << k;
}

TEST_F(CaravanClean, ToysSoundTheirOwnPickUpsAndHopIntoTheBox) {
  tidyFood();
  advance(kHandOverWait);
  audio().clearLog();
  constexpr const char* kPickUps[] = {"pick_up_general_item.mp3", "36880.mp3",
                                      "pick_up_general_item.mp3", "36879.mp3",
                                      "pick_up_general_item.mp3"};
  for (int k = 1; k <= 5; ++k) {
    const eng::Vec2 at = toy(k)->getPosition();
    // Emptied for each toy, so the log must hold the pick-up and nothing else.
    audio().clearLog();
    down(at.x, at.y);
    ASSERT_EQ(audio().log().size(), 1u);
    EXPECT_EQ(audio().log()[0].file, kPickUps[k - 1]);
    up(at.x, at.y);
    // The toy was let go off the box, so it needs its second to get home before the test goes on.
    advance(1.1);
  }
  const double dropped = now();
  carry(toy(2), kToyBox);
  EXPECT_EQ(plays("142.mp3"), 1);
  EXPECT_EQ(slots()[1], Slot::ToyInBox);
  advance(0.2);
  // The box hops 40 up over 0.4 s.
  EXPECT_GT(findByImage("Toy_Box_Front.png")->getPositionY(), 114.44f + 30);
  advance(0.9);
  expectAt(findByImage("Toy_Box_Front.png"), {120.65f, 114.44f});
  EXPECT_NEAR(toy(2)->getPositionX(), 122.64f, 0.01f);
  EXPECT_NEAR(toy(2)->getPositionY(), 81.50f, 0.01f);
  // Toys shrink on their way into the box and are then hidden.
  EXPECT_FLOAT_EQ(toy(2)->getScale(), 0.4f);
  EXPECT_FALSE(toy(2)->isVisible());
  for (const char* sound : {"button_touch_Wood.mp3", "particles_sound.mp3"}) {
    ASSERT_EQ(soundTimes(sound).size(), 1u) << sound;
    EXPECT_NEAR(soundTimes(sound)[0], dropped + 1, kOneFrame) << sound;
  }
  expectAt(view().tidyBursts[Toys], {127.10f, 204.00f});
}

TEST_F(CaravanClean, TheToyPhaseEndsOnceAndHandsOverToTheClothBag) {
  tidyFood();
  advance(kHandOverWait);
  tidyToys();
  const double ended = now();
  EXPECT_EQ(plays("well_done_02.mp3"), 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(slots()[i], Slot::ToysHandedOver);
  // Five toys fill five of the six slots. The last one stays waiting for good, so the phase's end
  // must not depend on it.
  EXPECT_EQ(slots()[5], Slot::ToyWaiting);
  advance(3.5);
  carry(cloth(1), kBag);
  expectAt(cloth(1), {542.95f, 375.02f});
  EXPECT_EQ(plays("well_done_02.mp3"), 1);
  advanceTo(ended + 4 + kOneFrame);
  // The hand-over resets all six slots, the spare one included.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(slots()[i], Slot::ClothWaiting);
  EXPECT_NEAR(findByImage("Toy_Box_Back.png")->getPositionX(), -300, 0.01f);
  for (int k = 1; k <= 5; ++k) expectAt(toy(k), {-500, 100.47f});
  expectAt(findByImage("Bag_Up_Part.png"), {135.62f, 177.34f});
  expectAt(findByImage("Bag_Down_Part.png"), {132.63f, 100.47f});
  EXPECT_NEAR(hint()->getPositionX(), 552.93f, 0.01f);
  advance(0.5);
  for (int k = 1; k <= 4; ++k) EXPECT_GT(cloth(k)->getScale(), 1.05f) << k;
}

TEST_F(CaravanClean, ClothesJumpIntoTheBagAndStayInSight) {
  tidyFood();
  advance(kHandOverWait);
  tidyToys();
  advance(kHandOverWait);
  constexpr const char* kDrops[] = {"41408.mp3", "142.mp3", "142.mp3", "41408.mp3"};
  constexpr eng::Vec2 kBagPoints[] = {
      {185.54f, 105.46f}, {93.69f, 129.42f}, {88.70f, 116.44f}, {188.53f, 132.41f}};
  // A fourth drop would end the phase and start the hand-over, so three are enough to watch single
  // drops.
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    audio().clearLog();
    carry(cloth(k), kBag);
    EXPECT_EQ(plays(kDrops[k - 1]), 1);
    EXPECT_EQ(slots()[k - 1], Slot::ClothInBag);
    advance(1.05);
    EXPECT_NEAR(cloth(k)->getPositionX(), kBagPoints[k - 1].x, 0.01f);
    EXPECT_NEAR(cloth(k)->getPositionY(), kBagPoints[k - 1].y, 0.01f);
    EXPECT_FLOAT_EQ(cloth(k)->getScale(), 0.8f);
    // Unlike food and toys, clothes are not hidden after the jump.
    EXPECT_TRUE(cloth(k)->isVisible());
    EXPECT_EQ(plays("particles_sound.mp3"), 1);
    expectAt(view().tidyBursts[Clothes], {134.31f, 134.40f});
  }
}

TEST_F(CaravanClean, TheClothesPhaseEndsOnlyOnceAndBringsTheScrubber) {
  tidyFood();
  advance(kHandOverWait);
  tidyToys();
  advance(kHandOverWait);
  audio().clearLog();
  tidyClothes();
  const double ended = now();
  EXPECT_EQ(plays("fix_success.mp3"), 1);
  EXPECT_EQ(plays("tada_01.mp3"), 1);
  eng::Node* celebration = findByImage("Tozzle_Fullscreen.plist");
  // The celebration shows on the frame after the last drop.
  frames(1);
  EXPECT_TRUE(celebration->isVisible());
  // Touches that end before the tools wait do not end the phase again.
  for (int i = 0; i < 3; ++i) {
    advance(1);
    // Lifting a finger is a moment at which the phase could be found finished, so each tap tries
    // to set off the end again.
    tap(500, 300);
  }
  EXPECT_EQ(plays("tada_01.mp3"), 1);
  EXPECT_FALSE(celebration->isVisible());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(slots()[i], Slot::ClothesHandedOver);
  advanceTo(ended + 4 + kOneFrame);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(slots()[i], Slot::ToolWaiting);
  // Once more with the tools waiting, when the slots no longer say that the clothes are done.
  tap(500, 300);
  EXPECT_EQ(plays("tada_01.mp3"), 1);

  EXPECT_NEAR(findByImage("Bag_Up_Part.png")->getPositionX(), -300, 0.01f);
  EXPECT_NEAR(findByImage("Bag_Down_Part.png")->getPositionX(), -300, 0.01f);
  for (int k = 1; k <= 4; ++k) expectAt(cloth(k), {-300, 100.47f});
  expectAt(findByImage("Table_Carvan.png"), {512, -400});
  expectAt(tool(Tool::Scrubber), {903.36f, 213.28f});
  expectAt(findByImage("Progress_Bar_02514.png"), {59, 384.95f});
  // The first three arrows belong to the scrubber, which has three spots to clean.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(arrow(i)->isVisible()) << i;
  for (int i = 3; i < 17; ++i) EXPECT_FALSE(arrow(i)->isVisible()) << i;
}

TEST_F(CaravanClean, ArrowsOfTheFirstTwoToolsPulseWhileHidden) {
  advance(0.25);
  for (int i = 0; i < 17; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(arrow(i)->isVisible());
    // The scrubber has 3 spots and the vacuum 4, so arrows 0 to 6 are theirs; spray and towel have
    // 5 each, which makes 17. Pulsing does not depend on being shown.
    if (i < 7)
      EXPECT_GT(arrow(i)->getScale(), 1.02f);
    else
      EXPECT_FLOAT_EQ(arrow(i)->getScale(), 1);
  }
}

TEST_F(CaravanClean, TheNewestBurstOfAKindIsKeptAndEarlierOnesStay) {
  advanceTo(1.5);
  carry(food(1), kDustbin);
  // The burst comes one second after the drop, so the pointer is read after that.
  advance(1.2);
  eng::Node* first = view().tidyBursts[Food];
  carry(food(2), kDustbin);
  advance(1.2);
  EXPECT_NE(view().tidyBursts[Food], first);
  EXPECT_EQ(view().tidyBursts[Food], newestParticle(view(), "Gen_Par.plist"));
  // The pointer moves on to the new burst, but the old node stays a child of the scene.
  EXPECT_EQ(allByImage("Gen_Par.plist").size(), 2u);
}

// An item counts as dropped only where it meets its phase's target part:
// at a point that the target covers and the other part does not, it goes
// in; at a point that only the other part covers, it flies home. The bag
// takes the clothes by its back part (its opening), the bin and the toy box
// take theirs by the front.
struct PartCase {
  const char* phase;
  // Must match the item's phase: 0 for food, 1 for toys, 2 for clothes. Otherwise the item cannot
  // be taken yet.
  int tidied;        // phases played before
  const char* item;  // the first item's picture
  // The part that the item has to meet for the drop to count.
  const char* target;
  const char* other;
};

void PrintTo(const PartCase& c, std::ostream* os) {
  *os << c.phase;
}

class DropOnTheTargetPart : public CaravanClean, public ::testing::WithParamInterface<PartCase> {
 protected:
  void SetUp() override {
    // Comes first, as it builds the scene that the phases below are played on.
    CaravanClean::SetUp();
    advanceTo(1.05);
    const int before = GetParam().tidied;
    if (before >= 1) {
      tidyFood();
      advance(kHandOverWait);
    }
    // Not an alternative to the step above: a count of 2 plays the food and then the toys.
    if (before >= 2) {
      tidyToys();
      advance(kHandOverWait);
    }
  }
  // A point where the item, centred on it, meets `part` and not `avoid`:
  // just over the edge of `part` away from `avoid`.
  eng::Vec2 onlyOver(const eng::Node& item, const eng::Node& part, const eng::Node& avoid) {
    const eng::Rect box = part.getBoundingBox(), other = avoid.getBoundingBox();
    const float half = item.getBoundingBox().size.height / 2;
    // Goes to the side of `part` that faces away from `avoid`. The bin's front lies lower than its
    // back, so the point is below the front; for the back it is above.
    const bool above = box.midY() > other.midY();
    // Half the item's height beyond the edge would only touch it; coming 2 units nearer gives an
    // overlap of 2.
    return {box.midX(), above ? box.maxY() + half - 2 : box.minY() - half + 2};
  }
};

TEST_P(DropOnTheTargetPart, CountsWhereOnlyTheTargetCoversAndNotWhereOnlyTheOtherPartDoes) {
  const PartCase& c = GetParam();
  eng::Node* item = findByImage(c.item);
  eng::Node* target = findByImage(c.target);
  eng::Node* other = findByImage(c.other);
  const eng::Vec2 home = item->getPosition();

  const eng::Vec2 onOther = onlyOver(*item, *other, *target);
  const eng::Size size = item->getBoundingBox().size;
  const eng::Rect there(onOther.x - size.width / 2, onOther.y - size.height / 2, size.width,
                        size.height);
  // Checks the premise with the item's box centred on the point: a tall item could still reach the
  // target, and the miss would then prove nothing.
  ASSERT_FALSE(there.intersectsRect(target->getBoundingBox())) << "the point meets the target too";
  ASSERT_TRUE(there.intersectsRect(other->getBoundingBox()));
  carry(item, onOther);
  // The flight home takes a second, and the second carry takes the item where it stands, so it
  // must have landed.
  advance(1.2);
  EXPECT_NEAR(item->getPositionX(), home.x, 0.5f) << "over the other part only: home again";
  EXPECT_NEAR(item->getPositionY(), home.y, 0.5f);

  const eng::Vec2 onTarget = onlyOver(*item, *target, *other);
  carry(item, onTarget);
  advance(1.2);
  // Sums the distances in x and y; an item that flew home again would be within about 1 unit, one
  // that went in is far beyond 5.
  EXPECT_GT(std::abs(item->getPositionX() - home.x) + std::abs(item->getPositionY() - home.y), 5)
      << "over the target only: it goes in";
  // Counts over both drops: the miss gives one, and a second would mean that the target had
  // refused the item.
  EXPECT_EQ(plays("woosh.mp3"), 1) << "only the first drop flew home";
}

INSTANTIATE_TEST_SUITE_P(
    EachContainer, DropOnTheTargetPart,
    ::testing::Values(PartCase{"food", 0, "Item_01.png", "Dust_Bin.png", "Dust_Up_Part.png"},
                      PartCase{"toys", 1, "Item_001.png", "Toy_Box_Front.png", "Toy_Box_Back.png"},
                      PartCase{"clothes", 2, "Item_11.png", "Bag_Up_Part.png",
                               "Bag_Down_Part.png"}));

}  // namespace
}  // namespace test
