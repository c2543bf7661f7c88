// A seeded random generator (a 32-bit Mersenne twister). The director holds
// the game's one and the one particles draw from.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  static constexpr std::uint32_t kDefaultSeed = 5489u;
  explicit Random(std::uint32_t seed = kDefaultSeed) : gen_(seed) {}
  void seed(std::uint32_t s) { gen_.seed(s); }
  std::uint32_t next() { return gen_(); }
  // An integer in lo..hi, both included.
  int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
  // A float in [lo, hi).
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen_); }

 private:
  std::mt19937 gen_;
};

}  // namespace eng
