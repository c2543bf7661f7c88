/*
 * Checks how a property list, given as text or as a file, becomes a dictionary of its top-level
 * keys. Each value keeps its type and its text as written, and number() converts that text only
 * when asked, giving 0 for anything it cannot use. A document that is malformed or has no
 * dictionary directly inside its plist element gives no result at all, not a partial one.
 */
#include "engine/media/plist.h"

#include <gtest/gtest.h>

namespace {

using eng::PlistValue;
using Type = PlistValue::Type;

// The key "speed" occurs twice, first inside the nested dictionary, so a reader that mixed up the
// levels would be caught by the value 99.
constexpr const char* kEmitter = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>duration</key><real>-1</real>
  <key>maxParticles</key><integer>250</integer>
  <key>textureFileName</key><string>fire.png</string>
  <key>blendAdditive</key><true/>
  <key>yCoordFlipped</key><false/>
  <key>nested</key><dict><key>speed</key><real>99</real></dict>
  <key>list</key><array><real>1</real></array>
  <key>speed</key><real> 42.5 </real>
  <key>dangling</key>
</dict>
</plist>)";

TEST(PlistTest, ReadsTopLevelValuesWithTheirTypes) {
  const auto dict = eng::readPlistText(kEmitter);
  ASSERT_TRUE(dict);
  struct Case {
    const char* key;
    Type type;
    const char* text;
    double number;
  };
  const Case cases[] = {
      {"duration", Type::Real, "-1", -1},
      {"maxParticles", Type::Integer, "250", 250},
      {"textureFileName", Type::String, "fire.png", 0},
      {"blendAdditive", Type::Bool, "true", 1},
      {"yCoordFlipped", Type::Bool, "false", 0},
      {"nested", Type::Other, "", 0},
      {"list", Type::Other, "", 0},
      // The value of the outer key, not the one inside the nested dict.
      {"speed", Type::Real, " 42.5 ", 42.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const auto it = dict->find(c.key);
    // Ends the test when a key is missing, before the iterator is dereferenced.
    ASSERT_NE(it, dict->end());
    EXPECT_EQ(it->second.type, c.type);
    // The text keeps its surrounding spaces, as in " 42.5 ", while the number ignores them.
    EXPECT_EQ(it->second.text, c.text);
    EXPECT_DOUBLE_EQ(it->second.number(), c.number);
  }
  // A key with no value after it is dropped, and the rest of the dictionary is still read.
  EXPECT_FALSE(dict->count("dangling"));
  EXPECT_FALSE(dict->count("inner"));
}

TEST(PlistTest, NumbersThatDoNotParseReadAsZero) {
  // The type counts as well as the text: "12" stored as a string reads as 0. The texts "nan" and
  // "-inf" are refused although common number parsers accept them, so callers never get a value
  // that is not finite.
  const PlistValue cases[] = {{Type::Real, "abc"}, {Type::Real, "nan"},  {Type::Real, "-inf"},
                              {Type::Integer, ""}, {Type::String, "12"}, {Type::Other, "3"}};
  for (const auto& v : cases) {
    SCOPED_TRACE(v.text);
    EXPECT_EQ(v.number(), 0);
  }
  EXPECT_DOUBLE_EQ((PlistValue{Type::Real, "+2.25"}).number(), 2.25);
  EXPECT_DOUBLE_EQ((PlistValue{Type::Real, "1e-3"}).number(), 0.001);
}

TEST(PlistTest, BrokenOrForeignDocumentsGiveNothing) {
  // The third text leaves its dict unclosed; the last three are well formed but hold no dictionary
  // where one is required.
  const char* cases[] = {
      "",
      "not xml at all",
      "<plist><dict><key>a</key><real>1</real></plist>",
      "<plist><array><real>1</real></array></plist>",
      "<dict><key>a</key><real>1</real></dict>",
      "<plist></plist>",
  };
  for (const char* xml : cases) {
    SCOPED_TRACE(xml);
    EXPECT_FALSE(eng::readPlistText(xml));
  }
}

TEST(PlistTest, ReadsFilesAndRejectsMissingOrBrokenOnes) {
  const std::string data = PINECAMP_TEST_DATA;
  const auto dict = eng::readPlistFile(data + "/sparks.plist");
  ASSERT_TRUE(dict);
  EXPECT_EQ(dict->at("maxParticles").number(), 40);
  EXPECT_FALSE(eng::readPlistFile(data + "/broken.plist"));
  EXPECT_FALSE(eng::readPlistFile(data + "/no_such_file.plist"));
}

}  // namespace
