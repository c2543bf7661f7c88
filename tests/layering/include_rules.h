// The include direction of the product's folders: an include runs from a
// layer to itself or to a layer below it, along cli → game → activities →
// screens → app → bridge → engine and cli → host → bridge → engine. The
// engine's core never includes its backends (engine/backends may include the
// engine), and an activity includes only itself and activities/common.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

struct UpwardInclude {
  std::string file;  // relative to the source root
  int line = 0;
  std::string included;
};

// Whether `file` (a path from the source root) may include `included`.
bool includeAllowed(const std::string& file, const std::string& included);

// Every quoted include in the .h and .cpp files of the layers under `root`
// that runs against the direction, in path and line order.
std::vector<UpwardInclude> upwardIncludes(const std::filesystem::path& root);

}  // namespace test
