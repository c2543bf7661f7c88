// The pack's own small synthesiser: an effect is a list of layers, each one
// sound event (an oscillator or noise through an envelope, filters, pitch
// sweep, vibrato, tremolo and flutter), played once, at listed notes, or
// scattered at random. The recipe fields are described in
// tools/sound/README.md.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "tools/sound/audio_buffer.h"

namespace sound {

struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Renders `seconds` of mono sound from the recipe's layers. The same recipe
// and seed always give the same samples. Throws RecipeError for a field of
// the wrong kind or an unknown wave or filter.
AudioBuffer synthesise(const nlohmann::json& layers, double seconds, std::uint64_t seed);

// A stable seed from a sound's name (FNV-1a).
std::uint64_t seedOf(const std::string& name);

}  // namespace sound
