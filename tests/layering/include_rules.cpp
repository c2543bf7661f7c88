/*
 * Judges includes by the first folder of each path, which names a layer in a fixed table. The tree
 * walk reads the sources of each layer, picks out quoted includes line by line and passes each
 * pair of paths to the single-pair check, which can also be called alone. Both paths must be
 * relative to the source root with forward slashes, or no layer is recognised and the include is
 * allowed.
 */
#include "tests/layering/include_rules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <string_view>

namespace test {
namespace {

namespace fs = std::filesystem;

struct Layer {
  std::string_view name;
  std::string_view mayInclude;  // the layers below it, space-separated
};

// Each list is written out in full because the check does not follow one layer's list into the
// next. A new layer therefore has to be added to the list of every layer above it. The app and
// host layers do not list each other.
constexpr std::array<Layer, 8> kLayers{{
    {"cli", "game activities screens app host bridge engine"},
    {"game", "activities screens app bridge engine"},
    {"activities", "screens app bridge engine"},
    {"screens", "app bridge engine"},
    {"app", "bridge engine"},
    {"host", "bridge engine"},
    {"bridge", "engine"},
    {"engine", ""},
}};

// A path without a slash is compared whole, so "jni.h" finds no layer and gives null. The pointer
// returned is into the table, which lets callers compare layers by address.
const Layer* layerOf(std::string_view path) {
  const std::string_view top = path.substr(0, path.find('/'));
  for (const Layer& layer : kLayers)
    if (layer.name == top) return &layer;
  return nullptr;
}

// Compares whole words. In "app bridge engine" the words are cut at 0 to 3, 4 to 10 and 11 to 17;
// the last has no space after it, so the length stands in for npos. An empty list matches nothing.
bool listed(std::string_view names, std::string_view name) {
  for (std::size_t at = 0; at < names.size();) {
    const std::size_t end = std::min(names.find(' ', at), names.size());
    if (names.substr(at, end - at) == name) return true;
    at = end + 1;
  }
  return false;
}

// "activities/kayak/scene.h" -> "kayak"; "" for a file straight in activities/.
std::string_view secondFolder(std::string_view path) {
  const std::size_t first = path.find('/');
  const std::size_t second = path.find('/', first + 1);
  if (second == std::string_view::npos) return {};
  return path.substr(first + 1, second - first - 1);
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool includeAllowed(const std::string& file, const std::string& included) {
  const Layer* from = layerOf(file);
  const Layer* to = layerOf(included);
  // Only the product's layers are ruled; system and outside headers are not.
  if (!from || !to) return true;
  if (from != to) return listed(from->mayInclude, to->name);
  // Within engine one direction is refused: a file outside engine/backends/ including one inside
  // it.
  if (from->name == "engine")
    return startsWith(file, "engine/backends/") || !startsWith(included, "engine/backends/");
  // Another activity's folder is refused. A header straight in activities/ has an empty second
  // folder, so it matches only a file that also lies straight there.
  if (from->name == "activities") {
    const std::string_view target = secondFolder(included);
    return target == "common" || target == secondFolder(file);
  }
  return true;
}

std::vector<UpwardInclude> upwardIncludes(const fs::path& root) {
  // The pattern is anchored at the line's start, so an include behind // is not matched. Being
  // static, it is compiled once.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<UpwardInclude> found;
  for (const Layer& layer : kLayers) {
    const fs::path dir = root / layer.name;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      // Made relative with forward slashes on every platform, the form in which the layer lookup
      // cuts off the first folder.
      const std::string file = entry.path().lexically_relative(root).generic_string();
      std::ifstream in(entry.path());
      int number = 0;
      for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch match;
        if (std::regex_search(line, match, kInclude) && !includeAllowed(file, match[1]))
          found.push_back({file, number, match[1]});
      }
    }
  }
  // Directory iteration has no fixed order, so sorting is what makes the result the same from run
  // to run.
  std::sort(found.begin(), found.end(), [](const UpwardInclude& a, const UpwardInclude& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return found;
}

}  // namespace test
