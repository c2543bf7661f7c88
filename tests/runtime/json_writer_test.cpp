// The dump's JSON writer gives the bytes nlohmann-json's dump() gives, so
// dumps recorded by earlier builds still diff clean against a replay.
#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::ordered_json;

// Compares the text of cli::JsonWriter with nlohmann's own output for the same value. written()
// gives a fresh writer one value, while the last test drives a writer call by call through nested
// containers. Where nlohmann offers no direct match, the expected bytes are spelled out.
std::string written(const auto& value) {
  std::string text;
  cli::JsonWriter out(text);
  out.value(value);
  return text;
}

TEST(JsonWriter, NumbersAsNlohmannWritesThem) {
  // Mixes whole numbers, a negative zero and very large and small magnitudes, because the sign of
  // zero, the ".0" and the switch to an exponent must all match.
  const double kDoubles[] = {0.0,     -0.0,   1.0,  -5000.0, 0.001,          0.1,      100.123,
                             1e-5,    123e-7, 1e15, 1e16,    1e300,          2.5e-300, 1.0 / 3,
                             -12.345, 768.0,  4e12, 0.0001,  99999999999.999};
  for (const double d : kDoubles) EXPECT_EQ(written(d), json(d).dump()) << d;
  // JSON has no way to write NaN or infinity, so both become null.
  EXPECT_EQ(written(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(written(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(written(-1), "-1");
  // An 8-bit integer is a character type in C++, so it must come out as digits and not as a
  // character.
  EXPECT_EQ(written(std::uint8_t{255}), "255");
  EXPECT_EQ(written(std::numeric_limits<long long>::min()),
            json(std::numeric_limits<long long>::min()).dump());
  EXPECT_EQ(written(true), "true");
}

TEST(JsonWriter, TextEscapedAsNlohmannEscapesIt) {
  // The explicit length of 4 keeps the zero byte inside the string; without it the text would end
  // at "nul".
  const std::string kTexts[] = {"",        "Kayak_Race_01.png",     "say \"hi\"", "back\\slash",
                                "a\nb\tc", std::string("nul\0", 4), "\x1f\x7f",   "Größe ☀"};
  for (const std::string& t : kTexts) EXPECT_EQ(written(t), json(t).dump()) << t;
}

TEST(JsonWriter, BadUtf8IsReplacedNotFatal) {
  // The byte ff never occurs in UTF-8 and becomes U+FFFD, the bytes ef bf bd. nlohmann's dump()
  // throws on such input by default, so it cannot supply the expected text.
  EXPECT_EQ(written(std::string("caf\xff")), "\"caf\xef\xbf\xbd\"");
}

TEST(JsonWriter, NestedContainersAreSeparatedLikeADocument) {
  std::string text;
  cli::JsonWriter out(text);
  out.beginObject();
  out.field("a", 1);
  out.key("list");
  out.beginArray();
  out.beginObject();
  out.endObject();
  out.value("x");
  out.beginArray();
  out.endArray();
  out.endArray();
  out.key("o");
  out.beginObject();
  out.field("k", false);
  out.endObject();
  out.endObject();
  // Parsing and dumping again gives the same text only if it is valid JSON, already compact and
  // with its keys in the order written.
  EXPECT_EQ(text, json::parse(text).dump());
  EXPECT_EQ(text, R"({"a":1,"list":[{},"x",[]],"o":{"k":false}})");
}

}  // namespace
