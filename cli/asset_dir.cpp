#include "cli/asset_dir.h"

#include <system_error>
#include <vector>

namespace cli {

namespace fs = std::filesystem;

namespace {

// The places looked at, in order, for a program at `executable` (its real path).
std::vector<fs::path> assetDirCandidates(const fs::path& executable) {
  const fs::path dir = executable.parent_path();
  return {dir / "assets", dir.parent_path() / "share" / "pinecamp", fs::path(PINECAMP_ASSET_DIR)};
}

}  // namespace

fs::path defaultAssetDir() {
  std::error_code ec;
  const fs::path executable = fs::canonical("/proc/self/exe", ec);
  if (ec) return PINECAMP_ASSET_DIR;
  for (const fs::path& dir : assetDirCandidates(executable))
    if (fs::is_directory(dir / "manifest", ec)) return dir;
  return PINECAMP_ASSET_DIR;
}

}  // namespace cli
