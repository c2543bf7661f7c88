/*
 * Checks how an image name becomes a size, a file path or a drawing, using real files in the test
 * data and in scratch folders. A size comes from the PNG in the asset directory, else from a
 * loaded manifest, else from a default, so directory and manifests are set before the lookups.
 * Problems surface as warnings gathered by the fixture, and since loading the test manifests
 * already warns, the tests compare counts taken before and after a step. The art tests start from
 * a bare cache and fill their folder before naming it as the asset directory.
 */
#include "engine/media/image_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/support/scene_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::Size;

// A cache over the test data: "tiny.png" is a 12 x 7 PNG, the manifests
// folder has a good file, a broken one and a later one that overrides.
class ImageCacheTest : public test::SceneFixture {
 protected:
  // The warning count is taken last, after the damaged manifests have had their say, so a test can
  // measure what its own lookups add.
  void SetUp() override {
    SceneFixture::SetUp();
    cache.setAssetDir(PINECAMP_TEST_DATA);
    cache.loadManifestDir(fs::path(PINECAMP_TEST_DATA) / "manifests");
    manifestWarnings = warnings().size();
  }
  eng::ImageCache cache;
  std::size_t manifestWarnings = 0;
};

TEST_F(ImageCacheTest, FileBeatsManifestBeatsDefault) {
  EXPECT_EQ(cache.sizeOf("tiny.png"), Size(12, 7));
  EXPECT_EQ(cache.sizeOf("only_manifest.png"), Size(64, 32));
  EXPECT_EQ(warnings().size(), manifestWarnings);

  // Two lookups of one unknown name add a single warning, so the cache must remember which names
  // it has already reported.
  EXPECT_EQ(cache.sizeOf("nowhere.png"), eng::ImageCache::kDefaultSize);
  EXPECT_EQ(cache.sizeOf("nowhere.png"), eng::ImageCache::kDefaultSize);
  ASSERT_EQ(warnings().size(), manifestWarnings + 1);
  EXPECT_EQ(warnings().back(), "image nowhere.png: no file and no manifest entry, using 100x100");
}

TEST_F(ImageCacheTest, BrokenManifestFilesAndEntriesAreSkippedWithOneWarningEach) {
  // b_broken.json is not JSON and one entry of a_images.json is not [w, h].
  EXPECT_EQ(manifestWarnings, 2u);
  EXPECT_FALSE(cache.inManifest("never.png"));
  // A bad entry costs its own name and not the file around it.
  EXPECT_FALSE(cache.inManifest("bad_entry.png"));
  EXPECT_TRUE(cache.inManifest("only_manifest.png"));
  // Files are read in name order, so the later file wins.
  EXPECT_EQ(cache.sizeOf("twice.png"), Size(20, 30));
}

// A folder or a FIFO named like a manifest neither aborts nor blocks the
// reader: each is skipped with one warning and the real files still count.
TEST_F(ImageCacheTest, ManifestEntriesThatAreNotRegularFilesAreSkippedWithOneWarningEach) {
  test::ScratchDir dir("manifest");
  // The good file sorts last, so its size can only be known if the reader got past the folder and
  // the FIFO. Opening a FIFO for reading normally waits for a writer, and there is none here, so a
  // reader that opened it blindly would hang the test.
  fs::create_directory(dir / "a_folder.json");
  ASSERT_EQ(::mkfifo((dir / "b_fifo.json").c_str(), 0600), 0);
  std::ofstream(dir / "c_good.json") << R"({"from_scratch.png": [4, 5]})";
  const std::size_t before = warnings().size();
  cache.loadManifestDir(dir.path());
  EXPECT_EQ(warnings().size(), before + 2);
  EXPECT_EQ(cache.sizeOf("from_scratch.png"), Size(4, 5));
}

TEST_F(ImageCacheTest, AMissingManifestFolderWarnsAndKeepsWhatIsKnown) {
  cache.loadManifestDir(fs::path(PINECAMP_TEST_DATA) / "no_such_folder");
  EXPECT_EQ(warnings().size(), manifestWarnings + 1);
  EXPECT_EQ(cache.sizeOf("only_manifest.png"), Size(64, 32));
}

TEST_F(ImageCacheTest, NamesAreBareFileNamesOnly) {
  // fileOf returns an optional path, so this must be an ASSERT: the next line dereferences it.
  ASSERT_TRUE(cache.fileOf("tiny.png"));
  EXPECT_EQ(*cache.fileOf("tiny.png"), fs::path(PINECAMP_TEST_DATA) / "tiny.png");
  // The form of the name decides, not whether a file is there: "manifests/../tiny.png" leads to
  // the existing tiny.png and is still refused. A backslash is refused as well, though on Linux it
  // is an ordinary character in a file name.
  const char* unsafe[] = {"../data/tiny.png", "manifests/../tiny.png", "/etc/hostname", "..", "",
                          "a\\b.png"};
  for (const char* name : unsafe) {
    SCOPED_TRACE(name);
    const auto before = warnings().size();
    EXPECT_FALSE(cache.fileOf(name));
    EXPECT_EQ(warnings().size(), before + 1);
  }
  // Formatting is the game's job: a pattern is just a name that is not there.
  EXPECT_FALSE(cache.fileOf("tiny%d.png"));
}

