/*
 * Checks that the store of named yes/no values keeps them across instances and survives damaged
 * files, failed writes and unusable keys. A store reads its file when it is made and saves on each
 * change, so the tests write with one instance and read with a second to see what reached the
 * disk. The return value of setBool tells whether a change was accepted and saved, and the
 * fixture's warnings tell what was reported. The last test covers the choice of the default
 * folder, which depends on the environment alone.
 */
#include "engine/store/store.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/support/scene_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Copies the stream buffer whole instead of reading lines or words, so white space and zero bytes
// come through and a kept file can be compared exactly.
std::string readText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each test gets a folder of its own with the store file inside it.
class StoreTest : public test::SceneFixture {
 protected:
  // The temporary stream is closed at the end of the statement, so the text is on disk before a
  // store opens the file. Older content is replaced.
  void writeFile(const std::string& text) { std::ofstream(file) << text; }

  // Members are initialized in the order of declaration and each of these three builds on the one
  // before, so the order must stay.
  const test::ScratchDir scratch{"store"};
  const fs::path dir = scratch.path();
  const fs::path file = dir / eng::Store::kFileName;
};

TEST_F(StoreTest, AValueSurvivesANewInstance) {
  {
    eng::Store store(file);
    EXPECT_TRUE(store.setBool("FirstTimeRateUs", true));
    EXPECT_TRUE(store.setBool("HairVKey", false));
  }
  const eng::Store again(file);
  EXPECT_TRUE(again.getBool("FirstTimeRateUs"));
  // The default passed here is the opposite of the stored value, so a store that had lost the key
  // would answer true and fail.
  EXPECT_FALSE(again.getBool("HairVKey", true));
  EXPECT_FALSE(again.getBool("absent"));
  EXPECT_TRUE(again.getBool("absent", true));
  EXPECT_FALSE(fs::exists(dir / "store.json.tmp"));
}

TEST_F(StoreTest, AMissingFileIsEmptyWithoutWarningAndItsFolderIsMadeOnWrite) {
  const fs::path nested = dir / "a" / "b" / eng::Store::kFileName;
  eng::Store store(nested);
  EXPECT_TRUE(store.all().empty());
  EXPECT_TRUE(store.setBool("CarvanKey", true));
  EXPECT_TRUE(eng::Store(nested).getBool("CarvanKey"));
  EXPECT_TRUE(warnings().empty());
}

TEST_F(StoreTest, ACorruptFileReadsAsEmptyWithOneWarningAndIsKeptAside) {
  using namespace std::string_literals;
  // One flaw condemns the whole file: the valid ShadeKey next to a bad TyreKey is dropped as well.
  // The last text needs the s suffix, as a plain literal would be cut at its zero byte and turn
  // into a good file.
  const std::string cases[] = {"",
                               "{\"TyreKey\": tru",
                               "[true]",
                               "{\"TyreKey\": 1}",
                               "{\"ShadeKey\": true, \"TyreKey\": \"yes\"}",
                               "true",
                               "{\"FirstTimeRateUs\": true} trailing",
                               "{\"FirstTimeRateUs\": true}\0garbage"s};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    writeFile(text);
    // The copy kept in the round before must go, or this round's file would be kept under a
    // numbered name and the comparison below would read the old one.
    fs::remove(dir / "store.json.corrupt");
    const auto before = warnings().size();
    eng::Store store(file);
    EXPECT_TRUE(store.all().empty());
    EXPECT_EQ(warnings().size(), before + 1);

    // The first write keeps the damaged file for a grown-up to look at.
    EXPECT_TRUE(store.setBool("ShadeKey", true));
    EXPECT_EQ(readText(dir / "store.json.corrupt"), text);
    // Nothing of the damaged file is merged in: the new file holds just the value set after it was
    // read.
    EXPECT_EQ(eng::Store(file).all(), (std::map<std::string, bool>{{"ShadeKey", true}}));
  }
}

// Each corrupt file is kept, numbered after the first: a second one never
// takes the place of the copy kept before.
TEST_F(StoreTest, EveryCorruptFileIsKeptAsideUnderANameOfItsOwn) {
  const std::string damaged[] = {"{\"TyreKey\": tru", "[false]", "{\"HairVKey\": 2}"};
  for (const std::string& text : damaged) {
    writeFile(text);
    // Reading alone moves nothing; it is this write that sets the damaged file aside, which makes
    // room for the next round. Numbering starts at 2, as the first copy has no number.
    EXPECT_TRUE(eng::Store(file).setBool("ShadeKey", true));
  }
  EXPECT_EQ(readText(dir / "store.json.corrupt"), damaged[0]);
  EXPECT_EQ(readText(dir / "store.json.corrupt.2"), damaged[1]);
  EXPECT_EQ(readText(dir / "store.json.corrupt.3"), damaged[2]);
  EXPECT_EQ(eng::Store(file).all(), (std::map<std::string, bool>{{"ShadeKey", true}}));
}

