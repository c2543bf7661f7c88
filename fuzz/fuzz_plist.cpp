// libFuzzer target: the property-list reader, on any text, and the numbers of
// the values it finds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/media/plist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto dict = eng::readPlistText(std::string(reinterpret_cast<const char*>(data), size));
  if (!dict) return 0;
  double sum = 0;
  for (const auto& [key, value] : *dict) sum += value.number() * static_cast<double>(key.size());
  return sum == -1 ? 0 : 0;
}
