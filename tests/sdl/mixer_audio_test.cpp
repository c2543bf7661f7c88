// The SDL_mixer backend on the dummy audio driver: effects controlled by
// handle, handles that outlive their sound, silence for missing files, music
// state, the calls made before the device opens, and where a sound's file
// is found (the asset directory's own, else the sound pack's). Channel states are read
// back from SDL_mixer itself.
#include "engine/backends/sdl/mixer_audio.h"
#include "engine/backends/sdl/sound_file.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "tests/support/scene_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

// A mono 16-bit WAV of silence lasting `seconds`.
void writeWav(const std::filesystem::path& file, double seconds) {
  constexpr std::uint32_t kRate = 22050;
  // Fractions are cut off: 0.01 seconds gives 220 samples and 440 data bytes, 5 seconds gives
  // 110250 samples and 220500 bytes.
  const auto samples = static_cast<std::uint32_t>(kRate * seconds);
  const std::uint32_t dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // Both writers copy the integer's bytes as the host holds them. WAV fields are little-endian, so
  // the header comes out right only on a little-endian machine.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts everything after its own 8 bytes: 4 for "WAVE", 24 for the format chunk,
  // 8 for the data chunk's header, then the samples.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  // Bytes per second, then bytes per sample frame, then bits per sample: one channel of 16 bits
  // makes each frame 2 bytes.
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  std::string silence(dataBytes, '\0');
  out.write(silence.data(), silence.size());
}

// The backend on the dummy driver, its device not yet open.
class MixerFixture : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // Must be set before openDevice(), because SDL picks its audio driver when its audio subsystem
    // starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    writeWav(dir_ / "long.wav", 5);
    writeWav(dir_ / "blip.wav", 0.01);
    director().imageCache().setAssetDir(dir_);
    audio_ = eng::sdl::createMixerAudio();
  }
  void TearDown() override {
    // The backend goes before the base fixture is torn down. A device left open here would also
    // upset the check in MixerBeforeTheDevice that SDL audio is not initialised.
    audio_.reset();
    SceneFixture::TearDown();
  }

  // SDL_mixer counts a paused channel as playing too, so pausing an effect raises paused() and
  // leaves playing() as it was.
  static int playing() { return Mix_Playing(-1); }
  static int paused() { return Mix_Paused(-1); }

  // Declared before dir_, which is initialised from it; swapping the two would read the path of an
  // object not yet constructed.
  const test::ScratchDir scratch_{"audio"};
  const std::filesystem::path dir_ = scratch_.path();
  std::unique_ptr<eng::sdl::MixerAudio> audio_;
};

class MixerAudioTest : public MixerFixture {
 protected:
  void SetUp() override {
    MixerFixture::SetUp();
    audio_->openDevice();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a closed
    // device.
    ASSERT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the dummy device did not open";
  }
};

using MixerBeforeTheDevice = MixerFixture;

// Makes its calls in three states (left running, paused, stopped) while no device exists, then
// compares SDL_mixer's own counts after opening with what those calls should add up to.
TEST_F(MixerBeforeTheDevice, WhatWasAskedStartsWhenTheDeviceOpensInTheStateTheCallsLeftIt) {
  audio_->setMusicVolume(0.5f);
  audio_->playMusic("long.wav", true);
  const auto kept = audio_->playEffect("long.wav", true, 1, 0, 1);
  const auto held = audio_->playEffect("long.wav", true, 1, 0, 1);
  audio_->pauseEffect(held);
  const auto stopped = audio_->playEffect("long.wav", true, 1, 0, 1);
  audio_->stopEffect(stopped);
  audio_->preloadEffect("nothere.mp3");
  // The answer follows what was asked of the backend, since the mixer has nothing to play yet.
  EXPECT_TRUE(audio_->isMusicPlaying());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing reaches the device before it opens";
  EXPECT_TRUE(warnings().empty());

  audio_->openDevice();
  ASSERT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // Passing -1 reads the level without changing it; volume 0.5 of the mixer's full 128 is 64.
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  EXPECT_EQ(playing(), 2) << "the stopped effect never plays";
  EXPECT_EQ(paused(), 1);
  EXPECT_EQ(warnings().size(), 1u) << "the preload is read once the device is open";
  // Their handles reach the channels they got.
  audio_->resumeEffect(held);
  EXPECT_EQ(paused(), 0);
  audio_->stopEffect(kept);
  audio_->stopEffect(held);
  EXPECT_EQ(playing(), 0);
}

TEST_F(MixerAudioTest, EffectsArePausedResumedAndStoppedByHandle) {
  const auto first = audio_->playEffect("long.wav", false, 1, 0, 1);
  const auto second = audio_->playEffect("long.wav", true, 1, 0, 1);
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, 0u);
  EXPECT_NE(first, second);
  EXPECT_EQ(playing(), 2);

  audio_->pauseEffect(first);
  EXPECT_EQ(paused(), 1);
  audio_->resumeEffect(first);
  EXPECT_EQ(paused(), 0);
  audio_->stopEffect(first);
  EXPECT_EQ(playing(), 1);
  audio_->stopEffect(first);  // already stopped: nothing happens
  EXPECT_EQ(playing(), 1);
  audio_->stopEffect(second);
  EXPECT_EQ(playing(), 0);
}

