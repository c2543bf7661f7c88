/*
 * Checks an audio backend that plays nothing but keeps the state of music and effects and logs the
 * calls made to it. The clock is a function supplied by the fixture, so a test sets the game time
 * by assigning to a variable and can then compare the logged times exactly. Effects are addressed
 * by the handles that playEffect returns, and a pause of a single effect is kept apart from a
 * pause of all of them. The log can be read in place or taken away, which empties it.
 */
#include "engine/audio/recording_audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::RecordingAudio;
using State = RecordingAudio::EffectState;

class RecordingAudioTest : public ::testing::Test {
 protected:
  double now = 0;
  // The function reads the member now at the time of each call, so a later assignment takes effect
  // on the next logged entry.
  RecordingAudio audio{[this] { return now; }};

  // Reduces the log to its operation names, so that the order of calls can be compared in one
  // step.
  std::vector<std::string> ops() const {
    std::vector<std::string> out;
    for (const auto& call : audio.log()) out.push_back(call.op);
    return out;
  }
};

TEST_F(RecordingAudioTest, MusicPlaysPausesResumesAndStops) {
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.playMusic("bg.mp3", true);
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_TRUE(audio.isMusicLooping());
  EXPECT_EQ(audio.musicFile(), "bg.mp3");
  audio.pauseMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.resumeMusic();
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.stopMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  // Resuming stopped music does not start it again.
  audio.resumeMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  // Playing again after a pause clears the pause.
  audio.playMusic("bg.mp3", true);
  audio.pauseMusic();
  // New music replaces the file and the loop flag as well as lifting the pause.
  audio.playMusic("other.mp3", false);
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_EQ(audio.musicFile(), "other.mp3");
  EXPECT_FALSE(audio.isMusicLooping());
}

TEST_F(RecordingAudioTest, EffectHandlesStartAtOneAndEachHasItsOwnState) {
  const auto a = audio.playEffect("a.mp3", true, 1, 0, 1);
  const auto b = audio.playEffect("b.mp3", false, 1, 0, 0.5f);
  const auto c = audio.playEffect("c.mp3", true, 1, 0, 1);
  // Handles count up from 1 in the order of playing, which leaves 0 free as a handle that belongs
  // to no effect.
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 2u);
  EXPECT_EQ(c, 3u);
  EXPECT_EQ(audio.effectFile(b), "b.mp3");

  audio.pauseEffect(a);
  audio.stopEffect(c);
  EXPECT_EQ(audio.effectState(a), State::Paused);
  EXPECT_EQ(audio.effectState(b), State::Playing);
  EXPECT_EQ(audio.effectState(c), State::Stopped);

  // A stopped effect stays stopped whatever comes after.
  audio.resumeEffect(c);
  // Only b is still playing at this point, so it is the only effect that the pause of all really
  // stops and that the resume of all brings back.
  audio.pauseAllEffects();
  EXPECT_EQ(audio.effectState(b), State::Paused);
  audio.resumeAllEffects();
  EXPECT_EQ(audio.effectState(a), State::Paused) << "paused by the game before the pause of all";
  EXPECT_EQ(audio.effectState(b), State::Playing);
  EXPECT_EQ(audio.effectState(c), State::Stopped);
  audio.stopAllEffects();
  for (const auto h : {a, b, c}) EXPECT_EQ(audio.effectState(h), State::Stopped);
}

