// The win: the course stops, the result popup comes and goes with its
// sounds, the river keeps scrolling and the next button leads on once.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "screens/interlude.h"
#include "tests/activities/kayak/kayak_race_fixture.h"

namespace test {
namespace {

// A sixtieth of a second plus a microsecond. Something due at t may show up one frame late, and
// the extra keeps float rounding from failing a comparison that is exactly a frame out.
constexpr double kOneFrame = 1.0 / 60 + 1e-6;
constexpr eng::Vec2 kNextShown{286.73f, 677.62f};

// Brings the race to its win in SetUp, so a test body begins in the frame where the race is won
// and counts its times from winTime.
class KayakWin : public KayakRace {
 protected:
  void SetUp() override {
    KayakRace::SetUp();
    advanceTo(12.05);  // the river and the ambience running
    clearCourse();
    fuelBar()->setPercentage(97.5f);
    putOnHitBox(can(0));
    // Cleared before the winning frame rather than after it, because the sounds due at 0 s are
    // played in that very frame and must stay in the log.
    audio().clearLog();
    // Stepped one frame at a time so that winTime is exact to a frame. The assertion bounds the
    // wait: from 12.05 s the win has until 13 s, and a failure here keeps the test body from
    // running.
    while (!view().raceWon) {
      ASSERT_LT(now(), 13) << "the race was not won";
      frames(1);
    }
    winTime = now();
  }
  void advanceFromWin(double t) { advanceTo(winTime + t); }
  void tapNext() { tap(kNextShown.x, kNextShown.y); }

