/*
 * Turns an XML property list into a flat map from key to tagged text. Both readers load a tinyxml2
 * document and hand it to one shared walk over the top-level dict; text becomes a number only when
 * number() is called.
 */
#include "engine/media/plist.h"

#include <tinyxml2.h>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/core/number_chars.h"

namespace eng {
namespace {

// Tags not matched here, such as a nested dict or array, keep type Other, and their contents are
// not walked.
PlistValue valueOf(const tinyxml2::XMLElement& element) {
  const char* tag = element.Name();
  const char* text = element.GetText();
  PlistValue value;
  if (std::strcmp(tag, "real") == 0) {
    value.type = PlistValue::Type::Real;
  } else if (std::strcmp(tag, "integer") == 0) {
    value.type = PlistValue::Type::Integer;
  } else if (std::strcmp(tag, "string") == 0) {
    value.type = PlistValue::Type::String;
  } else if (std::strcmp(tag, "true") == 0 || std::strcmp(tag, "false") == 0) {
    value.type = PlistValue::Type::Bool;
    // The value of a boolean is its tag, which number() later compares with "true".
    text = tag;
  }
  if (text) value.text = text;
  return value;
}

std::optional<PlistDict> readDocument(const tinyxml2::XMLDocument& doc) {
  if (doc.Error()) return std::nullopt;
  const auto* root = doc.RootElement();
  if (!root || std::strcmp(root->Name(), "plist") != 0) return std::nullopt;
  const auto* dict = root->FirstChildElement();
  if (!dict || std::strcmp(dict->Name(), "dict") != 0) return std::nullopt;
  PlistDict out;
  // Children alternate <key> and a value; a key with no value is dropped.
  for (const auto* key = dict->FirstChildElement(); key; key = key->NextSiblingElement()) {
    if (std::strcmp(key->Name(), "key") != 0) continue;
    const auto* value = key->NextSiblingElement();
    // The key after a valueless one is left for the next pass: key a, key b, real 2 gives only b =
    // 2.
    if (!value || std::strcmp(value->Name(), "key") == 0) continue;
    // A repeated key keeps its last value.
    out[key->GetText() ? key->GetText() : ""] = valueOf(*value);
    key = value;
  }
  return out;
}

}  // namespace

double PlistValue::number() const {
  if (type == Type::Bool) return text == "true" ? 1 : 0;
  if (type != Type::Real && type != Type::Integer) return 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin != end && (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r'))
    ++begin;
  if (begin != end && *begin == '+') ++begin;
  double result = 0;
  // Only the error code is checked, not where parsing stopped.
  if (eng::numberFromChars(begin, end, result).ec != std::errc{}) return 0;
  return std::isfinite(result) ? result : 0;
}

std::optional<PlistDict> readPlistFile(const std::string& path) {
  tinyxml2::XMLDocument doc;
  // A failed load stays recorded in doc, where readDocument() finds it through Error().
  doc.LoadFile(path.c_str());
  return readDocument(doc);
}

std::optional<PlistDict> readPlistText(const std::string& xml) {
  tinyxml2::XMLDocument doc;
  doc.Parse(xml.data(), xml.size());
  return readDocument(doc);
}

}  // namespace eng
