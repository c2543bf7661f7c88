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

  EXPECT_EQ(cache.sizeOf("nowhere.png"), eng::ImageCache::kDefaultSize);
  EXPECT_EQ(cache.sizeOf("nowhere.png"), eng::ImageCache::kDefaultSize);
  ASSERT_EQ(warnings().size(), manifestWarnings + 1);
  EXPECT_EQ(warnings().back(), "image nowhere.png: no file and no manifest entry, using 100x100");
}

TEST_F(ImageCacheTest, BrokenManifestFilesAndEntriesAreSkippedWithOneWarningEach) {
  // b_broken.json is not JSON and one entry of a_images.json is not [w, h].
  EXPECT_EQ(manifestWarnings, 2u);
  EXPECT_FALSE(cache.inManifest("never.png"));
  EXPECT_FALSE(cache.inManifest("bad_entry.png"));
  EXPECT_TRUE(cache.inManifest("only_manifest.png"));
  // Files are read in name order, so the later file wins.
  EXPECT_EQ(cache.sizeOf("twice.png"), Size(20, 30));
}

// A folder or a FIFO named like a manifest neither aborts nor blocks the
// reader: each is skipped with one warning and the real files still count.
TEST_F(ImageCacheTest, ManifestEntriesThatAreNotRegularFilesAreSkippedWithOneWarningEach) {
  test::ScratchDir dir("manifest");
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
  ASSERT_TRUE(cache.fileOf("tiny.png"));
  EXPECT_EQ(*cache.fileOf("tiny.png"), fs::path(PINECAMP_TEST_DATA) / "tiny.png");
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
  fs::copy_file(fs::path(PINECAMP_TEST_DATA) / "tiny.png", dir / "gone.png");
  cache.setAssetDir(dir.path());
  const auto clearsBefore = cache.clearCount();

  EXPECT_EQ(cache.sizeOf("gone.png"), Size(12, 7));
  fs::remove(dir / "gone.png");
  cache.clear();
  EXPECT_EQ(cache.clearCount(), clearsBefore + 1);
  EXPECT_EQ(cache.sizeOf("gone.png"), Size(12, 7));
}

TEST_F(ImageCacheTest, AFileThatIsNotAPngFallsBackToTheManifestWithAWarning) {
  const test::ScratchDir dir("images");
  std::ofstream(dir / "only_manifest.png") << "GIF89a, not a png at all";
  cache.setAssetDir(dir.path());
  EXPECT_EQ(cache.sizeOf("only_manifest.png"), Size(64, 32));
  EXPECT_EQ(warnings().size(), manifestWarnings + 1);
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
    char head[20];
    in.read(head, sizeof head);
    std::ofstream(cut, std::ios::binary).write(head, sizeof head);
  }
  EXPECT_FALSE(eng::readPngSize(cut));
}

}  // namespace
