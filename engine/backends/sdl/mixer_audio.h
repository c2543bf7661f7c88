// eng::Audio over SDL_mixer: music streamed from the asset directory, effects
// from a chunk cache on 32 channels, with handles that never reach a channel
// once their effect has finished. Pitch is not supported by SDL_mixer and is
// ignored.
#pragma once

#include <memory>

#include "engine/audio/audio.h"

namespace eng::sdl {

// Takes every call from the start, but reaches the sound device only once
// openDevice() has opened it, so that a window can show its first frame
// before a device that takes tens of milliseconds to come up (or to fail).
// Music, effects and preloads asked for before then start when it opens, in
// the state the calls left them (paused, stopped, at their volume).
class MixerAudio : public Audio {
 public:
  // Opens the device (SDL_AUDIODRIVER=dummy works without one); later calls
  // do nothing. When no device opens, one warning, and silence from then on.
  virtual void openDevice() = 0;

  // Follows this audio without keeping it: empty once it is destroyed (a
  // window session may hand the game another audio and drop this one).
  std::weak_ptr<MixerAudio* const> watch() const { return self_; }

 private:
  const std::shared_ptr<MixerAudio* const> self_ = std::make_shared<MixerAudio* const>(this);
};

std::unique_ptr<MixerAudio> createMixerAudio();

}  // namespace eng::sdl
