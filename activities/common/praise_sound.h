// The praise clips an activity plays when the child gets something right:
// one of eight, picked by the low three bits of the game's random number.
#pragma once

#include <array>

namespace game {

inline constexpr std::array<const char*, 8> kPraiseSounds{
    "amezing123.mp3",   "awesome123.mp3", "beautyful123.mp3", "wonderful123.mp3",
    "fantastic123.mp3", "great123.mp3",   "perfect123.mp3",   "well_done123.mp3",
};

// Draws one 32-bit random number and plays the clip it picks (r mod 8).
void playPraiseSound();

}  // namespace game
