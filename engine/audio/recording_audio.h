// The headless audio backend: keeps the state a real device would have and
// logs every call with the game time, for tests and scenario dumps.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace eng {

struct AudioCall {
  double t = 0;
  std::string op;  // the method name: "playEffect", "pauseMusic", ...
  std::string file;
  bool loop = false;
  Audio::Handle handle = 0;
  float value = 0;  // volume, or the gain of playEffect
};

class RecordingAudio : public Audio {
 public:
  enum class EffectState { Playing, Paused, Stopped };

  explicit RecordingAudio(std::function<double()> clock = {});

  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override;
  void setMusicVolume(float volume) override;
  float musicVolume() const override { return musicVolume_; }
  const std::string& musicFile() const override { return musicFile_; }
  bool isMusicLooping() const { return musicLoop_; }

  void preloadEffect(const std::string& file) override;
  Handle playEffect(const std::string& file, bool loop, float pitch, float pan,
                    float gain) override;
  void pauseEffect(Handle handle) override;
  void resumeEffect(Handle handle) override;
  void stopEffect(Handle handle) override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;
  float effectsVolume() const override { return effectsVolume_; }

  const std::vector<AudioCall>& log() const { return log_; }
  // Hands over the calls logged since the last take (for dumps).
  std::vector<AudioCall> takeLog();
  void clearLog() { log_.clear(); }
  // Playing, paused or stopped; unknown handles read as stopped.
  EffectState effectState(Handle handle) const;
  const std::string& effectFile(Handle handle) const;
  const std::vector<std::string>& preloaded() const { return preloaded_; }
  // Simulates the device stopping the music (a phone call, say).
  void simulateMusicStopped() { musicPlaying_ = false; }

 private:
  void record(std::string op, const std::string& file = {}, bool loop = false, Handle h = 0,
              float value = 0);
  struct Effect {
    std::string file;
    bool loop = false;
    EffectState state = EffectState::Playing;
  };
  std::function<double()> clock_;
  std::vector<AudioCall> log_;
  std::string musicFile_;
  bool musicPlaying_ = false, musicPaused_ = false, musicLoop_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
  std::map<Handle, Effect> effects_;
  // The effects the last pauseAllEffects paused, for resumeAllEffects.
  std::set<Handle> pausedByAll_;
  std::vector<std::string> preloaded_;
  Handle nextHandle_ = 1;
};

}  // namespace eng
