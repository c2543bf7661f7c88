// Makes the art families of assets/art/families.json (see assets/art/README.md):
//
//     ./build/tools/pinecamp_families [--check] [ASSET_DIR]
//
// writes every output that changed and names it; with --check, writes nothing
// and fails when an output is out of date with its source.
#include <iostream>
#include <string>

#include "tools/families/families.h"

int main(int argc, char** argv) {
  bool check = false;
  std::filesystem::path assets = PINECAMP_ASSET_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check") {
      check = true;
    } else if (arg.rfind("-", 0) == 0 || i + 1 < argc) {
      std::cerr << "usage: pinecamp_families [--check] [ASSET_DIR]\n";
      return 2;
    } else {
      assets = arg;
    }
  }
  families::Result result = families::generate(assets);
  for (const auto& error : result.errors) std::cerr << "error: " << error << "\n";
  const auto stale = families::stale(result, assets);
  for (const auto& file : stale)
    std::cout << (check ? "out of date: " : "made: ") << file.string() << "\n";
  if (!check && !families::write(result, assets, result.errors)) {
    for (const auto& error : result.errors) std::cerr << "error: " << error << "\n";
    return 1;
  }
  std::cout << result.outputs.size() << " files from the recipe, " << stale.size()
            << (check ? " out of date\n" : " made\n");
  return result.errors.empty() && (!check || stale.empty()) ? 0 : 1;
}
