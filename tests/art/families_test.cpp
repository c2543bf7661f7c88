// Art families from one drawing: recoloured and resized variants, panel
// thumbnails made from their items, and the check that the committed
// outputs are those the recipe makes now.
#include "tools/families/families.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/backends/sdl/svg_document.h"
#include "tests/support/scratch_dir.h"
#include "tools/art_catalogue/svg_lint.h"

namespace {

namespace fs = std::filesystem;

// Runs the families generator over a scratch asset folder and checks the SVG texts it makes, the
// errors it reports and which outputs differ from the files on disk. The fixture lays down this
// manifest and the source drawings, a test adds the recipe as art/families.json, and generate()
// then works from the folder. Its outputs stay in memory until write() stores them, and stale()
// compares a result with what is stored. The last test makes the same comparison on the game's own
// asset folder. An output's size comes from the manifest's entry for its image, not from its
// source drawing.
constexpr const char* kManifest = R"({
  "Sock_01.png": [100, 50], "Sock_02.png": [100, 50], "Sock_03.png": [200, 50],
  "Hat_Use_01.png": [60, 40], "Hat_Use_02.png": [60, 40],
  "Panel_Hat_Button_01.png": [90, 90], "Panel_Hat_Button_02.png": [90, 90]
})";
// The same red is written #E04040 in the gradient stop and #e04040 on the circle, so a recolouring
// has to ignore case and reach into gradients. The raw string needs the ~ delimiter because the
// text itself holds a bracket followed by a quote, which would end a plain one.
constexpr const char* kSock = R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">
  <defs><linearGradient id="wool" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#E04040"/></linearGradient></defs>
  <rect x="0" y="0" width="100" height="50" fill="url(#wool)" stroke="#802020"/>
  <circle cx="20" cy="20" r="5" fill="#e04040"/>
</svg>)~";
// This drawing and kFrame both call their gradient "shine", although one is radial and the other
// linear. A thumbnail that joins them must rename the ids, or one shape would be filled with the
// other's gradient.
constexpr const char* kHat = R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 40">
  <defs><radialGradient id="shine" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#fff"/></radialGradient></defs>
  <rect x="0" y="0" width="60" height="40" fill="url(#shine)"/>
</svg>)~";
constexpr const char* kFrame = R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 90 90">
  <defs><linearGradient id="shine" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#ccc"/></linearGradient></defs>
  <rect x="0" y="0" width="90" height="90" rx="20" fill="url(#shine)"/>
</svg>)~";

// Holds the scratch folder and the helpers that fill it and look into a result.
class FamiliesTest : public ::testing::Test {
 protected:
  // Sock_02, Sock_03 and the panel buttons are named by the manifest but get no file here, since
  // they are what the recipes make.
  void SetUp() override {
    put("manifest/m.json", kManifest);
    put("art/things/Sock_01.svg", kSock);
    put("art/things/Hat_Use_01.svg", kHat);
    put("art/things/Hat_Use_02.svg", kHat);
    put("art/shared/Panel_Frame.svg", kFrame);
  }
  // Creates the parent folders as needed and replaces a file that is already there, which the
  // tests use to edit a source or swap the recipe. Binary mode keeps line ends as they are in the
  // text on every platform.
  void put(const std::string& file, const std::string& text) {
    fs::create_directories((dir_.path() / file).parent_path());
    std::ofstream(dir_.path() / file, std::ios::binary) << text;
  }
  void recipe(const std::string& text) { put("art/families.json", text); }
  // Returns a pointer into the result, so the result must outlive it. When the file is absent it
  // records a failure and returns null, and callers assert the pointer before they use it.
  const families::Output* output(const families::Result& result, const std::string& file) {
    for (const auto& o : result.outputs)
      if (o.file == file) return &o;
    ADD_FAILURE() << "no output " << file;
    return nullptr;
  }
  static bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  test::ScratchDir dir_{"families"};
};

