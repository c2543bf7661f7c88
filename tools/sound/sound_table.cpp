/*
 * Reads the JSON table into a list of entries in the file's order and an index from name to place
 * in that list, stopping with an error at the first bad entry. Lookups go through the index. The
 * loudness queries turn an entry's kind and loop flag into a class name, then look that name up in
 * the settings.
 */
#include "tools/sound/sound_table.h"

#include <fstream>

namespace sound {

SoundTable SoundTable::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw TableError(file.string() + ": cannot be read");
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw TableError(file.string() + ": " + e.what());
  }
  if (!root.is_object() || !root["sounds"].is_array())
    throw TableError(file.string() + ": no \"sounds\" list");
  SoundTable table;
  table.dir_ = file.parent_path();
  table.settings_ = root.value("settings", nlohmann::json::object());
  // The field beside each kind is the one its entry must have: a music entry without "abc" is
  // refused.
  static const std::map<std::string, std::pair<Kind, const char*>> kKinds = {
      {"voice", {Kind::Voice, "text"}},
      {"effect", {Kind::Effect, "layers"}},
      {"music", {Kind::Music, "abc"}}};
  for (const nlohmann::json& j : root["sounds"]) {
    const std::string name = j.is_object() ? j.value("name", "") : "";
    if (name.empty()) throw TableError("a sound without a name: " + j.dump());
    const auto kind = kKinds.find(j.value("kind", ""));
    if (kind == kKinds.end()) throw TableError(name + ": kind is voice, effect or music");
    if (!j.contains(kind->second.second))
      throw TableError(name + ": a " + kind->first + " needs \"" + kind->second.second + "\"");
    // The list's size is the place this entry is about to take, so the index is filled before the
    // push below.
    if (!table.byName_.emplace(name, table.sounds_.size()).second)
      throw TableError(name + ": named twice");
    table.sounds_.push_back({name, kind->second.first, j.value("loop", false), j});
  }
  return table;
}

// Null for an unknown name; the pointer reaches into the table's own list, so it lasts no longer
// than the table.
const SoundEntry* SoundTable::find(const std::string& name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &sounds_[found->second];
}

std::string SoundTable::levelClass(const SoundEntry& entry) {
  switch (entry.kind) {
    case Kind::Voice:
      return "voice";
    case Kind::Effect:
      return entry.loop ? "ambience" : "effect";
    case Kind::Music:
      return entry.loop ? "music" : "jingle";
  }
  return "effect";
}

// A class the settings leave out gets -20, as does every class when there are no "levels".
double SoundTable::target(const SoundEntry& entry) const {
  const auto& levels = settings_.value("levels", nlohmann::json::object());
  return levels.value(levelClass(entry), -20.0);
}

double SoundTable::ceilingDb(const SoundEntry& entry) const {
  const auto& ceilings = settings_.value("ceilings", nlohmann::json::object());
  return ceilings.value(levelClass(entry), -1.0);
}

}  // namespace sound
