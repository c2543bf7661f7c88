// libFuzzer target: the conversions of the host's text answers. An integer
// answer must read as strtol reads it, clamped to the int range.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "bridge/quabbitone.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const long expected = std::strtol(text.c_str(), nullptr, 10);
  const long clamped = expected < INT_MIN ? INT_MIN : expected > INT_MAX ? INT_MAX : expected;
  if (bridge::Quabbitone::parseHostInt(text) != clamped) std::abort();
  if (bridge::Quabbitone::isYes(text) != (text == "YES")) std::abort();
  return 0;
}
