// When the sound backend decodes the effects the game preloads: at once on
// the desktop; in the browser (web/src) one at a time between frames, since
// decoding them all (a third of a second there) would hold the page's one
// thread.
#pragma once

#include <functional>
#include <string>

namespace eng::sdl {

// Runs `decode`, which decodes the preloaded effect in the file `path`, now
// or later (it then checks that its backend is still there).
void decodePreload(std::function<void()> decode, const std::string& path);

}  // namespace eng::sdl