TEST_F(FamiliesTest, AVariantIsItsSourceRecolouredAtItsImagesSize) {
  // The first entry gives colours and no scale, the second a scale and no colours, so each field
  // is shown to be optional.
  recipe(R"({"variants": [
    {"source": "things/Sock_01.svg", "output": "things/Sock_02.svg",
     "colours": {"#e04040": "#4060e0", "#802020": "#203080"}},
    {"source": "things/Sock_01.svg", "output": "things/Sock_03.svg", "scale": 0.5}]})");
  const auto result = families::generate(dir_.path());
  // The message is evaluated only when the assertion fails, so errors[0] is not touched while the
  // list is empty. The lint check at the end of this test relies on the same thing.
  ASSERT_TRUE(result.errors.empty()) << result.errors[0];
  ASSERT_EQ(result.outputs.size(), 2u);

  const auto* blue = output(result, "things/Sock_02.svg");
  ASSERT_TRUE(blue);
  EXPECT_FALSE(has(blue->text, "#e04040") || has(blue->text, "#E04040")) << blue->text;
  EXPECT_TRUE(has(blue->text, R"(stop-color="#4060e0")")) << "gradients too";
  EXPECT_TRUE(has(blue->text, R"(fill="#4060e0")"));
  EXPECT_TRUE(has(blue->text, R"(stroke="#203080")"));
  EXPECT_FALSE(has(blue->text, "<g")) << "same size, nothing to move";
  EXPECT_TRUE(has(blue->text, "things/Sock_01.svg")) << "it says where it comes from";

  // Twice as wide an image, the drawing at half its size about the centre.
  const auto* small = output(result, "things/Sock_03.svg");
  ASSERT_TRUE(small);
  const auto box = eng::sdl::svgViewBox(small->text, nullptr);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->width, 200);
  EXPECT_EQ(box->height, 50);
  // The image is 200 x 50 and the source 100 x 50, so filling it would take scales of 2 and 1;
  // halved, they are 1 and 0.5. The drawing then covers 100 x 25, and centring it leaves (200 -
  // 100) / 2 = 50 and (50 - 25) / 2 = 12.5.
  EXPECT_TRUE(has(small->text, R"~(transform="translate(50 12.5) scale(1 0.5)")~")) << small->text;
  for (const auto& o : result.outputs)
    EXPECT_TRUE(art::lintSvg(o.text).empty()) << o.file << ": " << art::lintSvg(o.text)[0];
}

TEST_F(FamiliesTest, AThumbnailIsItsItemFittedIntoTheButtonOverItsFrame) {
  // Each number from 1 to 2 takes the place of %d in both the item and the output, so this single
  // entry makes two thumbnails.
  recipe(R"({"thumbnails": [{"item": "things/Hat_Use_0%d.svg", "numbers": [1, 2],
    "output": "things/Panel_Hat_Button_0%d.svg", "frame": "shared/Panel_Frame.svg", "margin": 15}]})");
  const auto result = families::generate(dir_.path());
  ASSERT_TRUE(result.errors.empty()) << result.errors[0];
  ASSERT_EQ(result.outputs.size(), 2u);
  // The button is 90 wide and high, and a margin of 15 on each side leaves 60. The scale is the
  // smaller of 60 / 60 and 60 / 40, and the item's height of 40 leaves 20 spare, so its top is at
  // 15 + 10 = 25.
  const auto* thumb = output(result, "things/Panel_Hat_Button_02.svg");
  ASSERT_TRUE(thumb);
  // 60 x 40 into 60 x 60 of room: scale 1, centred at (15, 25).
  EXPECT_TRUE(has(thumb->text, R"~(transform="translate(15 25) scale(1 1)")~")) << thumb->text;
  // The frame first, then the item, their gradients kept apart.
  EXPECT_LT(thumb->text.find("frame-shine"), thumb->text.find("item-shine"));
  // The references must be renamed together with the ids they point to, otherwise the fills would
  // find no gradient.
  EXPECT_TRUE(has(thumb->text, R"~(fill="url(#item-shine)")~"));
  EXPECT_TRUE(has(thumb->text, R"~(fill="url(#frame-shine)")~"));
  EXPECT_TRUE(art::lintSvg(thumb->text).empty());
}

TEST_F(FamiliesTest, AnEditedSourceLeavesItsOutputsOutOfDateUntilTheyAreMadeAgain) {
  recipe(R"({"variants": [{"source": "things/Sock_01.svg", "output": "things/Sock_02.svg",
    "colours": {"#e04040": "#4060e0"}}],
    "thumbnails": [{"item": "things/Hat_Use_01.svg", "output": "things/Panel_Hat_Button_01.svg"}]})");
  auto result = families::generate(dir_.path());
  // generate() has stored nothing, so both outputs are missing on disk, and a missing file counts
  // as out of date.
  EXPECT_EQ(families::stale(result, dir_.path()).size(), 2u) << "not made yet";
  std::vector<std::string> errors;
  ASSERT_TRUE(families::write(result, dir_.path(), errors));
  // Generating afresh must give the same text as the run that was written, so the output may not
  // vary from run to run.
  EXPECT_TRUE(families::stale(families::generate(dir_.path()), dir_.path()).empty());

  // The item changes: its thumbnail is out of date, the sock is not.
  put("art/things/Hat_Use_01.svg",
      std::string(kHat).replace(std::string(kHat).find("60\" height"), 2, "50"));
  // The edit turned the hat's rect width from 60 to 50. The earlier result still holds the text
  // made from the old hat, so it has to be generated again before the comparison can notice.
  result = families::generate(dir_.path());
  EXPECT_EQ(families::stale(result, dir_.path()),
            std::vector<fs::path>{"things/Panel_Hat_Button_01.svg"});
  ASSERT_TRUE(families::write(result, dir_.path(), errors));
  EXPECT_TRUE(families::stale(families::generate(dir_.path()), dir_.path()).empty());
}

TEST_F(FamiliesTest, ABrokenRecipeEntryIsReportedAndMakesNothing) {
  struct Case {
    const char* what;
    const char* recipe;
    const char* error;
  };
  // Each recipe has a single fault, and its error is a fragment of the expected message. A
  // misspelt field such as "variant" must be reported, since ignoring it would quietly drop the
  // whole family.
  const Case cases[] = {
      {"not JSON", "{", "not a JSON object"},
      {"an unknown field", R"({"variant": []})", "unknown field"},
      {"no source", R"({"variants": [{"output": "things/Sock_02.svg"}]})", "no \"source\""},
      {"a missing source",
       R"({"variants": [{"source": "things/Nope.svg", "output": "things/Sock_02.svg"}]})",
       "things/Nope.svg: cannot read it"},
      {"outside the art",
       R"({"variants": [{"source": "../x.svg", "output": "things/Sock_02.svg"}]})",
       "not an SVG under assets/art"},
      {"an image no manifest names",
       R"({"variants": [{"source": "things/Sock_01.svg", "output": "things/Shoe_01.svg"}]})",
       "no manifest names Shoe_01.png"},
      {"a colour the source lacks",
       R"({"variants": [{"source": "things/Sock_01.svg", "output": "things/Sock_02.svg", "colours": {"#123456": "#000"}}]})",
       "has no colour #123456"},
      {"a bad scale",
       R"({"variants": [{"source": "things/Sock_01.svg", "output": "things/Sock_02.svg", "scale": 0}]})",
       "\"scale\" is not a positive number"},
      {"bad numbers",
       R"({"thumbnails": [{"item": "things/Hat_Use_0%d.svg", "output": "things/Panel_Hat_Button_0%d.svg", "numbers": [2, 1]}]})",
       "\"numbers\" is not [first, last]"},
      {"one output twice",
       R"({"variants": [{"source": "things/Sock_01.svg", "output": "things/Sock_02.svg"}, {"source": "things/Sock_01.svg", "output": "things/Sock_02.svg"}]})",
       "made by two entries"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Overwrites the previous case's recipe. No case writes outputs, so all of them start from the
    // same sources.
    recipe(c.recipe);
    const auto result = families::generate(dir_.path());
    // Exactly one error is wanted: a fault must not set off further messages, and two entries with
    // the same output are reported once.
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_TRUE(has(result.errors[0], c.error)) << result.errors[0];
  }
}

// The recipe's outputs in assets/art are the files it makes now: an edit to
// a source drawing without making its family again fails here.
TEST(GameArtFamiliesTest, EveryMadeFileIsUpToDateWithItsSource) {
  // Works on the real assets but only compares, so running the test changes no file there.
  const auto result = families::generate(PINECAMP_ASSET_DIR);
  for (const auto& error : result.errors) ADD_FAILURE() << error;
  for (const auto& file : families::stale(result, PINECAMP_ASSET_DIR))
    ADD_FAILURE() << "assets/art/" << file.string()
                  << " is out of date with its source: run ./build/tools/pinecamp_families";
}

}  // namespace
