// The game's images as the manifests name them, and what draws each: a
// studio's file of the name in the asset directory, our SVG art, or its
// placeholder, resolved exactly as the engine resolves them. The art lint
// and the listing of what is still a placeholder read it.
#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/media/image_cache.h"

namespace art {

struct NamedImage {
  std::string name;
  eng::Size size;
};

// One manifest file ("kayak.json") and the images it names, in its order.
struct Manifest {
  std::string file;
  std::vector<NamedImage> images;
};

enum class Source { StudioFile, Svg, Placeholder };

struct Drawing {
  Source source = Source::Placeholder;
  std::filesystem::path file;  // empty for a placeholder
};

class Catalogue {
 public:
  // The manifests of `assetDir`/manifest and the art under `assetDir`/art.
  explicit Catalogue(std::filesystem::path assetDir);

  const std::filesystem::path& assetDir() const { return assetDir_; }
  const std::vector<Manifest>& manifests() const { return manifests_; }
  // Manifest files or entries that do not read, one line each.
  const std::vector<std::string>& problems() const { return problems_; }
  // Every SVG under art/ by file name, and the later ones of a name twice drawn.
  const std::map<std::string, std::filesystem::path>& art() const { return art_; }
  const std::vector<std::filesystem::path>& duplicateArt() const { return duplicates_; }

  Drawing drawingOf(const std::string& name);
  // The images of `manifest` still drawn as placeholders.
  std::vector<std::string> placeholders(const Manifest& manifest);
  // The manifest entries naming `name` (an image may be in several manifests).
  std::vector<NamedImage> entriesOf(const std::string& name) const;

  // Every manifest image with the file that draws it, then how many of each
  // manifest are still placeholders.
  void list(std::ostream& out);

 private:
  std::filesystem::path assetDir_;
  eng::ImageCache images_;
  std::vector<Manifest> manifests_;
  std::vector<std::string> problems_;
  std::map<std::string, std::filesystem::path> art_;
  std::vector<std::filesystem::path> duplicates_;
};

}  // namespace art