// The exit popup pauses every sound and resumes them when it closes: a tool
// sound the scene had paused (the tool is put down) must not start playing.
TEST_F(RecordingAudioTest, ResumingAllBringsBackOnlyWhatPausingAllPaused) {
  // Four effects cover the four histories: playing throughout, paused beforehand, paused while all
  // are paused, and paused beforehand but resumed in between.
  const auto playing = audio.playEffect("hiss.mp3", true, 1, 0, 1);
  const auto putDown = audio.playEffect("rub.mp3", true, 1, 0, 1);
  const auto pausedDuring = audio.playEffect("a.mp3", true, 1, 0, 1);
  const auto resumedDuring = audio.playEffect("b.mp3", true, 1, 0, 1);
  audio.pauseEffect(putDown);
  audio.pauseEffect(resumedDuring);
  audio.pauseAllEffects();
  // Pausing an effect that the pause of all already holds makes it the game's own pause, so it
  // outlasts the resume of all.
  audio.pauseEffect(pausedDuring);
  // This lifts the game's own pause, and the effect is expected to play once the pause of all is
  // over.
  audio.resumeEffect(resumedDuring);
  audio.resumeAllEffects();
  EXPECT_EQ(audio.effectState(playing), State::Playing);
  EXPECT_EQ(audio.effectState(putDown), State::Paused);
  EXPECT_EQ(audio.effectState(pausedDuring), State::Paused);
  EXPECT_EQ(audio.effectState(resumedDuring), State::Playing);
  audio.resumeEffect(putDown);
  EXPECT_EQ(audio.effectState(putDown), State::Playing) << "the game can still resume its own";
}

TEST_F(RecordingAudioTest, UnknownHandlesAreIgnoredButLogged) {
  const auto a = audio.playEffect("a.mp3", true, 1, 0, 1);
  // None of the three handles exists: 0 is not handed out, 77 is far ahead, and a + 1 would be the
  // next one.
  audio.pauseEffect(0);
  audio.stopEffect(77);
  audio.resumeEffect(a + 1);
  EXPECT_EQ(audio.effectState(a), State::Playing);
  // An unknown handle reads as stopped and with an empty file name, so a caller may ask without
  // checking first.
  EXPECT_EQ(audio.effectState(77), State::Stopped);
  EXPECT_EQ(audio.effectFile(77), "");
  // One playEffect and the three calls with unknown handles. The size is asserted because the
  // lines below index the log.
  ASSERT_EQ(audio.log().size(), 4u);
  EXPECT_EQ(audio.log()[2].op, "stopEffect");
  EXPECT_EQ(audio.log()[2].handle, 77u);
}

TEST_F(RecordingAudioTest, EveryCallIsLoggedWithTheGameTime) {
  audio.preloadEffect("142.mp3");
  now = 0.5;
  audio.playMusic("bg.mp3", true);
  // Made at the same game time as playMusic, so order in the log, not time, tells such calls
  // apart.
  audio.setMusicVolume(0.5f);
  now = 1.25;
  const auto h = audio.playEffect("142.mp3", false, 1, 0, 0.8f);
  audio.pauseAllEffects();
  // Deliberately out of range: both the log entry and the stored volume must show 1.
  audio.setEffectsVolume(2);

  EXPECT_EQ(ops(), (std::vector<std::string>{"preloadEffect", "playMusic", "setMusicVolume",
                                             "playEffect", "pauseAllEffects", "setEffectsVolume"}));
  const auto& log = audio.log();
  EXPECT_EQ(log[0].t, 0);
  EXPECT_EQ(log[1].t, 0.5);
  EXPECT_TRUE(log[1].loop);
  EXPECT_EQ(log[1].file, "bg.mp3");
  // The value field holds the volume for the volume calls and, for playEffect, its last argument.
  // Exact comparison works because the numbers are stored unchanged.
  EXPECT_EQ(log[2].value, 0.5f);
  EXPECT_EQ(log[3].t, 1.25);
  EXPECT_EQ(log[3].handle, h);
  EXPECT_EQ(log[3].value, 0.8f);
  EXPECT_FALSE(log[3].loop);
  // Volumes are kept within 0..1.
  EXPECT_EQ(log[5].value, 1.0f);
  EXPECT_EQ(audio.effectsVolume(), 1.0f);
  EXPECT_EQ(audio.preloaded(), std::vector<std::string>{"142.mp3"});
}

TEST_F(RecordingAudioTest, TakeLogHandsOverOnlyTheNewCalls) {
  audio.playEffect("a.mp3", false, 1, 0, 1);
  // Taking the log also clears it, so the second take holds only the call made in between.
  EXPECT_EQ(audio.takeLog().size(), 1u);
  EXPECT_TRUE(audio.log().empty());
  audio.stopAllEffects();
  const auto second = audio.takeLog();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].op, "stopAllEffects");
}

}  // namespace
