#include "engine/backends/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/backends/sdl/effect_preloads.h"
#include "engine/backends/sdl/late_library.h"
#include "engine/backends/sdl/sound_file.h"
#include "engine/core/log.h"
#include "engine/runtime/director.h"

namespace eng::sdl {
namespace {

constexpr int kFrequency = 44100;
// Passed to Mix_OpenAudio as its chunk size, which SDL_mixer counts in sample frames: 1024 at
// 44100 Hz is about 23 ms of sound.
constexpr int kChunkBytes = 1024;
constexpr int kChannels = 32;
// The limit for start(), which doubles the channels when all are busy: 32, 64, 128, 256.
constexpr int kMaxChannels = 256;

// Maps 0..1 to SDL_mixer's 0..128, so 0.5 gives 64; values outside the range are clamped first.
int toMixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::string assetPath(const std::string& file) {
  return soundFile(Director::instance().imageCache().assetDir(), file).string();
}

// One warning for a sound that cannot be loaded. Sound files that are not
// there at all (the art and sound come separately) share a single warning,
// so a checkout without them does not print one line per sound; a file that
// is there but broken, or is no regular file, gets its own.
void warnLoadFailure(const std::string& kind, const std::string& file, const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) {
    log::warnOnce("sound:missing", "sound files are missing from the asset directory (first: " +
                                       file + "); missing sounds play silence");
    return;
  }
  const std::string why =
      std::filesystem::is_regular_file(status) ? Mix_GetError() : "not a regular file";
  log::warnOnce(kind + ":" + file, kind + " " + path + ": " + why + "; playing silence");
}

// Whether `path` may be handed to the decoder: only a regular file is. A FIFO
// or a device would block the first read for good, and the game with it.
bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Has C linkage because a C library calls it through a pointer; the empty body drops the message.
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// With no sound card ALSA prints a screenful of its own errors; the game
// says it in one warning instead. SDL loads the same library, so its
// handler is set before SDL opens it.
void quietAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  static LateLibrary alsa("libasound.so.2");
  int (*setHandler)(Handler) = nullptr;
  // Where the library or the function is not there, bind() returns false and nothing is changed.
  if (alsa.bind(setHandler, "snd_lib_error_set_handler")) setHandler(&ignoreAlsaError);
}

// The SDL_mixer functions the backend calls, bound when the device is to
// open (see late_library.h), in full or not at all.
struct MixerLibrary {
  decltype(&Mix_Init) Init = nullptr;
  decltype(&Mix_Quit) Quit = nullptr;
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_HaltMusic) HaltMusic = nullptr;
  decltype(&Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_LoadMUS) LoadMUS = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
  decltype(&Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&Mix_PauseMusic) PauseMusic = nullptr;
  decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
  decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_SetPanning) SetPanning = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_Paused) Paused = nullptr;
};

// Binds on the first call and gives the same answer from then on. After a failure each call
// returns null, with the reason still held by `file`.
const MixerLibrary* mixerLibrary(std::string* error) {
  static LateLibrary file("libSDL2_mixer-2.0.so.0");
  static const MixerLibrary bound = [] {
    MixerLibrary library;
    // The && chain stops at the first function that cannot be bound, so file.error() speaks of
    // that one.
    const bool all =
        file.bind(library.Init, "Mix_Init") && file.bind(library.Quit, "Mix_Quit") &&
        file.bind(library.OpenAudio, "Mix_OpenAudio") &&
        file.bind(library.CloseAudio, "Mix_CloseAudio") &&
        file.bind(library.AllocateChannels, "Mix_AllocateChannels") &&
        file.bind(library.HaltChannel, "Mix_HaltChannel") &&
        file.bind(library.HaltMusic, "Mix_HaltMusic") &&
        file.bind(library.FreeMusic, "Mix_FreeMusic") &&
        file.bind(library.FreeChunk, "Mix_FreeChunk") &&
        file.bind(library.LoadMUS, "Mix_LoadMUS") &&
        file.bind(library.LoadWAV_RW, "Mix_LoadWAV_RW") &&
        file.bind(library.VolumeMusic, "Mix_VolumeMusic") &&
        file.bind(library.PlayMusic, "Mix_PlayMusic") &&
        file.bind(library.PauseMusic, "Mix_PauseMusic") &&
        file.bind(library.ResumeMusic, "Mix_ResumeMusic") &&
        file.bind(library.PlayingMusic, "Mix_PlayingMusic") &&
        file.bind(library.PlayChannelTimed, "Mix_PlayChannelTimed") &&
        file.bind(library.Volume, "Mix_Volume") &&
        file.bind(library.SetPanning, "Mix_SetPanning") && file.bind(library.Pause, "Mix_Pause") &&
        file.bind(library.Resume, "Mix_Resume") && file.bind(library.Playing, "Mix_Playing") &&
        file.bind(library.Paused, "Mix_Paused");
    // A partial set is replaced by an empty one, so no caller can meet a table with some pointers
    // null.
    return all ? library : MixerLibrary{};
  }();
  // Init is set only when the whole set is, so it answers for all of them.
  if (bound.Init) return &bound;
  if (error) *error = file.error();
  return nullptr;
}

