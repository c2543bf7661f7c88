// Loudness as ITU-R BS.1770 measures it: K-weighted, in 400 ms blocks
// overlapping by 75 %, gated at -70 LUFS and 10 LU below the mean. A sound
// shorter than one block is measured as one block of its own length, so a
// click has a loudness too.
#pragma once

#include "tools/sound/audio_buffer.h"

namespace sound {

// Integrated loudness in LUFS; -inf for silence.
double integratedLoudness(const AudioBuffer& audio);

// The RMS level in dBFS of `frames` frames from `first` (all channels).
double rmsDb(const AudioBuffer& audio, std::size_t first, std::size_t frames);

}  // namespace sound