TEST_F(StoreTest, AStaleTemporaryFileFromAnInterruptedWriteChangesNothing) {
  eng::Store(file).setBool("DressVKey", true);
  // Left as if a write had stopped halfway. The store must neither read it nor stumble over it,
  // and the next successful write clears it away.
  std::ofstream(dir / "store.json.tmp") << "{\"DressVKey\": fal";

  eng::Store store(file);
  EXPECT_TRUE(store.getBool("DressVKey"));
  EXPECT_TRUE(store.setBool("ShoesVKey", true));
  const eng::Store again(file);
  EXPECT_TRUE(again.getBool("DressVKey"));
  EXPECT_TRUE(again.getBool("ShoesVKey"));
  EXPECT_FALSE(fs::exists(dir / "store.json.tmp"));
  EXPECT_TRUE(warnings().empty());
}

TEST_F(StoreTest, AFailedWriteKeepsTheOldFileAndTheNewValueInMemory) {
  eng::Store(file).setBool("GogglesVKey", true);
  // A folder where the temporary file should go makes every write fail.
  fs::create_directories(dir / "store.json.tmp" / "blocker");

  eng::Store store(file);
  // The change fails to reach the disk but still counts in memory. Two failures in a row give one
  // warning, so a full disk would not flood the log.
  EXPECT_FALSE(store.setBool("GogglesVKey", false));
  EXPECT_FALSE(store.setBool("HairVKey", true));
  EXPECT_EQ(warnings().size(), 1u);
  EXPECT_FALSE(store.getBool("GogglesVKey", true));
  EXPECT_TRUE(store.getBool("HairVKey"));

  const eng::Store onDisk(file);
  EXPECT_EQ(onDisk.all(), (std::map<std::string, bool>{{"GogglesVKey", true}}));
}

TEST_F(StoreTest, AFolderInPlaceOfTheFileIsLeftAlone) {
  fs::create_directories(file / "keep");
  eng::Store store(file);
  EXPECT_TRUE(store.all().empty());
  EXPECT_EQ(warnings().size(), 1u);
  // Unlike a damaged file, a folder is not moved aside to make room, so the save fails and the
  // value lives in memory alone.
  EXPECT_FALSE(store.setBool("k", true));
  EXPECT_TRUE(store.getBool("k"));
  EXPECT_TRUE(fs::is_directory(file / "keep"));
}

// Such a key cannot be written as JSON: taking it would fail this save and
// every later one.
TEST_F(StoreTest, AKeyThatIsNotValidUtf8IsRefusedAndTheStoreStaysWritable) {
  eng::Store store(file);
  ASSERT_TRUE(store.setBool("ShadeKey", true));
  // Four ways to be invalid: a byte that UTF-8 never uses, a lead byte with nothing after it, an
  // encoded surrogate and an overlong form.
  for (const char* key : {"bad\xff", "\xc3", "\xed\xa0\x80", "\xc0\xaf"}) {
    SCOPED_TRACE(key);
    const auto before = warnings().size();
    EXPECT_FALSE(store.setBool(key, true));
    EXPECT_EQ(warnings().size(), before + 1);
    // A refused key is not kept in memory either, in contrast to a value whose write failed.
    EXPECT_FALSE(store.getBool(key));
  }
  EXPECT_TRUE(store.setBool("caf\xc3\xa9", true));
  EXPECT_EQ(eng::Store(file).all(),
            (std::map<std::string, bool>{{"ShadeKey", true}, {"caf\xc3\xa9", true}}));
}

TEST_F(StoreTest, WithoutAFileValuesLiveInMemory) {
  eng::Store store;
  // With no file to write there is nothing to fail, so setBool reports success.
  EXPECT_TRUE(store.setBool("k", true));
  EXPECT_TRUE(store.getBool("k"));
  EXPECT_TRUE(warnings().empty());
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is copied into a string because the pointer from getenv may no longer be valid
  // once the variable is changed. A null value clears the variable.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A variable that was not set before is removed again, which is not the same as leaving it
  // empty.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object; the literals used below do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StoreDefaultDirTest, FollowsXdgDataHomeElseTheHomeFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An unset, an empty and a relative XDG_DATA_HOME all lead to the home folder; just an absolute
  // path is taken.
  const Case cases[] = {
      {"/data/xdg", "/home/kid", "/data/xdg/pinecamp"},
      {nullptr, "/home/kid", "/home/kid/.local/share/pinecamp"},
      {"", "/home/kid", "/home/kid/.local/share/pinecamp"},
      {"relative/dir", "/home/kid", "/home/kid/.local/share/pinecamp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // Both guards end with each round and put the real environment back, so no case sees the
    // values of the one before.
    const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    const ScopedEnv home("HOME", c.home);
    EXPECT_EQ(eng::Store::defaultDir("pinecamp"), fs::path(c.expected));
  }
}

}  // namespace
