// Starts a fresh engine the way the program runs it: the image cache over the
// asset directory and its placeholder manifests, the store, the seed and the
// window size.
#pragma once

#include "cli/options.h"

namespace cli {

// The store lives in --data-dir, else (in a window) the user's data
// directory; a scenario without --data-dir (headless or in the window) keeps
// it in memory, so a run depends on its script alone and never touches the
// player's saved flags.
void setUpEngine(const Options& options);

}  // namespace cli
