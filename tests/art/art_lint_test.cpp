// The art lint over every SVG of the game's assets/art: each one parses and
// uses only what our rasteriser draws, draws an image a manifest names (but
// for the style sheet's drawings in art/reference/) with that image's aspect,
// and no name is drawn twice. The manifests whose art is finished must keep
// every image drawn. `pinecamp_art_list` lists what draws each image.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "engine/backends/sdl/svg_document.h"
#include "tools/art_catalogue/art_catalogue.h"
#include "tools/art_catalogue/svg_lint.h"

namespace {

namespace fs = std::filesystem;

// The manifests whose every image is drawn: a manifest joins when its art is
// finished, and from then on an image of it without a drawing fails here.
const std::set<std::string> kFinished = {"screens.json", "shared.json", "item_panel.json",
                                         "kayak.json"};

// How far a drawing's view box may stray from its image's aspect.
constexpr double kAspectTolerance = 0.02;

std::string text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

bool isReference(const fs::path& file, const fs::path& art) {
  const fs::path relative = file.lexically_relative(art);
  return !relative.empty() && *relative.begin() == "reference";
}

class ArtLintTest : public ::testing::Test {
 protected:
  // Every drawing under art/, the ones left out for a twice-drawn name too.
  std::vector<fs::path> drawings() const {
    std::vector<fs::path> all;
    for (const auto& [name, file] : catalogue_.art()) all.push_back(file);
    all.insert(all.end(), catalogue_.duplicateArt().begin(), catalogue_.duplicateArt().end());
    return all;
  }
  fs::path shown(const fs::path& file) const { return file.lexically_relative(PINECAMP_ASSET_DIR); }

  art::Catalogue catalogue_{PINECAMP_ASSET_DIR};
};

TEST_F(ArtLintTest, EveryDrawingParsesAndUsesOnlyWhatTheRasteriserDraws) {
  for (const fs::path& file : drawings())
    for (const std::string& problem : art::lintSvg(text(file)))
      ADD_FAILURE() << shown(file).string() << ": " << problem;
}

TEST_F(ArtLintTest, NoImageIsDrawnTwice) {
  for (const fs::path& file : catalogue_.duplicateArt())
    ADD_FAILURE() << shown(file).string() << ": " << file.filename().string()
                  << " is drawn in another folder too; the game uses the first in path order";
}

TEST_F(ArtLintTest, EveryDrawingDrawsAManifestImageWithItsAspect) {
  const fs::path art = fs::path(PINECAMP_ASSET_DIR) / "art";
  // The image each drawing draws, at the size the game gives it: an image
  // named in several manifests takes the entry of the last in name order.
  std::map<std::string, art::NamedImage> byDrawing;
  for (const art::Manifest& manifest : catalogue_.manifests())
    for (const art::NamedImage& image : manifest.images)
      byDrawing[fs::path(image.name).replace_extension(".svg").string()] = image;
  for (const auto& [name, file] : catalogue_.art()) {
    if (isReference(file, art)) continue;
    const auto found = byDrawing.find(name);
    if (found == byDrawing.end()) {
      ADD_FAILURE() << shown(file).string() << ": no manifest names the image it draws"
                    << " (a drawing for the style sheet alone goes in art/reference/)";
      continue;
    }
    const auto box = eng::sdl::svgViewBox(text(file), nullptr);
    if (!box) continue;  // reported by the lint above
    const art::NamedImage& image = found->second;
    const double drawn = box->width / box->height;
    const double wanted = image.size.width / image.size.height;
    EXPECT_LE(std::fabs(drawn / wanted - 1), kAspectTolerance)
        << shown(file).string() << ": view box " << box->width << " x " << box->height << ", but "
        << image.name << " is " << image.size.width << " x " << image.size.height;
  }
}

TEST_F(ArtLintTest, TheManifestsReadAndTheFinishedOnesHaveNoPlaceholders) {
  for (const std::string& problem : catalogue_.problems()) ADD_FAILURE() << problem;
  std::set<std::string> seen;
  std::cout << "still placeholders, per manifest:\n";
  for (const art::Manifest& manifest : catalogue_.manifests()) {
    const auto missing = catalogue_.placeholders(manifest);
    std::cout << "  " << manifest.file << ": " << missing.size() << " of " << manifest.images.size()
              << "\n";
    if (!kFinished.count(manifest.file)) continue;
    seen.insert(manifest.file);
    for (const std::string& name : missing)
      ADD_FAILURE() << manifest.file << " is finished, but " << name << " has no drawing";
  }
  for (const std::string& file : kFinished)
    EXPECT_TRUE(seen.count(file)) << file << " is listed as finished but is not a manifest";
}

}  // namespace
