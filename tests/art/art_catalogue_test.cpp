// What draws each manifest image, and the count of placeholders per
// manifest, over a small asset folder.
#include "tools/art_catalogue/art_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Builds small asset folders in a scratch directory and checks what art::Catalogue says of them.
// Each test writes its manifests under manifest/, drawings under art/ and studio pictures at the
// folder's top, and constructs the catalogue only after that, so the files are in place however
// early it reads them. The checks cover the source chosen for each image, the placeholders per
// manifest, the reported problems and the names drawn twice.
class ArtCatalogueTest : public ::testing::Test {
 protected:
  void write(const std::string& file, const std::string& text) {
    fs::create_directories((dir_.path() / file).parent_path());
    std::ofstream(dir_.path() / file) << text;
  }
  test::ScratchDir dir_{"catalogue"};
};

TEST_F(ArtCatalogueTest,
       EachImageIsDrawnByAStudioFileAnSvgOrItsPlaceholderInEveryManifestNamingIt) {
  // Shared.png stands in both manifests, here as an object with a size and a caption and in b.json
  // as a bare pair, so both entry forms must be read.
  write("manifest/a.json", R"({"Drawn.png": [10, 10], "Missing.png": [10, 10],
                               "Shared.png": {"size": [20, 10], "caption": "Hi"}})");
  write("manifest/b.json", R"({"Shared.png": [20, 10], "Studio.png": [5, 5]})");
  write("art/a/Drawn.svg", "<svg/>");
  write("art/shared/Shared.svg", "<svg/>");
  write("art/a/Studio.svg", "<svg/>");
  // Studio.png also has a drawing in art/a, so this file shows that a studio's picture wins over
  // an SVG. Its content is plain text: the test relies on the file being there, not on a decodable
  // image.
  write("Studio.png", "a studio's picture");
  art::Catalogue catalogue(dir_.path());
  ASSERT_EQ(catalogue.manifests().size(), 2u);
  const auto& a = catalogue.manifests()[0];
  const auto& b = catalogue.manifests()[1];
  EXPECT_EQ(catalogue.drawingOf("Drawn.png").source, art::Source::Svg);
  EXPECT_EQ(catalogue.drawingOf("Studio.png").source, art::Source::StudioFile);
  EXPECT_EQ(catalogue.drawingOf("Missing.png").source, art::Source::Placeholder);
  EXPECT_EQ(catalogue.placeholders(a), std::vector<std::string>{"Missing.png"});
  EXPECT_TRUE(catalogue.placeholders(b).empty()) << "Shared.png is drawn in both";
  EXPECT_EQ(catalogue.entriesOf("Shared.png").size(), 2u);
  EXPECT_TRUE(catalogue.problems().empty());

  std::ostringstream listing;
  catalogue.list(listing);
  const std::string text = listing.str();
  // Each piece is searched for on its own, so their order is not checked, but the spaces between a
  // manifest's name and its count are part of the match.
  for (const char* line :
       {"Drawn.png", "art/a/Drawn.svg", "Missing.png", "Studio.png", "studio file",
        "a.json                     1 of 3", "b.json                     0 of 2"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST_F(ArtCatalogueTest, BrokenManifestsAndTwiceDrawnNamesAreReported) {
  write("manifest/a.json", R"({"Good.png": [10, 10], "Bad.png": "big"})");
  write("manifest/b.json", "not json");
  write("art/one/Good.svg", "<svg/>");
  write("art/two/Good.svg", "<svg/>");
  art::Catalogue catalogue(dir_.path());
  ASSERT_EQ(catalogue.problems().size(), 2u);
  EXPECT_NE(catalogue.problems()[0].find("Bad.png"), std::string::npos);
  EXPECT_NE(catalogue.problems()[1].find("b.json"), std::string::npos);
  ASSERT_EQ(catalogue.duplicateArt().size(), 1u);
  // The first file in path order keeps the name: art/one sorts before art/two, so the second file
  // is the duplicate.
  EXPECT_EQ(catalogue.duplicateArt()[0], dir_.path() / "art/two/Good.svg");
  EXPECT_EQ(catalogue.drawingOf("Good.png").file, dir_.path() / "art/one/Good.svg");
}

}  // namespace
