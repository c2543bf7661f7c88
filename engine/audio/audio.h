// The audio interface: background music and sound effects with handles.
// Unknown or finished handles are ignored; a missing file plays silence.
#pragma once

#include <string>

namespace eng {

class Audio {
 public:
  using Handle = unsigned;  // never 0 for a played effect

  virtual ~Audio() = default;

  virtual void playMusic(const std::string& file, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  // Playing and not paused.
  virtual bool isMusicPlaying() const = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual float musicVolume() const = 0;
  virtual const std::string& musicFile() const = 0;

  virtual void preloadEffect(const std::string& file) = 0;
  virtual Handle playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                            float pan = 0.0f, float gain = 1.0f) = 0;
  virtual void pauseEffect(Handle handle) = 0;
  virtual void resumeEffect(Handle handle) = 0;
  virtual void stopEffect(Handle handle) = 0;
  // Pauses every playing effect; resuming all brings back just those, so an
  // effect the game had paused itself stays paused (a tool's sound while the
  // tool is put down) until the game resumes it.
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;
  virtual float effectsVolume() const = 0;
};

}  // namespace eng
