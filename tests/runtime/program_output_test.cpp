// Output that cannot be written: a full disk, /dev/full, a standard output
// that refuses. The run fails, names what it could not write, and a shot
// is never left cut off in place of the picture.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/program.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// A disk that takes only `bytes` of any one file, as a full one would: a
// write past it fails (EFBIG) instead of raising SIGXFSZ. Restored when the
// object goes.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = SIG_DFL;
};

// A standard output that takes nothing, as one sent to /dev/full.
class RefusingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

struct ProgramRun {
  int code;
  std::string out, err;
};

ProgramRun program(const std::vector<std::string>& args, std::ostream* out = nullptr) {
  std::ostringstream text, err;
  const int code = cli::runProgram(args, out ? *out : text, err);
  return {code, text.str(), err.str()};
}

constexpr const char* kDumps = "launch\nwait 1\ndump\nwait 1\ndump\nwait 1\ndump\n";

TEST(ProgramOutput, DumpsThatCannotBeWrittenFailTheRunNamingWhere) {
  const test::ScratchDir dir("output");
  const fs::path script = dir / "s.txt", full = dir / "full.jsonl";
  std::ofstream(script) << kDumps;
  struct Case {
    const char* what;
    std::string out;   // --out, or standard output when empty
    rlim_t diskBytes;  // what the disk takes of a file; 0: no limit
    std::string named;
  };
  const Case cases[] = {
      {"--out on a full disk", full.string(), 4096, full.string()},
      {"--out /dev/full", "/dev/full", 0, "/dev/full"},
      {"standard output to /dev/full", "", 0, "standard output"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args{"--headless", "--script", script.string()};
    if (!c.out.empty()) args.insert(args.end(), {"--out", c.out});
    RefusingBuffer refusing;
    std::ostream refusingOut(&refusing);
    ProgramRun run;
    {
      std::optional<FullDisk> disk;
      if (c.diskBytes) disk.emplace(c.diskBytes);
      run = program(args, c.out.empty() ? &refusingOut : nullptr);
    }
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(script.string() + ":3: could not write the dump to " + c.named),
              std::string::npos)
        << run.err;
  }
}

TEST(ProgramOutput, HelpToAStandardOutputThatRefusesFails) {
  RefusingBuffer refusing;
  std::ostream out(&refusing);
  const auto run = program({"--help"}, &out);
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err, "pinecamp: could not write standard output\n");
}

// The shot goes through a file beside it and is renamed into place once
// complete: on a full disk the run fails, the earlier picture stays whole and
// no part is left behind.
TEST(ProgramOutput, AShotOnAFullDiskFailsAndLeavesTheEarlierPicture) {
  const test::ScratchDir dir("shot_full");
  const fs::path script = dir / "s.txt", shot = dir / "frame.png";
  std::ofstream(script) << "launch\nwait 1\nshot " << shot.string() << "\n";
  ASSERT_EQ(program({"--headless", "--script", script.string()}).code, 0);
  const auto whole = fs::file_size(shot);
  ASSERT_GT(whole, 2048u);
  ProgramRun run;
  {
    const FullDisk disk(2048);
    run = program({"--headless", "--script", script.string()});
  }
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find(":3: could not write the shot " + shot.string()), std::string::npos)
      << run.err;
  EXPECT_EQ(fs::file_size(shot), whole);
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(dir.path())) left.push_back(entry.path());
  EXPECT_EQ(left.size(), 2u) << "only the script and the shot";
}

TEST(ProgramOutput, AShotOverAFileThatIsNotRegularFails) {
  const test::ScratchDir dir("shot_device");
  const fs::path script = dir / "s.txt";
  std::ofstream(script) << "launch\nshot /dev/full\n";
  const auto run = program({"--headless", "--script", script.string()});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find(":2: could not write the shot /dev/full"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
