// eng::Audio over SDL_mixer: music streamed from the asset directory, effects
// from a chunk cache on 32 channels, with handles that never reach a channel
// once their effect has finished. Pitch is not supported by SDL_mixer and is
// ignored.
#pragma once

#include <memory>

#include "engine/audio/audio.h"

namespace eng::sdl {

// Opens the audio device (SDL_AUDIODRIVER=dummy works without one). When the
// device cannot be opened the backend still keeps its state and plays silence.
std::unique_ptr<Audio> createMixerAudio();

}  // namespace eng::sdl
