#include "engine/backends/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/director.h"

namespace eng::sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;
constexpr int kChannels = 32;
constexpr int kMaxChannels = 256;

int toMixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::string assetPath(const std::string& file) {
  return (Director::instance().imageCache().assetDir() / file).string();
}

// One warning for a sound that cannot be loaded. Sound files that are not
// there at all (the art and sound come separately) share a single warning,
// so a checkout without them does not print one line per sound; a file that
// is there but broken gets its own.
void warnLoadFailure(const std::string& kind, const std::string& file, const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    log::warnOnce("sound:missing", "sound files are missing from the asset directory (first: " +
                                       file + "); missing sounds play silence");
    return;
  }
  log::warnOnce(kind + ":" + file, kind + " " + path + ": " + Mix_GetError() + "; playing silence");
}

extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// With no sound card ALSA prints a screenful of its own errors; the game
// says it in one warning instead. SDL loads the same library, so its
// handler is set before SDL opens it.
void quietAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(&ignoreAlsaError);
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
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log::warn(std::string("no sound: ") + SDL_GetError());
      return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
      log::warn(std::string("no sound device (") + Mix_GetError() + "); the game runs silent");
      Mix_Quit();
      // The audio subsystem stays up until the process ends: shutting it
      // down waits for ALSA's hot-plug thread (about 0.1 s).
      return;
    }
    device_ = Device::Open;
    channels_ = Mix_AllocateChannels(kChannels);
    if (musicPlaying_) startMusic();
    for (const auto& [handle, effect] : waiting) {
      const int channel = start(handle, effect.file, effect.loop, effect.pan, effect.gain);
      if (channel >= 0 && effect.paused) Mix_Pause(channel);
    }
    for (const std::string& file : preloads) chunk(file);
  }

  ~SdlMixerAudio() override {
    if (device_ != Device::Open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [file, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  // --- music --------------------------------------------------------------

  void playMusic(const std::string& file, bool loop) override {
    stopMusic();
    musicFile_ = file;
    musicLoop_ = loop;
    musicPlaying_ = true;
    musicPaused_ = false;
    if (device_ == Device::Open) startMusic();
  }

  void stopMusic() override {
    musicPlaying_ = musicPaused_ = false;
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }

  void pauseMusic() override {
    if (!musicPlaying_) return;
    musicPaused_ = true;
    if (music_) Mix_PauseMusic();
  }

  void resumeMusic() override {
    if (!musicPlaying_ || !musicPaused_) return;
    musicPaused_ = false;
    if (music_) Mix_ResumeMusic();
  }

  bool isMusicPlaying() const override {
    // Music that ran out (played once) has stopped; silence never runs out.
    if (music_ && !musicPaused_ && !Mix_PlayingMusic()) return false;
    return musicPlaying_ && !musicPaused_;
  }

  void setMusicVolume(float volume) override {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_ == Device::Open) Mix_VolumeMusic(toMixVolume(musicVolume_));
  }
  float musicVolume() const override { return musicVolume_; }
  const std::string& musicFile() const override { return musicFile_; }

  // --- effects ------------------------------------------------------------

  void preloadEffect(const std::string& file) override {
    if (device_ == Device::Waiting)
      preloads_.insert(file);
    else
      chunk(file);
  }

  Handle playEffect(const std::string& file, bool loop, float /*pitch*/, float pan,
                    float gain) override {
    Handle handle = nextHandle_++;
    if (nextHandle_ == 0) nextHandle_ = 1;
    if (device_ == Device::Waiting)
      waiting_[handle] = {file, loop, pan, gain};
    else
      start(handle, file, loop, pan, gain);
    return handle;
  }

  void pauseEffect(Handle handle) override {
    pausedByAll_.erase(handle);
    if (auto found = waiting_.find(handle); found != waiting_.end()) found->second.paused = true;
    if (int channel = channelOf(handle); channel >= 0) Mix_Pause(channel);
  }
  void resumeEffect(Handle handle) override {
    pausedByAll_.erase(handle);
    if (auto found = waiting_.find(handle); found != waiting_.end()) found->second.paused = false;
    if (int channel = channelOf(handle); channel >= 0) Mix_Resume(channel);
  }
  void stopEffect(Handle handle) override {
    waiting_.erase(handle);
    int channel = channelOf(handle);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    forget(handle);
  }

  void pauseAllEffects() override {
    for (auto& [handle, effect] : waiting_) {
      if (effect.paused) continue;
      effect.paused = true;
      pausedByAll_.insert(handle);
    }
    for (const auto& [handle, effect] : playing_) {
      if (!Mix_Playing(effect.channel) || Mix_Paused(effect.channel)) continue;
      Mix_Pause(effect.channel);
      pausedByAll_.insert(handle);
    }
  }
  void resumeAllEffects() override {
    for (const Handle handle : pausedByAll_) {
      if (auto found = waiting_.find(handle); found != waiting_.end()) found->second.paused = false;
      if (int channel = channelOf(handle); channel >= 0) Mix_Resume(channel);
    }
    pausedByAll_.clear();
  }
  void stopAllEffects() override {
    if (device_ == Device::Open) Mix_HaltChannel(-1);
    waiting_.clear();
    pausedByAll_.clear();
    playing_.clear();
    channelOwner_.clear();
  }

  void setEffectsVolume(float volume) override {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& [handle, effect] : playing_)
      Mix_Volume(effect.channel, toMixVolume(effect.gain * effectsVolume_));
  }
  float effectsVolume() const override { return effectsVolume_; }

 private:
  enum class Device { Waiting, Open, Missing };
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
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
      // Silence stands in for the file, so the game sees music playing as usual.
      warnLoadFailure("music", musicFile_, path);
      return;
    }
    Mix_VolumeMusic(toMixVolume(musicVolume_));
    Mix_PlayMusic(music_, musicLoop_ ? -1 : 1);
    if (musicPaused_) Mix_PauseMusic();
  }

  // Plays `file` for `handle` on a free channel; the channel, or -1 when
  // nothing plays (silence, or every channel busy).
  int start(Handle handle, const std::string& file, bool loop, float pan, float gain) {
    Mix_Chunk* sound = chunk(file);
    if (!sound) return -1;  // silence: nothing to pause or stop later
    int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    if (channel < 0 && channels_ < kMaxChannels) {
      channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
      channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    }
    if (channel < 0) {
      log::warnOnce("channels", "every sound channel is busy; an effect was dropped");
      return -1;
    }
    // A handle that owned this channel before has finished: forget it.
    auto previous = channelOwner_.find(channel);
    if (previous != channelOwner_.end()) playing_.erase(previous->second);
    channelOwner_[channel] = handle;
    playing_[handle] = {channel, std::clamp(gain, 0.0f, 1.0f)};
    Mix_Volume(channel, toMixVolume(playing_[handle].gain * effectsVolume_));
    pan = std::clamp(pan, -1.0f, 1.0f);
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - pan)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
    return channel;
  }

  // The chunk of `file`, loaded once; null (one warning) when it cannot be read.
  Mix_Chunk* chunk(const std::string& file) {
    if (device_ != Device::Open) return nullptr;
    auto found = chunks_.find(file);
    if (found != chunks_.end()) return found->second;
    const std::string path = assetPath(file);
    Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
    if (!loaded) warnLoadFailure("sound", file, path);
    return chunks_[file] = loaded;
  }

  // The channel still playing (or paused) for `handle`, else -1.
  int channelOf(Handle handle) {
    auto found = playing_.find(handle);
    if (found == playing_.end()) return -1;
    int channel = found->second.channel;
    if (!Mix_Playing(channel)) {
      forget(handle);
      return -1;
    }
    return channel;
  }

  void forget(Handle handle) {
    auto found = playing_.find(handle);
    if (found == playing_.end()) return;
    channelOwner_.erase(found->second.channel);
    playing_.erase(found);
  }

  Device device_ = Device::Waiting;
  int channels_ = 0;
  Mix_Music* music_ = nullptr;
  std::string musicFile_;
  bool musicLoop_ = false, musicPlaying_ = false, musicPaused_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<Handle, Playing> playing_;
  // The effects the last pauseAllEffects paused, for resumeAllEffects.
  std::set<Handle> pausedByAll_;
  std::map<int, Handle> channelOwner_;
  std::map<Handle, Waiting> waiting_;
  std::set<std::string> preloads_;
  Handle nextHandle_ = 1;
};

}  // namespace

std::unique_ptr<MixerAudio> createMixerAudio() {
  return std::make_unique<SdlMixerAudio>();
}

}  // namespace eng::sdl
