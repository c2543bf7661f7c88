// A sound device with the record a headless run keeps beside it: every call
// reaches both, and the game's answers (handles, whether the music plays,
// volumes) come from the record. A window run that records or replays a
// session so hears what it plays while the game sees exactly what a scenario
// sees, whatever the device makes of the calls.
#pragma once

#include <map>
#include <memory>

#include "engine/audio/recording_audio.h"

namespace eng {

class RecordedDeviceAudio : public Audio {
 public:
  RecordedDeviceAudio(std::unique_ptr<Audio> device, std::function<double()> clock);

  // The calls as a headless run logs them, for dumps.
  RecordingAudio& record() { return record_; }

  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override { return record_.isMusicPlaying(); }
  void setMusicVolume(float volume) override;
  float musicVolume() const override { return record_.musicVolume(); }
  const std::string& musicFile() const override { return record_.musicFile(); }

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
  float effectsVolume() const override { return record_.effectsVolume(); }

 private:
  // The device's handle for one of the record's; 0 (ignored) when unknown.
  Handle onDevice(Handle handle) const;

  std::unique_ptr<Audio> device_;
  RecordingAudio record_;
  std::map<Handle, Handle> deviceHandles_;
};

}  // namespace eng
