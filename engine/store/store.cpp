#include "engine/store/store.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/store/durable_file.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Where a corrupt store file is kept aside: `file`.corrupt, or the first of
// `file`.corrupt.2, .3, ... not taken, so an earlier copy is never replaced.
fs::path corruptCopyName(const fs::path& file) {
  fs::path copy = withSuffix(file, ".corrupt");
  std::error_code ec;
  for (int n = 2; fs::exists(fs::symlink_status(copy, ec)); ++n)
    copy = withSuffix(file, (".corrupt." + std::to_string(n)).c_str());
  return copy;
}

}  // namespace

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
  if (!file_.empty()) load();
}

void Store::load() {
  std::error_code ec;
  // A file that does not exist yet is an ordinary empty store, so it gives no warning.
  if (!fs::exists(file_, ec)) return;
  if (!fs::is_regular_file(file_, ec)) {
    log::warn("store " + file_.string() + ": not a file, reading as empty");
    return;
  }
  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The parser stops at a NUL as at the end of the text; whatever follows
  // one makes the file as corrupt as any other trailing bytes.
  const std::string content = text.str();
  // The `false` turns exceptions off; a syntax error gives a discarded value, tested below.
  const auto doc = nlohmann::json::parse(content, nullptr, false);
  bool valid = (in.good() || in.eof()) && content.find('\0') == std::string::npos;
  valid = valid && !doc.is_discarded() && doc.is_object();
  // Filled apart from values_, so one bad entry rejects the whole file: {"a": true, "b": 1} leaves
  // the store empty, without "a".
  std::map<std::string, bool> values;
  if (valid) {
    for (const auto& [key, value] : doc.items()) {
      if (!value.is_boolean()) {
        valid = false;
        break;
      }
      values[key] = value.get<bool>();
    }
  }
  if (!valid) {
    corrupt_ = true;
    log::warn("store " + file_.string() + ": not a JSON object of booleans, reading as empty");
    return;
  }
  values_ = std::move(values);
}

bool Store::getBool(const std::string& key, bool fallback) const {
  const auto it = values_.find(key);
  return it != values_.end() ? it->second : fallback;
}

bool Store::setBool(const std::string& key, bool value) {
  // Such a key could never be written as JSON, so every later save would fail.
  if (!isValidUtf8(key)) {
    log::warn("store: a key that is not valid UTF-8 is refused");
    return false;
  }
  // Set before saving, so getBool() sees the new value even when the write fails.
  values_[key] = value;
  if (file_.empty()) return true;
  if (save()) return true;
  log::warnOnce("store-write:" + file_.string(),
                "store " + file_.string() + ": cannot write, the value is kept for this run only");
  return false;
}

bool Store::save() {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (corrupt_) {
    fs::rename(file_, corruptCopyName(file_), ec);
    std::error_code still;
    if (ec && fs::exists(file_, still)) return false;
    corrupt_ = false;
  }
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) doc[key] = value;
  return replaceFile(file_, doc.dump(2) + "\n");
}

std::filesystem::path Store::defaultDir(const std::string& app) {
  // Relative values of these variables are not meant to be used.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty or relative value is not absolute, so it falls through to HOME.
  if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / app;
  const char* home = std::getenv("HOME");
  if (home && fs::path(home).is_absolute()) return fs::path(home) / ".local/share" / app;
  return fs::path("." + app);
}

}  // namespace eng
