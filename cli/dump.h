// The state snapshot a scenario writes on `dump`: one JSON object with the
// game time, the running scene and its nodes, the globals, the store, the
// music, and the sound and host calls since the previous dump. Floats are
// rounded to 3 decimals so dumps diff well.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/core/node.h"
#include "host/desktop_host.h"

namespace cli {

// Every node under `root` (itself first) in tree order, as a JSON array: id
// is the place in that order, parent the id of the parent (-1 for the root).
std::string dumpNodes(eng::Node& root);

// The snapshot as one line of JSON text (no newline). Takes the sound log, so
// the next dump has only what came after; `hostLog` is what the host saw
// since the previous dump.
std::string makeDump(eng::RecordingAudio& audio, const std::vector<desktop::HostCall>& hostLog);

}  // namespace cli
