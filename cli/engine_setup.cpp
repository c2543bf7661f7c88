/*
 * Sets up the shared director for one run from the command-line options: image cache, store,
 * random seed and window size.
 */
#include "cli/engine_setup.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "cli/asset_dir.h"
#include "engine/core/log.h"
#include "engine/runtime/director.h"
#include "engine/store/store.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<eng::Store> openStore(const Options& options) {
  const bool scenario = options.headless || !options.script.empty();
  // A headless or scripted run that names no data directory gets a store without a path, so the
  // default directory is neither created nor opened.
  if (scenario && options.dataDir.empty()) return std::make_unique<eng::Store>();
  const fs::path dir =
      options.dataDir.empty() ? eng::Store::defaultDir("pinecamp") : fs::path(options.dataDir);
  std::error_code ec;
  fs::create_directories(dir, ec);
  // A failure here only warns; the store is still given its path and the run goes on.
  if (ec) eng::log::warn("data directory " + dir.string() + ": " + ec.message());
  return std::make_unique<eng::Store>(dir / eng::Store::kFileName);
}

}  // namespace

void setUpEngine(const Options& options) {
  eng::Director::reset();
  auto& director = eng::Director::instance();
  const fs::path ownAssets = defaultAssetDir();
  auto& images = director.imageCache();
  const fs::path assets = options.assets.empty() ? ownAssets : fs::path(options.assets);
  eng::log::debug("assets", "from " + assets.string());
  images.setAssetDir(assets);
  // The program's own manifests load even when the options name another asset folder, which may
  // have no manifest folder itself.
  images.loadManifestDir(ownAssets / "manifest");
  if (!options.assets.empty() && fs::is_directory(fs::path(options.assets) / "manifest"))
    images.loadManifestDir(fs::path(options.assets) / "manifest");
  director.setStore(openStore(options));
  director.seedRandom(options.seed);
  director.setWindowSize(options.window);
}

}  // namespace cli
