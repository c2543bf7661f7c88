// The table of every sound the game names (tools/sound/sounds.json): its
// kind, whether it loops, and its source (the words of a voice line, the
// tune of a piece of music, the recipe of an effect), with the loudness
// each class of sound is brought to.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace sound {

enum class Kind { Voice, Effect, Music };

struct SoundEntry {
  std::string name;
  Kind kind = Kind::Effect;
  bool loop = false;
  nlohmann::json source;  // the entry as the table has it
};

struct TableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SoundTable {
 public:
  // Reads the table; throws TableError when it cannot be read, a sound is
  // named twice, or an entry lacks its kind or source.
  static SoundTable load(const std::filesystem::path& file);

  const std::vector<SoundEntry>& sounds() const { return sounds_; }
  const SoundEntry* find(const std::string& name) const;
  const nlohmann::json& settings() const { return settings_; }
  const std::filesystem::path& dir() const { return dir_; }

  // The loudness class of a sound: "voice", "effect", "ambience" (a looping
  // effect), "music" (a looping piece) or "jingle" (a piece played once).
  static std::string levelClass(const SoundEntry& entry);
  // Its target loudness in LUFS.
  double target(const SoundEntry& entry) const;
  // The highest sample level its file keeps under, in dBFS.
  double ceilingDb(const SoundEntry& entry) const;

 private:
  std::filesystem::path dir_;
  nlohmann::json settings_;
  std::vector<SoundEntry> sounds_;
  std::map<std::string, std::size_t> byName_;
};

}  // namespace sound
