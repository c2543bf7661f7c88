/*
 * Finds the size, file or drawing that belongs to an image name. sizeOf takes the size from the
 * PNG header, else from the manifest, else a default, and remembers the answer; setAssetDir and
 * addManifestEntry drop remembered sizes that their change may have made stale. Drawings are
 * indexed by file name on first need, and artOf offers one only where the asset directory has no
 * file of the name asked for. Folders are walked with error codes, so an unreadable one does not
 * throw.
 */
#include "engine/media/image_cache.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A bare file name: no directory part, no "." or "..", nothing absolute.
bool isBareName(const std::string& name) {
  // Both kinds of slash are refused, whichever one the platform uses.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}

std::uint32_t bigEndian32(const unsigned char* p) {
  // Each byte is widened before its shift, as a high byte shifted by 24 could overflow an int. The
  // bytes 0, 0, 1, 44 give 300.
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
         std::uint32_t{p[3]};
}

}  // namespace

void ImageCache::setAssetDir(std::filesystem::path dir) {
  assetDir_ = std::move(dir);
  // Sizes and the drawing index both depend on the directory, so both are worked out again when
  // next asked for. The manifest does not, and stays.
  known_.clear();
  art_.reset();
}

void ImageCache::loadManifestDir(const std::filesystem::path& dir) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".json") continue;
    // A folder or a FIFO of that name would throw or block in the reader.
    std::error_code kind;
    if (fs::is_regular_file(it->path(), kind)) {
      files.push_back(it->path());
    } else {
      log::warn("image manifest " + it->path().string() + ": not a regular file, skipped");
    }
  }
  // An error part-way through the walk also ends here, before any of the files found is loaded.
  if (ec) {
    log::warn("image manifest: cannot read the folder " + dir.string());
    return;
  }
  // Directory order is unspecified. Sorted, a name given in two files reliably takes its entry
  // from the later path, as addManifestEntry overwrites.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The false turns exceptions off: broken text comes back as a discarded value, and the other
    // files still load.
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      log::warn("image manifest " + file.string() + ": not a JSON object, skipped");
      continue;
    }
    for (const auto& [name, value] : doc.items()) {
      std::vector<std::string> problems;
      const auto entry = parseManifestEntry(value, problems);
      // Problems and the entry are handled apart, so an entry that comes back along with problems
      // is still added.
      for (const auto& problem : problems)
        log::warn("image manifest " + file.string() + ": entry \"" + name + "\" " + problem);
      if (entry) addManifestEntry(name, entry->size, entry->look);
    }
  }
}

void ImageCache::addManifestEntry(const std::string& name, Size size, PlaceholderLook look) {
  manifest_[name] = {size, std::move(look)};
  // Without this, a size remembered before the entry came would go on hiding it.
  known_.erase(name);
}

PlaceholderLook ImageCache::lookOf(const std::string& name) const {
  const auto it = manifest_.find(name);
  return it == manifest_.end() ? PlaceholderLook{} : it->second.look;
}

Size ImageCache::sizeOf(const std::string& name) {
  // The default is remembered too, so a file that appears later goes unnoticed until the name is
  // forgotten.
  if (const auto it = known_.find(name); it != known_.end()) return it->second;
  Size size = kDefaultSize;
  std::optional<Size> fromFile;
  if (const auto file = fileOf(name)) {
    fromFile = readPngSize(*file);
    if (!fromFile) log::warnOnce("image-png:" + name, "image " + name + ": not a PNG file");
  }
  if (fromFile) {
    // The file's own size wins over the manifest, which still serves when the file is not a PNG.
    size = *fromFile;
  } else if (const auto it = manifest_.find(name); it != manifest_.end()) {
    size = it->second.size;
  } else {
    log::warnOnce("image-size:" + name,
                  "image " + name + ": no file and no manifest entry, using 100x100");
  }
  known_[name] = size;
  return size;
}

std::optional<std::filesystem::path> ImageCache::fileOf(const std::string& name) const {
  if (!isBareName(name)) {
    log::warnOnce("image-name:" + name, "asset name \"" + name + "\" is not a bare file name");
    return std::nullopt;
  }
  // With no directory set, the bare name would be looked up in the working directory.
  if (assetDir_.empty()) return std::nullopt;
  auto path = assetDir_ / name;
  std::error_code ec;
  // With an error code, a path that cannot be examined counts as no file instead of throwing.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

std::optional<std::filesystem::path> ImageCache::artOf(const std::string& name) {
  if (!isBareName(name) || assetDir_.empty() || fileOf(name)) return std::nullopt;
  if (!art_) {
    std::vector<fs::path> duplicates;
    art_ = indexArt(assetDir_ / "art", &duplicates);
    for (const auto& file : duplicates)
      log::warn("art " + file.string() + ": another drawing of " + file.filename().string() +
                " comes first, this one is not used");
  }
  // Whatever its extension, the name is looked up as .svg: coin.png finds coin.svg.
  const auto found = art_->find(fs::path(name).replace_extension(".svg").string());
  if (found == art_->end()) return std::nullopt;
  return found->second;
}

std::map<std::string, fs::path> indexArt(const fs::path& dir, std::vector<fs::path>* duplicates) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (it->path().extension() == ".svg" && it->is_regular_file(kind)) files.push_back(it->path());
  }
  // Sorting settles which of two drawings with one name wins: a/coin.svg comes before b/coin.svg.
  std::sort(files.begin(), files.end());
  std::map<std::string, fs::path> art;
  for (auto& file : files) {
    const bool added = art.emplace(file.filename().string(), file).second;
    // emplace keeps the first entry and was given a copy of the path, so the path is still whole
    // to be moved here.
    if (!added && duplicates) duplicates->push_back(std::move(file));
  }
  return art;
}

std::optional<Size> readPngSize(const std::filesystem::path& file) {
  // Signature (8 bytes), then the IHDR chunk: length, type, width, height.
  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P',  'N',  'G',
                                                           '\r', '\n', 0x1a, '\n'};
  std::array<unsigned char, 24> head{};
  std::ifstream in(file, std::ios::binary);
  // A file shorter than these 24 bytes fails here; nothing beyond them is read or checked.
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return std::nullopt;
  if (std::string(head.begin() + 12, head.begin() + 16) != "IHDR") return std::nullopt;
  // Width starts at byte 16, after the signature (8), the chunk length (4) and its type (4);
  // height follows at 20.
  const auto w = bigEndian32(head.data() + 16), h = bigEndian32(head.data() + 20);
  if (w == 0 || h == 0) return std::nullopt;
  return Size(static_cast<float>(w), static_cast<float>(h));
}

}  // namespace eng
