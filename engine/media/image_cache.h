// What the engine knows about images by file name: their size (from the PNG
// in the asset directory, else the placeholder manifest, else a default with
// one warning) and, for backends, where the file is: a PNG of the name in the
// asset directory, else our SVG art of it under art/ (any folder depth), else
// none, and the image is drawn as its placeholder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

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
  // The SVG drawing of `name` ("Play_Button.png" is drawn by any
  // art/**/Play_Button.svg) when no file of the name is present. The art
  // folder is read once per asset directory, the first time art is asked for;
  // two drawings of one name give one warning and the first in path order wins.
  std::optional<std::filesystem::path> artOf(const std::string& name);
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
  // Drawings by file name ("Play_Button.svg"); read on the first artOf().
  std::optional<std::map<std::string, std::filesystem::path>> art_;
  std::uint64_t clears_ = 0;
};

// Every "*.svg" under `dir` by file name, the first in path order where two
// share a name (`duplicates` gets each later one); empty when `dir` is absent.
std::map<std::string, std::filesystem::path> indexArt(
    const std::filesystem::path& dir, std::vector<std::filesystem::path>* duplicates);

// Width and height from a PNG file's header; nothing when it is not a PNG.
std::optional<Size> readPngSize(const std::filesystem::path& file);

}  // namespace eng
