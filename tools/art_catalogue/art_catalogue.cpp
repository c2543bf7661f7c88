/*
 * Loads the manifests and the SVG index once, at construction, and answers later questions from
 * them. Whatever does not read becomes a problem line, and loading carries on with the rest. What
 * draws an image is not stored: each query asks the image cache by name. The listing takes its
 * rows and its totals from that same lookup.
 */
#include "tools/art_catalogue/art_catalogue.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/media/manifest_entry.h"

namespace art {
namespace {

namespace fs = std::filesystem;

std::vector<Manifest> readManifests(const fs::path& dir, std::vector<std::string>& problems) {
  std::vector<fs::path> files;
  std::error_code ec;
  // The error_code forms keep a missing folder from throwing: the loop ends, one problem is
  // recorded, and files found so far are still read.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json") files.push_back(it->path());
  if (ec) problems.push_back("cannot read the manifest folder " + dir.string());
  // Directory order is unspecified, so sorting keeps the listing and the order of entriesOf
  // repeatable.
  std::sort(files.begin(), files.end());
  std::vector<Manifest> manifests;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Kept in the file's order, as a reader of it expects the listing.
    const auto doc = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    // With exceptions off, bad JSON comes back as a discarded value, so one broken file is skipped
    // and the others still load.
    if (doc.is_discarded() || !doc.is_object()) {
      problems.push_back(file.filename().string() + ": not a JSON object");
      continue;
    }
    Manifest manifest{file.filename().string(), {}};
    for (const auto& [name, value] : doc.items()) {
      std::vector<std::string> entryProblems;
      const auto entry = eng::parseManifestEntry(nlohmann::json(value), entryProblems);
      for (const auto& problem : entryProblems)
        problems.push_back(manifest.file + ": \"" + name + "\" " + problem);
      // Problems alone do not drop an entry; it is left out only when the parser returns no value.
      if (entry) manifest.images.push_back({name, entry->size});
    }
    manifests.push_back(std::move(manifest));
  }
  return manifests;
}

const char* sourceName(Source source) {
  switch (source) {
    case Source::StudioFile:
      return "studio file";
    case Source::Svg:
      return "SVG";
    case Source::Placeholder:
      break;
  }
  return "placeholder";
}

}  // namespace

// The parameter has been moved from, so the body must use assetDir_. The cache needs that folder
// before drawingOf asks it for a file.
Catalogue::Catalogue(fs::path assetDir) : assetDir_(std::move(assetDir)) {
  images_.setAssetDir(assetDir_);
  manifests_ = readManifests(assetDir_ / "manifest", problems_);
  art_ = eng::indexArt(assetDir_ / "art", &duplicates_);
}

// A studio file wins over an SVG for the same image. With neither, the default Drawing is a
// placeholder with an empty path, which list tests for.
Drawing Catalogue::drawingOf(const std::string& name) {
  if (auto file = images_.fileOf(name)) return {Source::StudioFile, *file};
  if (auto svg = images_.artOf(name)) return {Source::Svg, *svg};
  return {};
}

std::vector<std::string> Catalogue::placeholders(const Manifest& manifest) {
  std::vector<std::string> names;
  for (const NamedImage& image : manifest.images)
    if (drawingOf(image.name).source == Source::Placeholder) names.push_back(image.name);
  return names;
}

std::vector<NamedImage> Catalogue::entriesOf(const std::string& name) const {
  std::vector<NamedImage> entries;
  for (const Manifest& manifest : manifests_)
    for (const NamedImage& image : manifest.images)
      if (image.name == name) entries.push_back(image);
  return entries;
}

void Catalogue::list(std::ostream& out) {
  for (const Manifest& manifest : manifests_) {
    out << manifest.file << "\n";
    for (const NamedImage& image : manifest.images) {
      const Drawing drawing = drawingOf(image.name);
      out << "  " << std::left << std::setw(44) << image.name << " ";
      if (drawing.file.empty()) {
        out << sourceName(drawing.source) << "\n";
        continue;
      }
      out << std::setw(12) << sourceName(drawing.source) << " "
          << drawing.file.lexically_relative(assetDir_).string() << "\n";
    }
  }
  out << "\nstill placeholders, per manifest:\n";
  for (const Manifest& manifest : manifests_)
    out << "  " << std::left << std::setw(24) << manifest.file << std::right << std::setw(4)
        << placeholders(manifest).size() << " of " << manifest.images.size() << "\n";
}

}  // namespace art
