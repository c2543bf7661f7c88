// The finishing steps every sound of the pack goes through: trimming a
// voice's silence, soft edges, closing a loop on itself, and bringing it to
// its loudness under the ceiling; and the measure of a loop's seam.
#pragma once

#include <cstddef>

#include "tools/sound/audio_buffer.h"

namespace sound {

// Cuts the silence (below `thresholdDb` under the peak) from both ends,
// keeping `padBefore` and `padAfter` seconds of it.
void trimSilence(AudioBuffer& audio, double thresholdDb, double padBefore, double padAfter);

// Raised-cosine fades over the first `in` and the last `out` seconds.
void fadeEdges(AudioBuffer& audio, double in, double out);

// A loop rendered `loopFrames` long plus some more: the rest is crossfaded
// (equal power) over the loop's start, so its end runs on into its start.
void foldCrossfade(AudioBuffer& audio, std::size_t loopFrames);

// A loop rendered `loopFrames` long plus its ringing tail: the tail is added
// onto the loop's start, where it would sound when the loop comes round.
void foldTail(AudioBuffer& audio, std::size_t loopFrames);

// Scales to `targetLufs`, a look-ahead limiter keeping every sample under
// `ceilingDb`; the loudness it ends at.
double normalise(AudioBuffer& audio, double targetLufs, double ceilingDb);

// How a loop's end meets its start, against the loop's own run: the jump in
// sample value across the seam and the loop's usual step between samples
// (their 99.9th percentile), and the change of level (RMS over 20 ms) across
// the seam and the loop's usual change between neighbouring 20 ms windows
// (their 99.9th percentile). The seam is smooth when its jump is at most
// twice the usual step (an MP3 frame's edge blurs a sample or two; a cut
// wave jumps by far more) and its level change at most 1 dB over the usual:
// it cannot be told from any other point of the loop.
struct Seam {
  double jump = 0, usualStep = 0, levelStepDb = 0, usualLevelStepDb = 0;
  bool smooth() const;
};
Seam seamOf(const AudioBuffer& audio);

}  // namespace sound