TEST_F(MixerAudioTest, AllEffectsPauseResumeAndStopTogether) {
  audio_->playEffect("long.wav", false, 1, 0, 1);
  audio_->playEffect("long.wav", true, 1, 0, 1);
  audio_->pauseAllEffects();
  EXPECT_EQ(paused(), 2);
  audio_->resumeAllEffects();
  EXPECT_EQ(paused(), 0);
  audio_->stopAllEffects();
  EXPECT_EQ(playing(), 0);
}

TEST_F(MixerBeforeTheDevice, ResumingAllBringsBackOnlyWhatPausingAllPaused) {
  for (const bool openFirst : {true, false}) {
    SCOPED_TRACE(openFirst ? "the device open from the start" : "the device opened in between");
    // The new backend is created before the assignment destroys the old one, so in the second
    // round two exist for a moment while the first still has its device open.
    audio_ = eng::sdl::createMixerAudio();
    if (openFirst) audio_->openDevice();
    audio_->playEffect("long.wav", true, 1, 0, 1);
    const auto putDown = audio_->playEffect("long.wav", true, 1, 0, 1);
    audio_->pauseEffect(putDown);
    audio_->pauseAllEffects();
    // In the first round the device is already open, and this second call must leave both effects
    // paused. In the second round the effects first reach the mixer here, and must arrive paused.
    audio_->openDevice();
    EXPECT_EQ(paused(), 2);
    audio_->resumeAllEffects();
    EXPECT_EQ(paused(), 1) << "the effect the game paused itself stays paused";
    audio_->resumeEffect(putDown);
    EXPECT_EQ(paused(), 0);
  }
}

TEST_F(MixerAudioTest, UnknownHandlesAreIgnored) {
  const auto handle = audio_->playEffect("long.wav", false, 1, 0, 1);
  // Zero is not a handle playEffect gives out, as the other tests check, and the second value was
  // not returned to this test.
  for (eng::Audio::Handle unknown : {0u, handle + 100}) {
    audio_->pauseEffect(unknown);
    audio_->stopEffect(unknown);
  }
  EXPECT_EQ(playing(), 1);
  EXPECT_EQ(paused(), 0);
}

TEST_F(MixerAudioTest, FinishedHandleDoesNotReachTheNextSoundOnItsChannel) {
  const auto old = audio_->playEffect("blip.wav", false, 1, 0, 1);
  // Polls every 10 ms for about two seconds at most, so the test moves on as soon as the sound
  // ends and cannot hang if it never does.
  for (int waited = 0; playing() > 0 && waited < 2000; waited += 10) SDL_Delay(10);
  ASSERT_EQ(playing(), 0) << "the short sound never finished";

  // The free channel the blip had is the first free one again.
  const auto next = audio_->playEffect("long.wav", true, 1, 0, 1);
  // The old handle must count as finished even though its channel is busy again. If handles stood
  // for channels alone, these two calls would pause and stop the new sound.
  audio_->pauseEffect(old);
  audio_->stopEffect(old);
  EXPECT_EQ(playing(), 1);
  EXPECT_EQ(paused(), 0);
  audio_->stopEffect(next);
  EXPECT_EQ(playing(), 0);
}

TEST_F(MixerAudioTest, MissingEffectPlaysSilenceWithAHandle) {
  const auto handle = audio_->playEffect("nothere.mp3", true, 1, 0, 1);
  EXPECT_NE(handle, 0u);
  audio_->pauseEffect(handle);
  audio_->resumeEffect(handle);
  audio_->stopEffect(handle);
  audio_->playEffect("nothere.mp3", false, 1, 0, 1);
  audio_->preloadEffect("nothere.mp3");
  audio_->preloadEffect("nothere either.mp3");
  EXPECT_EQ(playing(), 0);
  // Missing files share one warning, however many there are.
  EXPECT_EQ(warnings().size(), 1u);
}

// A sound file that is a FIFO (or any other file that is no regular file)
// plays silence with a warning of its own instead of blocking the game on
// its first read. Should it block, the test fails and then opens the FIFOs
// for writing and closes them, so the blocked read ends.
TEST_F(MixerAudioTest, SoundFileThatIsAFifoPlaysSilenceInsteadOfBlocking) {
  const std::filesystem::path music = dir_ / "music.mp3", effect = dir_ / "effect.mp3";
  ASSERT_EQ(mkfifo(music.c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(effect.c_str(), 0600), 0);
  std::promise<void> done;
  std::future<void> finished = done.get_future();
  // The calls run on their own thread so that the test can time out on them instead of hanging
  // with them.
  std::thread player([&] {
    audio_->playMusic("music.mp3", true);
    audio_->playEffect("effect.mp3", false, 1, 0, 1);
    audio_->preloadEffect("effect.mp3");
    done.set_value();
  });
  const bool returned = finished.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
  EXPECT_TRUE(returned) << "reading a FIFO blocked the audio";
  while (finished.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
    for (const auto& fifo : {music, effect}) {
      // A non-blocking open for writing succeeds only while a reader has the FIFO open. Closing it
      // then gives that reader end of file. The loop repeats because the music and the effect
      // calls can block one after the other.
      const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) close(fd);
    }
  }
  // The join comes before the fatal assertion below: returning with the thread still joinable
  // would end the whole process.
  player.join();
  EXPECT_EQ(playing(), 0);
  EXPECT_TRUE(audio_->isMusicPlaying()) << "silence stands in for the music";
  // One warning for each file; preloading the effect after playing it adds none.
  ASSERT_EQ(warnings().size(), 2u);
  for (const std::string& warning : warnings())
    EXPECT_NE(warning.find("not a regular file"), std::string::npos) << warning;
}

