// Placeholder manifest entries: the plain [w, h] form, the object form with a
// colour and a caption, and what a broken field leaves of the entry.
#include "engine/media/manifest_entry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/media/image_cache.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

using eng::Color4;
using eng::PlaceholderLook;
using eng::Size;

// One row pairs a JSON text with the outcome expected of it. The size and look columns are
// compared only for rows with kept set, so rows that lose their entry leave both at their
// defaults.
struct EntryCase {
  const char* what;
  const char* json;
  bool kept;  // the entry has a size and counts
  Size size;
  PlaceholderLook look;
  // Exact number of messages the parse must add: one for each broken or unknown field, so the
  // "both broken" row expects 2 and still keeps its size.
  std::size_t problems;
};

// One byte over the limit. Dropping the first character with substr(1) gives a caption of exactly
// kMaxCaptionBytes, so both sides of the boundary come from one string.
const std::string kLongCaption(eng::kMaxCaptionBytes + 1, 'a');

// The rows follow one rule: a bad colour or caption costs only itself, while a bad size costs the
// whole entry. Colours are read two hex digits at a time, so "#000000a0" has alpha 10 · 16 + 0 =
// 160, and six digits imply alpha 255. An empty caption stays as "" and is not the same as having
// none, which is nullopt.
const EntryCase kEntries[] = {
    {"plain size", R"([360, 280])", true, {360, 280}, {}, 0},
    {"object with size only", R"({"size": [360, 280]})", true, {360, 280}, {}, 0},
    {"colour with alpha and caption",
     R"({"size": [1024, 768], "colour": "#000000a0", "caption": "Kayak race"})",
     true,
     {1024, 768},
     {Color4{0, 0, 0, 160}, "Kayak race"},
     0},
    {"opaque colour, upper-case digits",
     R"({"size": [10, 20], "colour": "#FF8000"})",
     true,
     {10, 20},
     {Color4{255, 128, 0, 255}, std::nullopt},
     0},
    {"empty caption",
     R"({"size": [10, 20], "caption": ""})",
     true,
     {10, 20},
     {std::nullopt, ""},
     0},
    {"colour not hex",
     R"({"size": [10, 20], "colour": "#00zz00", "caption": "Hi"})",
     true,
     {10, 20},
     {std::nullopt, "Hi"},
     1},
    {"colour without #", R"({"size": [10, 20], "colour": "000000"})", true, {10, 20}, {}, 1},
    {"colour of the wrong length",
     R"({"size": [10, 20], "colour": "#0000"})",
     true,
     {10, 20},
     {},
     1},
    {"colour with a sign", R"({"size": [10, 20], "colour": "#+f0000"})", true, {10, 20}, {}, 1},
    {"colour as numbers", R"({"size": [10, 20], "colour": [0, 0, 0]})", true, {10, 20}, {}, 1},
    {"caption not text",
     R"({"size": [10, 20], "colour": "#ffffff", "caption": 7})",
     true,
     {10, 20},
     {Color4{255, 255, 255, 255}, std::nullopt},
     1},
    {"caption over two lines",
     R"({"size": [10, 20], "caption": "Camp\nfire"})",
     true,
     {10, 20},
     {},
     1},
    {"both broken",
     R"({"size": [10, 20], "colour": "red", "caption": null})",
     true,
     {10, 20},
     {},
     2},
    {"unknown field", R"({"size": [10, 20], "color": "#000000"})", true, {10, 20}, {}, 1},
    {"no size", R"({"colour": "#000000"})", false, {}, {}, 1},
    {"size not a pair", R"({"size": [10]})", false, {}, {}, 1},
    {"size of text", R"({"size": ["10", "20"]})", false, {}, {}, 1},
    {"zero width", R"([0, 20])", false, {}, {}, 1},
    {"negative height", R"({"size": [10, -2]})", false, {}, {}, 1},
    {"a string", R"("wide")", false, {}, {}, 1},
    {"a number", R"(12)", false, {}, {}, 1},
    {"null", R"(null)", false, {}, {}, 1},
};

TEST(ManifestEntryTest, ReadsBothFormsAndLeavesOutBrokenFieldsWithOneProblemEach) {
  for (const EntryCase& c : kEntries) {
    SCOPED_TRACE(c.what);
    // A fresh list for every row, because parseManifestEntry adds to whatever the list already
    // holds.
    std::vector<std::string> problems;
    const auto entry = eng::parseManifestEntry(nlohmann::json::parse(c.json), problems);
    EXPECT_EQ(problems.size(), c.problems);
    // A mismatch here ends the whole test, so the dereferences below run only on an entry that was
    // both expected and returned.
    ASSERT_EQ(entry.has_value(), c.kept);
    if (!entry) continue;
    EXPECT_EQ(entry->size, c.size);
    EXPECT_EQ(entry->look, c.look);
  }
}

TEST(ManifestEntryTest, ACaptionLongerThanOneShortLineIsLeftOut) {
  // Shared by both calls on purpose: it must still be empty after the caption that fits, which
  // ties the single problem at the end to the long one.
  std::vector<std::string> problems;
  // The JSON library turns a braced list of pairs that start with a string into an object, and
  // {10, 20} into an array.
  const nlohmann::json fits = {{"size", {10, 20}}, {"caption", kLongCaption.substr(1)}};
  const nlohmann::json tooLong = {{"size", {10, 20}}, {"caption", kLongCaption}};
  EXPECT_EQ(eng::parseManifestEntry(fits, problems)->look.caption, kLongCaption.substr(1));
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(eng::parseManifestEntry(tooLong, problems)->look.caption, std::nullopt);
  EXPECT_EQ(problems.size(), 1u);
}

// Through the cache: a manifest file mixing both forms and broken fields warns
// once per problem, naming the file and the entry, and keeps the rest.
class ManifestLookTest : public test::SceneFixture {};

TEST_F(ManifestLookTest, TheCacheKeepsTheLookAndWarnsOncePerBrokenField) {
  test::ScratchDir dir("manifest");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the cache reads the folder.
  std::ofstream(dir / "looks.json") << R"({
    "plain.png": [40, 30],
    "dimmer.png": {"size": [1024, 768], "colour": "#00000080", "caption": ""},
    "odd.png": {"size": [50, 60], "colour": "dark", "caption": "Camp fire"}
  })";
  eng::ImageCache cache;
  cache.loadManifestDir(dir.path());
  // Stops the test if the list is empty, since the next checks index its first element.
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_NE(warnings()[0].find("looks.json"), std::string::npos);
  EXPECT_NE(warnings()[0].find("\"odd.png\" \"colour\""), std::string::npos) << warnings()[0];

  EXPECT_EQ(cache.lookOf("plain.png"), PlaceholderLook{});
  // Hex 80 is 8 · 16 = 128, and the empty caption survives the trip through the cache.
  EXPECT_EQ(cache.lookOf("dimmer.png"), (PlaceholderLook{Color4{0, 0, 0, 128}, ""}));
  EXPECT_EQ(cache.lookOf("odd.png"), (PlaceholderLook{std::nullopt, "Camp fire"}));
  EXPECT_EQ(cache.sizeOf("odd.png"), Size(50, 60));
  // A name in no manifest gives the same default look as a plain entry, so lookOf alone cannot
  // tell the two apart.
  EXPECT_EQ(cache.lookOf("unknown.png"), PlaceholderLook{});
}

TEST_F(ManifestLookTest, TheGamesManifestsReadWithoutAWarning) {
  eng::ImageCache cache;
  cache.loadManifestDir(PINECAMP_ASSET_DIR "/manifest");
  // The streamed front() is evaluated only when the check fails, that is when the list has an
  // element.
  EXPECT_TRUE(warnings().empty()) << warnings().front();
  // Shows that the folder really was read; a load that found no files would also give no warnings.
  EXPECT_TRUE(cache.inManifest("Kayak_Race_01.png"));
}

}  // namespace
