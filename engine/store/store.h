// The persistent key-value store of booleans. Every write saves the whole
// store to a new file and renames it over the old one, so a crash mid-write
// loses nothing stored before. A corrupt file (anything but one JSON object
// of booleans, trailing bytes included) gives one warning and reads as empty.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace eng {

class Store {
 public:
  // An empty path keeps the values in memory only.
  explicit Store(std::filesystem::path file = {});

  bool getBool(const std::string& key, bool fallback = false) const;
  // Returns false (and warns once) when the file could not be written; the
  // value is still kept in memory. A key that is not valid UTF-8 is refused
  // with a warning and false, and nothing changes.
  bool setBool(const std::string& key, bool value);
  const std::map<std::string, bool>& all() const { return values_; }
  const std::filesystem::path& file() const { return file_; }

  // The user's data directory for `app`: $XDG_DATA_HOME/app, else
  // ~/.local/share/app (./.app when neither is usable).
  static std::filesystem::path defaultDir(const std::string& app);
  static constexpr const char* kFileName = "store.json";

 private:
  void load();
  bool save();
  std::filesystem::path file_;
  std::map<std::string, bool> values_;
  // The file on disk could not be read as a store; it is moved aside as
  // "<file>.corrupt" before the first write replaces it.
  bool corrupt_ = false;
};

}  // namespace eng
