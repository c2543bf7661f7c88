// What the engine knows about images by file name: their size (from the PNG
// in the asset directory, else the placeholder manifest, else a default with
// one warning) and, for backends, where the file is.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/media/manifest_entry.h"

namespace eng {

class ImageCache {
 public:
  static constexpr Size kDefaultSize{100, 100};

  void setAssetDir(std::filesystem::path dir);
  const std::filesystem::path& assetDir() const { return assetDir_; }
  // Reads every "*.json" file of `dir`: objects of manifest entries by image
  // name. Broken files give one warning each and are skipped; a broken
  // entry or field gives one warning each.
  void loadManifestDir(const std::filesystem::path& dir);
  void addManifestEntry(const std::string& name, Size size, PlaceholderLook look = {});

  Size sizeOf(const std::string& name);
  // The file in the asset directory, when present.
  std::optional<std::filesystem::path> fileOf(const std::string& name) const;
  bool inManifest(const std::string& name) const { return manifest_.count(name) != 0; }
  // How the placeholder of `name` looks: the manifest's fields, else plain.
  PlaceholderLook lookOf(const std::string& name) const;

  // Drops decoded pixels, keeping sizes: backends compare clearCount() with
  // the count they last saw and drop their textures when it moves.
  void clear() { ++clears_; }
  std::uint64_t clearCount() const { return clears_; }

 private:
  std::filesystem::path assetDir_;
  std::map<std::string, ManifestEntry> manifest_;
  std::map<std::string, Size> known_;
  std::uint64_t clears_ = 0;
};

// Width and height from a PNG file's header; nothing when it is not a PNG.
std::optional<Size> readPngSize(const std::filesystem::path& file);

}  // namespace eng
