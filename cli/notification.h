// The rewarded-video notifications a host sends the game: a video has
// loaded, it failed to load, or the player earned the reward.
#pragma once

namespace cli {

enum class Notification { Loaded, Failed, Earned };

}  // namespace cli
