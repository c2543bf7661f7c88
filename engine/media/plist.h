// A reader for XML property lists (the dict / key / value form of particle
// files). Values are kept as text with their type tag.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace eng {

struct PlistValue {
  enum class Type { String, Real, Integer, Bool, Other } type = Type::Other;
  std::string text;
  double number() const;  // 0 when not a number
};

using PlistDict = std::map<std::string, PlistValue>;

// The top-level dict of the file; nothing when the file is missing or not a plist.
std::optional<PlistDict> readPlistFile(const std::string& path);
std::optional<PlistDict> readPlistText(const std::string& xml);

}  // namespace eng