  double winTime = 0;
};

struct TimedSound {
  const char* file;
  double t;  // from the win
};

TEST_F(KayakWin, ResultSoundsComeAtTheirMoments) {
  constexpr TimedSound kSounds[] = {
      {"cheer.mp3", 0},          {"win_contest_music_korvinelu.mp3", 0},
      {"fix_success.mp3", 0},    {"pop_up_open.mp3", 0.01},
      {"Win_sound.mp3", 0.5},    {"well_done_02_korvinelu.mp3", 2.0},
      {"pop_up_close.mp3", 2.5}, {"pop_up_open.mp3", 3.5},
  };
  advanceFromWin(5);
  // Counts how often each file has come up in the table, so a repeated sound is matched play by
  // play. pop_up_open.mp3 at 0.01 is compared with times[0] and its second entry, at 3.5, with
  // times[1]. Entries of one file must therefore stand in time order.
  std::map<std::string, std::size_t> seen;
  for (const TimedSound& sound : kSounds) {
    SCOPED_TRACE(testing::Message() << sound.file << " at " << sound.t);
    const auto times = soundTimes(sound.file);
    const std::size_t nth = seen[sound.file]++;
    // Fatal, since the next line would otherwise index past the recorded plays.
    ASSERT_LT(nth, times.size());
    EXPECT_NEAR(times[nth] - winTime, sound.t, kOneFrame);
  }
  // The loop accepts extra plays after the ones it looks for; these counts rule them out for the
  // popup.
  EXPECT_EQ(soundTimes("pop_up_open.mp3").size(), 2u);
  EXPECT_EQ(soundTimes("pop_up_close.mp3").size(), 1u);
}

TEST_F(KayakWin, CourseStopsAndTheGirlPaddlesInTheMiddle) {
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(can(i)->isVisible());
    EXPECT_EQ(can(i)->getNumberOfRunningActions(), i == 0 ? 1 : 0);  // C1's fade-back only
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(log(i)->isVisible());
    EXPECT_EQ(log(i)->getNumberOfRunningActions(), 0);
  }
  EXPECT_EQ(girl()->getPosition(), eng::Vec2(512, 384));
  EXPECT_EQ(girl2()->getPosition(), eng::Vec2(512, 384));
  advanceFromWin(3);
  // Unequal visibility means exactly one of the two paddle frames is shown, whichever it is.
  EXPECT_NE(girl()->isVisible(), girl2()->isVisible()) << "they keep taking turns";
  // Checked again long after the win, so a can that came back into view late would be caught.
  advanceFromWin(10);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(can(i)->isVisible());
}

TEST_F(KayakWin, RiverRestartsFromHomeAndScrollsAtThreeHundredUnitsASecond) {
  EXPECT_EQ(tile(0)->getPosition(), eng::Vec2(0, 0));
  EXPECT_EQ(tile(1)->getPosition(), eng::Vec2(1024, 0));
  // Sampled twice exactly one second apart, so the 300 units are measured without depending on the
  // frame in which the scroll began.
  advanceFromWin(0.05);
  const float a = tile(0)->getPositionX();
  advanceFromWin(1.05);
  EXPECT_FLOAT_EQ(tile(0)->getPositionX(), a - 300);
  // By now the river has moved about 5.05 * 300 = 1515 units. Tile B stands near 1024 - 1515 =
  // -491 and tile A, moved on by two widths, near -1515 + 2048 = 533, which puts B 1024 to the
  // left of A.
  advanceFromWin(5.05);
  const float wrapped = tile(0)->getPositionX();
  EXPECT_FLOAT_EQ(tile(1)->getPositionX() - wrapped, -1024) << "tile A has wrapped behind B";
  EXPECT_GT(wrapped, 0);
}

TEST_F(KayakWin, ResultPopupCelebrationAndFuelBarFollowTheTimeline) {
  eng::Node* popup = resultPopup();
  eng::Node* celebration = findByImage("Tozzle_Fullscreen.plist");
  eng::Node* frame = findByImage("Progress_Bar_02514.png");
  EXPECT_EQ(celebration->getGlobalZOrder(), 1);

  advanceFromWin(0.5 + kOneFrame);
  EXPECT_EQ(popup->getPosition(), eng::Vec2(0, 0));
  EXPECT_TRUE(view().dragLocked);
  EXPECT_FALSE(celebration->isVisible());
  advanceFromWin(1.5);
  EXPECT_TRUE(celebration->isVisible());
  advanceFromWin(2.45);
  EXPECT_FALSE(celebration->isVisible());
  EXPECT_EQ(popup->getPosition(), eng::Vec2(0, 0));
  // Just before 3 s the bar is still at its racing place; a tenth of a second after 3 s it has
  // gone off to the left together with its frame.
  advanceFromWin(2.95);
  EXPECT_NEAR(fuelBar()->getPositionX(), 60.53f, 0.01f);
  advanceFromWin(3.0 + kOneFrame);
  EXPECT_EQ(popup->getPosition(), eng::Vec2(0, 2000));
  advanceFromWin(3.1 + kOneFrame);
  EXPECT_NEAR(fuelBar()->getPositionX(), -100, 0.01f);
  EXPECT_NEAR(frame->getPositionX(), -100, 0.01f);
  EXPECT_FLOAT_EQ(fuelBar()->getPositionY(), 384);
}

TEST_F(KayakWin, NextButtonComesIntoViewAndPulses) {
  // Before the win the button waits at x 1286.73, a thousand units to the right; two frames are
  // enough to bring it in.
  advanceFromWin(kOneFrame * 2);
  EXPECT_NEAR(nextButton()->getPositionX(), kNextShown.x, 0.01f);
  EXPECT_NEAR(nextButton()->getPositionY(), kNextShown.y, 0.01f);
  advanceFromWin(0.25);
  EXPECT_GT(nextButton()->getScaleX(), 1.0f);
}

TEST_F(KayakWin, NextButtonLeadsToTheInterludeOnce) {
  advanceFromWin(4);
  // Looked up before the tap, because the tap starts the change of scene and the button belongs to
  // the old one.
  eng::Node* next = nextButton();
  audio().clearLog();
  tapNext();
  EXPECT_EQ(game::level_count, 2);
  ASSERT_GE(audio().log().size(), 2u);
  EXPECT_EQ(audio().log()[0].op, "stopAllEffects");
  EXPECT_EQ(audio().log()[1].op, "playEffect");
  EXPECT_EQ(audio().log()[1].file, "button_touch123.mp3");
  EXPECT_FALSE(next->isVisible());
  // The race is still there, fading out, and the interlude is running.
  EXPECT_TRUE(director().isInTransition());

  // A second tap at the same place during the fade must not count: one click sound in all.
  tapNext();
  EXPECT_EQ(plays("button_touch123.mp3"), 1);

  // The two waits bracket the 0.8 s fade, one frame before its end and one frame after it.
  advance(0.8 - kOneFrame);
  EXPECT_TRUE(director().isInTransition());
  advance(2 * kOneFrame);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_EQ(runningClassName(), "LoadingScreen_Velmor");
  EXPECT_NE(runningLayer<game::Interlude>(), nullptr);
}

// Built on KayakRace rather than KayakWin, so the race is still being run.
TEST_F(KayakRace, NextButtonIsOutOfReachBeforeTheWin) {
  advanceTo(kRaceStart + 1);
  EXPECT_NEAR(nextButton()->getPositionX(), 1286.73f, 0.01f);
  // Touches the right edge of the screen at the button's own height, the nearest a finger can get
  // to it.
  tap(1023, 677.62f);
  EXPECT_EQ(game::level_count, 0);
  EXPECT_EQ(plays("button_touch123.mp3"), 0);
  EXPECT_FALSE(director().isInTransition());
}

}  // namespace
}  // namespace test
