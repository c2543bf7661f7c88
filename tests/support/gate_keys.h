// Where a test presses the grown-ups' gate: the centre of the key showing a
// digit, and the gate a host with a given seed asks first.
#pragma once

#include "engine/runtime/random.h"
#include "host/host_layout.h"
#include "host/parental_gate.h"

namespace test {

inline eng::Vec2 keyShowing(const desktop::ParentalGate& gate, const desktop::HostLayout& layout,
                            int digit) {
  for (int i = 0; i < desktop::ParentalGate::kKeys; ++i)
    if (gate.keypad()[i] == digit) return {layout.keypad[i].midX(), layout.keypad[i].midY()};
  return {-1, -1};
}

// The first gate a desktop host reseeded with `seed` asks.
inline desktop::ParentalGate firstGate(std::uint32_t seed = eng::Random::kDefaultSeed) {
  eng::Random random(seed);
  return desktop::ParentalGate(random);
}

// A digit the gate does not ask for.
inline int digitNotAsked(const desktop::ParentalGate& gate) {
  for (int digit = 0;; ++digit)
    if (digit != gate.answer()[0] && digit != gate.answer()[1] && digit != gate.answer()[2])
      return digit;
}

}  // namespace test