TEST_F(ImageCacheTest, ClearDropsPixelsButKeepsSizes) {
  const test::ScratchDir dir("images");
  // A copy is used because the test deletes the file, which must not happen to the shared test
  // data.
  fs::copy_file(fs::path(PINECAMP_TEST_DATA) / "tiny.png", dir / "gone.png");
  cache.setAssetDir(dir.path());
  const auto clearsBefore = cache.clearCount();

  // This lookup has to come before the removal, as it is what makes the cache learn the size.
  // Afterwards 12 x 7 can only come from memory, since the file is gone and the default would be
  // 100 x 100.
  EXPECT_EQ(cache.sizeOf("gone.png"), Size(12, 7));
  fs::remove(dir / "gone.png");
  cache.clear();
  EXPECT_EQ(cache.clearCount(), clearsBefore + 1);
  EXPECT_EQ(cache.sizeOf("gone.png"), Size(12, 7));
}

TEST_F(ImageCacheTest, AFileThatIsNotAPngFallsBackToTheManifestWithAWarning) {
  const test::ScratchDir dir("images");
  // The name is one the manifest also knows, so the fallback shows as 64 x 32 and not as the
  // default size.
  std::ofstream(dir / "only_manifest.png") << "GIF89a, not a png at all";
  cache.setAssetDir(dir.path());
  EXPECT_EQ(cache.sizeOf("only_manifest.png"), Size(64, 32));
  EXPECT_EQ(warnings().size(), manifestWarnings + 1);
}

// Our SVG art: found by name under art/ at any depth, hidden by a PNG of the
// name, read once per asset directory.
class ArtIndexTest : public test::SceneFixture {
 protected:
  // Takes a path relative to the scratch folder and makes the folders on the way. The content is a
  // stub, as these tests ask for paths and never for a picture.
  void add(const std::string& file) {
    fs::create_directories((dir.path() / file).parent_path());
    std::ofstream(dir.path() / file) << "<svg/>";
  }
  // Declared before the cache, so it is destroyed after it and the folder outlives its user.
  test::ScratchDir dir{"art-index"};
  eng::ImageCache cache;
};

TEST_F(ArtIndexTest, ADrawingIsFoundByNameAtAnyDepthUnlessAPngOfTheNameIsThere) {
  add("art/screens/Play_Button.svg");
  add("art/kayak/river/Tile_01.svg");
  add("art/Top.svg");
  add("Studio.png");
  add("art/ui/Studio.svg");
  add("art/ui/Notes.txt");
  cache.setAssetDir(dir.path());
  EXPECT_EQ(cache.artOf("Play_Button.png"), dir.path() / "art/screens/Play_Button.svg");
  EXPECT_EQ(cache.artOf("Tile_01.png"), dir.path() / "art/kayak/river/Tile_01.svg");
  EXPECT_EQ(cache.artOf("Top.png"), dir.path() / "art/Top.svg");
  // The drawing exists under art/ too, so an empty answer here means that the PNG hides it, not
  // that nothing was found.
  EXPECT_EQ(cache.artOf("Studio.png"), std::nullopt) << "the PNG wins";
  EXPECT_EQ(cache.artOf("Notes.png"), std::nullopt);
  EXPECT_EQ(cache.artOf("Nowhere.png"), std::nullopt);
  EXPECT_EQ(cache.artOf("screens/Play_Button.png"), std::nullopt) << "bare names only";
  EXPECT_TRUE(warnings().empty());
}

TEST_F(ArtIndexTest, TwoDrawingsOfOneNameWarnOnceAndTheFirstInPathOrderWins) {
  // Created out of path order, so neither the order of creation nor a lucky directory listing can
  // stand in for sorting.
  add("art/b/Same.svg");
  add("art/a/Same.svg");
  add("art/c/deeper/Same.svg");
  cache.setAssetDir(dir.path());
  EXPECT_EQ(cache.artOf("Same.png"), dir.path() / "art/a/Same.svg");
  // The repeated lookup must leave the count at two: the warnings belong to reading the folder,
  // not to asking for a name.
  EXPECT_EQ(cache.artOf("Same.png"), dir.path() / "art/a/Same.svg");
  ASSERT_EQ(warnings().size(), 2u) << "one for each drawing left out";
  EXPECT_NE(warnings()[0].find("art/b/Same.svg"), std::string::npos) << warnings()[0];
  EXPECT_NE(warnings()[1].find("art/c/deeper/Same.svg"), std::string::npos) << warnings()[1];
}

TEST_F(ArtIndexTest, TheArtFolderIsReadOncePerAssetDirectory) {
  cache.setAssetDir(dir.path());
  // This miss fixes the index as it stands before the file is added. Naming the same directory
  // again is enough to have it read anew, so setAssetDir must not skip an unchanged path.
  EXPECT_EQ(cache.artOf("Late.png"), std::nullopt);
  add("art/Late.svg");
  EXPECT_EQ(cache.artOf("Late.png"), std::nullopt);
  cache.setAssetDir(dir.path());
  EXPECT_EQ(cache.artOf("Late.png"), dir.path() / "art/Late.svg");
}

TEST(ReadPngSizeTest, ReadsTheHeaderAndRejectsEverythingElse) {
  const fs::path data = PINECAMP_TEST_DATA;
  EXPECT_EQ(eng::readPngSize(data / "tiny.png"), Size(12, 7));
  EXPECT_FALSE(eng::readPngSize(data / "sparks.plist"));
  EXPECT_FALSE(eng::readPngSize(data / "missing.png"));

  const test::ScratchDir dir("images");
  const fs::path cut = dir / "cut.png";
  {
    std::ifstream in(data / "tiny.png", std::ios::binary);
    // A PNG has 8 bytes of signature, then 8 of chunk length and type, then 4 each for width and
    // height. Twenty bytes therefore end right after the width, and a reader that did not check
    // for a short read would return a made-up height.
    char head[20];
    in.read(head, sizeof head);
    std::ofstream(cut, std::ios::binary).write(head, sizeof head);
  }
  EXPECT_FALSE(eng::readPngSize(cut));
}

}  // namespace