TEST_F(MixerAudioTest, MusicStateFollowsTheCalls) {
  // The same sequence runs for a real file and a missing one, so the reported state must come from
  // the calls and not from whether sound is heard.
  for (const char* file : {"long.wav", "nothere.mp3"}) {
    SCOPED_TRACE(file);
    audio_->playMusic(file, true);
    EXPECT_EQ(audio_->musicFile(), file);
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->pauseMusic();
    EXPECT_FALSE(audio_->isMusicPlaying());
    audio_->resumeMusic();
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->stopMusic();
    EXPECT_FALSE(audio_->isMusicPlaying());
  }
  audio_->playMusic("long.wav", true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  audio_->pauseMusic();
  // Mix_PlayingMusic() stays 1 for paused music, so the pause has to be read separately.
  EXPECT_EQ(Mix_PausedMusic(), 1);
}

TEST_F(MixerAudioTest, VolumesMapToMixerLevels) {
  struct Case {
    float volume, kept;
    int level;
  };
  // Volumes are clamped to 0..1 before scaling by 128: 2 is kept as 1 and gives 128, -1 is kept as
  // 0 and gives 0.
  const Case cases[] = {{0.5f, 0.5f, 64}, {1, 1, 128}, {0, 0, 0}, {2, 1, 128}, {-1, 0, 0}};
  audio_->playMusic("long.wav", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    audio_->setMusicVolume(c.volume);
    EXPECT_FLOAT_EQ(audio_->musicVolume(), c.kept);
    EXPECT_EQ(Mix_VolumeMusic(-1), c.level);
  }
  audio_->setEffectsVolume(0.5f);
  audio_->playEffect("long.wav", false, 1, 0, 0.5f);
  // Channel 0 is the first free one, as no other effect has been played. The two factors multiply:
  // 0.5 x 0.5 x 128 = 32.
  EXPECT_EQ(Mix_Volume(0, -1), 32);  // gain 0.5 at effects volume 0.5
}

TEST(SoundFile, TheAssetDirectorysOwnFileWinsOverThePacks) {
  const test::ScratchDir dir("sound-file");
  std::filesystem::create_directories(dir / eng::sdl::kSoundPackFolder);
  const std::filesystem::path pack = dir.path() / eng::sdl::kSoundPackFolder;
  for (const char* name : {"both.mp3", "own.mp3"}) std::ofstream(dir / name) << "x";
  for (const char* name : {"both.mp3", "packed.mp3"}) std::ofstream(pack / name) << "x";
  struct Case {
    const char* name;
    std::filesystem::path expected;
  };
  // A name found in neither place resolves to the asset directory's path, although no file is
  // there.
  const Case cases[] = {{"both.mp3", dir / "both.mp3"},
                        {"own.mp3", dir / "own.mp3"},
                        {"packed.mp3", pack / "packed.mp3"},
                        {"neither.mp3", dir / "neither.mp3"}};
  for (const Case& c : cases)
    EXPECT_EQ(eng::sdl::soundFile(dir.path(), c.name), c.expected) << c.name;
}

TEST_F(MixerAudioTest, ThePacksSoundPlaysUnlessTheAssetDirectoryHasItsOwn) {
  const std::filesystem::path pack = dir_ / eng::sdl::kSoundPackFolder;
  std::filesystem::create_directories(pack);
  writeWav(pack / "packed.wav", 5);
  writeWav(pack / "shadowed.wav", 5);
  // The two files of this name differ only in length, which is how the test tells them apart: the
  // pack's would last 5 seconds, this one 0.01.
  writeWav(dir_ / "shadowed.wav", 0.01);
  audio_->playMusic("packed.wav", true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  audio_->playEffect("packed.wav", false, 1, 0, 1);
  audio_->playEffect("shadowed.wav", false, 1, 0, 1);
  // Music has no channel of its own in this count, so the 2 are the effects alone.
  EXPECT_EQ(playing(), 2);
  // Had the pack's long file been chosen, both effects would outlast the two-second wait and the
  // count would stay at 2.
  for (int waited = 0; playing() > 1 && waited < 2000; waited += 10) SDL_Delay(10);
  EXPECT_EQ(playing(), 1) << "the asset directory's own short sound played, and ended";
  EXPECT_TRUE(warnings().empty());
}

}  // namespace
