// Image names made from a pattern with one `%d`: the number is written in
// decimal where the pattern has it, so "Hair_Use_0%d.png" gives
// "Hair_Use_09.png" for 9 and "Hair_Use_010.png" for 10.
#pragma once

#include <cstdio>
#include <string>

namespace game {

inline std::string numberedImage(const char* pattern, int n) {
  char name[128];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

}  // namespace game