class SdlMixerAudio : public MixerAudio {
 public:
  SdlMixerAudio() = default;

  void openDevice() override {
    if (device_ != Device::Waiting) return;
    device_ = Device::Missing;
    std::map<Handle, Waiting> waiting = std::move(waiting_);
    std::set<std::string> preloads = std::move(preloads_);
    waiting_.clear();
    preloads_.clear();
    std::string why;
    mix_ = mixerLibrary(&why);
    if (!mix_) {
      log::warn("no sound: " + why);
      return;
    }
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log::warn(std::string("no sound: ") + SDL_GetError());
      return;
    }
    mix_->Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (mix_->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
      log::warn(std::string("no sound device (") + Mix_GetError() + "); the game runs silent");
      mix_->Quit();
      // The audio subsystem stays up until the process ends: shutting it
      // down waits for ALSA's hot-plug thread (about 0.1 s).
      return;
    }
    device_ = Device::Open;
    channels_ = mix_->AllocateChannels(kChannels);
    if (musicPlaying_) startMusic();
    for (const auto& [handle, effect] : waiting) {
      const int channel = start(handle, effect.file, effect.loop, effect.pan, effect.gain);
      if (channel >= 0 && effect.paused) mix_->Pause(channel);
    }
    for (const std::string& file : preloads) preload(file);
  }

  ~SdlMixerAudio() override {
    // Music and chunks are loaded only while the device is open, so in the other states there are
    // none to free.
    if (device_ != Device::Open) return;
    // Playback ends before the music and chunks are freed, since a playing channel reads from its
    // chunk. Both are freed before the device closes.
    mix_->HaltChannel(-1);
    mix_->HaltMusic();
    if (music_) mix_->FreeMusic(music_);
    for (auto& [file, chunk] : chunks_)
      if (chunk) mix_->FreeChunk(chunk);
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  // --- music --------------------------------------------------------------

  void playMusic(const std::string& file, bool loop) override {
    // Frees the previous music first, as startMusic() overwrites music_ without looking at it.
    stopMusic();
    musicFile_ = file;
    musicLoop_ = loop;
    musicPlaying_ = true;
    musicPaused_ = false;
    if (device_ == Device::Open) startMusic();
  }

  void stopMusic() override {
    musicPlaying_ = musicPaused_ = false;
    // Null before the device opens, without a device, and when the file could not be loaded; the
    // flags are then all there is to reset.
    if (!music_) return;
    mix_->HaltMusic();
    mix_->FreeMusic(music_);
    music_ = nullptr;
  }

  void pauseMusic() override {
    if (!musicPlaying_) return;
    musicPaused_ = true;
    if (music_) mix_->PauseMusic();
  }

  void resumeMusic() override {
    if (!musicPlaying_ || !musicPaused_) return;
    musicPaused_ = false;
    if (music_) mix_->ResumeMusic();
  }

  bool isMusicPlaying() const override {
    // Music that ran out (played once) has stopped; silence never runs out.
    if (music_ && !musicPaused_ && !mix_->PlayingMusic()) return false;
    return musicPlaying_ && !musicPaused_;
  }

  // The volume is kept in every state, and startMusic() applies it to music that starts later.
  void setMusicVolume(float volume) override {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_ == Device::Open) mix_->VolumeMusic(toMixVolume(musicVolume_));
  }
  float musicVolume() const override { return musicVolume_; }
  const std::string& musicFile() const override { return musicFile_; }

  // --- effects ------------------------------------------------------------

  void preloadEffect(const std::string& file) override {
    if (device_ == Device::Waiting)
      preloads_.insert(file);
    else
      preload(file);
  }

  Handle playEffect(const std::string& file, bool loop, float /*pitch*/, float pan,
                    float gain) override {
    // The caller gets a handle even when nothing will sound; later calls with it find no channel
    // and do nothing.
    Handle handle = nextHandle_++;
    // If the counter comes round to 0 it moves on to 1, so 0 is not given out as a handle.
    if (nextHandle_ == 0) nextHandle_ = 1;
    if (device_ == Device::Waiting)
      waiting_[handle] = {file, loop, pan, gain};
    else
      start(handle, file, loop, pan, gain);
    return handle;
  }

  void pauseEffect(Handle handle) override {
    // An effect paused by itself leaves the group, so resumeAllEffects() will not wake it.
    pausedByAll_.erase(handle);
    if (auto found = waiting_.find(handle); found != waiting_.end()) found->second.paused = true;
    if (int channel = channelOf(handle); channel >= 0) mix_->Pause(channel);
  }
  void resumeEffect(Handle handle) override {
    pausedByAll_.erase(handle);
    if (auto found = waiting_.find(handle); found != waiting_.end()) found->second.paused = false;
    if (int channel = channelOf(handle); channel >= 0) mix_->Resume(channel);
  }
  void stopEffect(Handle handle) override {
    // Dropping it from the queue keeps an effect stopped before the opening from starting with the
    // device.
    waiting_.erase(handle);
    int channel = channelOf(handle);
    if (channel < 0) return;
    mix_->HaltChannel(channel);
    forget(handle);
  }

  void pauseAllEffects() override {
    for (auto& [handle, effect] : waiting_) {
      // Effects already paused one by one are left out of the group here and in the loop below, so
      // that resumeAllEffects() leaves them paused.
      if (effect.paused) continue;
      effect.paused = true;
      pausedByAll_.insert(handle);
    }
    for (const auto& [handle, effect] : playing_) {
      if (!mix_->Playing(effect.channel) || mix_->Paused(effect.channel)) continue;
      mix_->Pause(effect.channel);
      pausedByAll_.insert(handle);
    }
  }
  void resumeAllEffects() override {
    // Handles stopped or finished since the pause are in neither map any more, or are dropped by
    // channelOf(), and are passed over.
    for (const Handle handle : pausedByAll_) {
      if (auto found = waiting_.find(handle); found != waiting_.end()) found->second.paused = false;
      if (int channel = channelOf(handle); channel >= 0) mix_->Resume(channel);
    }
    pausedByAll_.clear();
  }
  void stopAllEffects() override {
    // Channel -1 halts all channels in one call, after which both channel maps can be emptied as a
    // whole.
    if (device_ == Device::Open) mix_->HaltChannel(-1);
    waiting_.clear();
    pausedByAll_.clear();
    playing_.clear();
    channelOwner_.clear();
  }

  void setEffectsVolume(float volume) override {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Entries of finished effects may still be here. Setting their channel's volume does no harm,
    // because start() sets it again when the channel is reused.
    for (const auto& [handle, effect] : playing_)
      mix_->Volume(effect.channel, toMixVolume(effect.gain * effectsVolume_));
  }
  float effectsVolume() const override { return effectsVolume_; }

 private:
  // Begins as Waiting and changes in openDevice(), to Open or to Missing; neither is left again.
  enum class Device { Waiting, Open, Missing };
  // The gain is the effect's own, without the effects volume, so setEffectsVolume() can work out
  // the product afresh.
  struct Playing {
    int channel = -1;
    float gain = 1;
  };
  // An effect asked for before the device opened.
  struct Waiting {
    std::string file;
    bool loop = false;
    float pan = 0, gain = 1;
    bool paused = false;
  };

  void startMusic() {
    const std::string path = assetPath(musicFile_);
    music_ = isRegularFile(path) ? mix_->LoadMUS(path.c_str()) : nullptr;
    if (!music_) {
      // Silence stands in for the file, so the game sees music playing as usual.
      warnLoadFailure("music", musicFile_, path);
      return;
    }
    mix_->VolumeMusic(toMixVolume(musicVolume_));
    mix_->PlayMusic(music_, musicLoop_ ? -1 : 1);
    if (musicPaused_) mix_->PauseMusic();
  }

  // Plays `file` for `handle` on a free channel; the channel, or -1 when
  // nothing plays (silence, or every channel busy).
  int start(Handle handle, const std::string& file, bool loop, float pan, float gain) {
    Mix_Chunk* sound = chunk(file);
    if (!sound) return -1;  // silence: nothing to pause or stop later
    // The first -1 asks for any free channel and the last sets no time limit. The loop count here
    // is of repeats, so 0 plays once, unlike the count for music.
    int channel = mix_->PlayChannelTimed(-1, sound, loop ? -1 : 0, -1);
    if (channel < 0 && channels_ < kMaxChannels) {
      // Doubling leaves the channels in use alone and adds free ones, so the second try normally
      // succeeds. channels_ takes the number really allocated.
      channels_ = mix_->AllocateChannels(std::min(channels_ * 2, kMaxChannels));
      channel = mix_->PlayChannelTimed(-1, sound, loop ? -1 : 0, -1);
    }
    if (channel < 0) {
      log::warnOnce("channels", "every sound channel is busy; an effect was dropped");
      return -1;
    }
    // A handle that owned this channel before has finished: forget it.
    auto previous = channelOwner_.find(channel);
    // Without this the old handle would still lead to the channel, and stopping it would stop the
    // new effect.
    if (previous != channelOwner_.end()) playing_.erase(previous->second);
    channelOwner_[channel] = handle;
    playing_[handle] = {channel, std::clamp(gain, 0.0f, 1.0f)};
    // A channel keeps the volume of its last effect, so it is set for each start: gain 0.5 at
    // effects volume 0.5 gives 32 of 128.
    mix_->Volume(channel, toMixVolume(playing_[handle].gain * effectsVolume_));
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: pan 0 gives 255 and 255, pan 0.5 gives left 128 and right
    // 255, pan -1 gives 255 and 0.
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - pan)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + pan)));
    mix_->SetPanning(channel, left, right);
    return channel;
  }

  // Loads the chunk of `file` ahead of its first play, when effect_preloads.h says.
  void preload(const std::string& file) {
    decodePreload(
        [audio = watch(), file] {
          if (const auto self = audio.lock()) static_cast<SdlMixerAudio*>(*self)->chunk(file);
        },
        assetPath(file));
  }

  // The chunk of `file`, loaded once; null (one warning) when it cannot be read.
  Mix_Chunk* chunk(const std::string& file) {
    if (device_ != Device::Open) return nullptr;
    auto found = chunks_.find(file);
    if (found != chunks_.end()) return found->second;
    const std::string path = assetPath(file);
    Mix_Chunk* loaded =
        isRegularFile(path) ? mix_->LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1) : nullptr;
    if (!loaded) warnLoadFailure("sound", file, path);
    return chunks_[file] = loaded;
  }

  // The channel still playing (or paused) for `handle`, else -1.
  int channelOf(Handle handle) {
    auto found = playing_.find(handle);
    if (found == playing_.end()) return -1;
    int channel = found->second.channel;
    // Nothing reports the end of an effect, so it is noticed here, and the handle is dropped from
    // both maps before the channel can mislead a caller.
    if (!mix_->Playing(channel)) {
      forget(handle);
      return -1;
    }
    return channel;
  }

  void forget(Handle handle) {
    auto found = playing_.find(handle);
    if (found == playing_.end()) return;
    // The channel is read from the entry, so this must come before the entry is erased.
    channelOwner_.erase(found->second.channel);
    playing_.erase(found);
  }

  Device device_ = Device::Waiting;
  const MixerLibrary* mix_ = nullptr;  // bound when the device is to open
  int channels_ = 0;
  Mix_Music* music_ = nullptr;
  std::string musicFile_;
  bool musicLoop_ = false, musicPlaying_ = false, musicPaused_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
  // Owns the chunks, which stay loaded until the destructor; a null value marks a file that failed
  // to load.
  std::map<std::string, Mix_Chunk*> chunks_;
  // May still list finished effects, until channelOf() looks at them or start() reuses their
  // channel.
  std::map<Handle, Playing> playing_;
  // The effects the last pauseAllEffects paused, for resumeAllEffects.
  std::set<Handle> pausedByAll_;
  // The reverse of playing_, which lets start() find the former owner of a channel.
  std::map<int, Handle> channelOwner_;
  std::map<Handle, Waiting> waiting_;
  std::set<std::string> preloads_;
  Handle nextHandle_ = 1;
};

}  // namespace

// Touches neither the library nor the device; both wait for openDevice().
std::unique_ptr<MixerAudio> createMixerAudio() {
  return std::make_unique<SdlMixerAudio>();
}

}  // namespace eng::sdl
