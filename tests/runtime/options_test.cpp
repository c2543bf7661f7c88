// The command line of the pinecamp program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/options.h"
#include "cli/program.h"
#include "tests/runtime/run_script.h"
#include "tests/support/scratch_dir.h"

namespace {

using cli::parseOptions;

// Checks the command line at two levels. parseOptions() turns arguments into options plus an error
// text, which is empty on success, so tests look at the error before they trust the options.
// runProgram() takes its output streams as arguments, which lets program() run it inside the test
// and capture both. Its exit code is 0 on success, 1 for a script that cannot be read or has a bad
// command, and 2 for a bad command line.
TEST(Options, DefaultsAreAWindowOfTheDesignSizeWithEveryAdReady) {
  const auto parsed = parseOptions({});
  ASSERT_EQ(parsed.error, "");
  const cli::Options& o = parsed.options;
  EXPECT_EQ(o.window, eng::Size(1024, 768));
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.fullscreen);
  EXPECT_TRUE(o.host.interstitial && o.host.icon && o.host.rewarded);
  EXPECT_EQ(o.host.bannerHeight, 0);
  EXPECT_EQ(o.seed, eng::Random::kDefaultSeed);
}

TEST(Options, EveryOptionReadsItsValue) {
  // The value of --assets must be an existing directory or parsing fails, so a real one is used.
  const auto dir = std::filesystem::temp_directory_path().string();
  const auto parsed = parseOptions({"--window",
                                    "800x600",
                                    "--fullscreen",
                                    "--headless",
                                    "--script",
                                    "a.txt",
                                    "--out",
                                    "b.jsonl",
                                    "--assets",
                                    dir,
                                    "--data-dir",
                                    "/tmp/pc",
                                    "--seed",
                                    "4294967295",
                                    "--interstitial",
                                    "off",
                                    "--icon",
                                    "off",
                                    "--rewarded",
                                    "off",
                                    "--banner",
                                    "90",
                                    "--quit-after",
                                    "2.5",
                                    "--host",
                                    "jvm",
                                    "--host-classpath",
                                    "/opt/host.jar",
                                    "--time-scale",
                                    "4"});
  // An empty error also shows that these options may be given together.
  ASSERT_EQ(parsed.error, "");
  const cli::Options& o = parsed.options;
  EXPECT_EQ(o.window, eng::Size(800, 600));
  EXPECT_TRUE(o.fullscreen);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, "a.txt");
  EXPECT_EQ(o.out, "b.jsonl");
  EXPECT_EQ(o.assets, dir);
  EXPECT_EQ(o.dataDir, "/tmp/pc");
  // The largest seed accepted, 2 to the power 32 less 1. The table of bad cases holds the next
  // number up, which is refused.
  EXPECT_EQ(o.seed, 4294967295u);
  // The three adverts are on by default, so "off" is the value that proves each option is read.
  EXPECT_FALSE(o.host.interstitial || o.host.icon || o.host.rewarded);
  EXPECT_EQ(o.host.bannerHeight, 90);
  EXPECT_DOUBLE_EQ(o.quitAfter, 2.5);
  EXPECT_EQ(o.hostKind, cli::Options::HostKind::Jvm);
  EXPECT_EQ(o.hostClassPath, "/opt/host.jar");
  EXPECT_DOUBLE_EQ(o.timeScale, 4);
}

// The dependency runs one way: --headless needs a script, but a script does not need --headless.
// --out is satisfied by the script too.
TEST(Options, AScriptWithoutHeadlessPlaysInTheWindow) {
  const auto parsed = parseOptions({"--script", "a.txt", "--out", "b.jsonl"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_FALSE(parsed.options.headless);
  EXPECT_EQ(parsed.options.script, "a.txt");
}

// Recording needs no other option, and it leaves the program in its window.
TEST(Options, RecordNamesTheScriptToWrite) {
  const auto parsed = parseOptions({"--record", "session.txt"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.record, "session.txt");
  EXPECT_FALSE(parsed.options.headless);
}

// One refused command line with the exact error text it must give.
struct BadCase {
  std::vector<std::string> args;
  const char* error;
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter of a
// failing case. Without it the struct would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
  for (const auto& arg : c.args) *os << arg << ' ';
}

class BadOptions : public ::testing::TestWithParam<BadCase> {};

// Compares the whole message, so a change of wording in the parser has to be made in the table as
// well.
TEST_P(BadOptions, AreRefusedWithOneLine) {
  EXPECT_EQ(parseOptions(GetParam().args).error, GetParam().error);
}

// The cases cover unknown names, missing values, values out of range and options that clash or
// lack a partner. Limits are tested from just outside: -1 and 4294967296 for the seed, and 0 for
// the time scale, whose range excludes it. When --record meets both --headless and --script, the
// message about recording is the one given.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, BadOptions,
    ::testing::Values(
        BadCase{{"--colour"}, "unknown option --colour"},
        BadCase{{"--window"}, "--window needs a value"},
        BadCase{{"--window", "800"}, "--window 800: expects WIDTHxHEIGHT, for example 1024x768"},
        BadCase{{"--window", "0x600"},
                "--window 0x600: expects WIDTHxHEIGHT, for example 1024x768"},
        BadCase{{"--window", "800x-1"},
                "--window 800x-1: expects WIDTHxHEIGHT, for example 1024x768"},
        BadCase{{"--seed", "-1"}, "--seed -1: expects a number from 0 to 4294967295"},
        BadCase{{"--seed", "4294967296"},
                "--seed 4294967296: expects a number from 0 to 4294967295"},
        BadCase{{"--icon", "yes"}, "--icon yes: expects on or off"},
        BadCase{{"--banner", "tall"}, "--banner tall: expects a height in pixels"},
        BadCase{{"--quit-after", "-2"}, "--quit-after -2: expects seconds"},
        BadCase{{"--time-scale", "0"}, "--time-scale 0: expects a number above 0 and at most 16"},
        BadCase{{"--assets", "/no/such/dir"}, "--assets /no/such/dir: is not a directory"},
        BadCase{{"--headless"}, "--headless needs --script FILE"},
        BadCase{{"--out", "x.jsonl"}, "--out needs --script FILE"},
        BadCase{{"--host", "android"}, "--host android: expects desktop or jvm"},
        BadCase{{"--host-classpath", "/opt"}, "--host-classpath needs --host jvm"},
        BadCase{{"--record", "r.txt", "--headless", "--script", "s.txt"},
                "--record records play in the window, not with --headless or --script"},
        BadCase{{"--record", "r.txt", "--script", "s.txt"},
                "--record records play in the window, not with --headless or --script"},
        BadCase{{"--record", "r.txt", "--host", "jvm"}, "--record needs the desktop host"}));

// What a run leaves behind: its exit code and the text of its two streams, kept apart so a test
// can tell output from errors.
struct ProgramRun {
  int code;
  std::string out, err;
};

// Calls the program's entry function directly with string streams, so no separate process is
// started.
ProgramRun program(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = cli::runProgram(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(Program, ABadCommandLineGivesOneLineAndTheUsageWithExitCode2) {
  const auto run = program({"--window", "big"});
  EXPECT_EQ(run.code, 2);
  // Cuts the error text at its first newline. What follows that newline must be exactly the usage
  // text, so a second error line would fail the test.
  const std::string first = run.err.substr(0, run.err.find('\n'));
  EXPECT_EQ(first, "pinecamp: --window big: expects WIDTHxHEIGHT, for example 1024x768");
  EXPECT_EQ(run.err.substr(first.size() + 1), cli::usage());
}

TEST(Program, HelpAndVersion) {
  const auto help = program({"--help"});
  EXPECT_EQ(help.code, 0);
  // Help that was asked for goes to the normal output with code 0, while the same text after a
  // mistake goes to the error stream with code 2.
  EXPECT_EQ(help.out, cli::usage());
  const auto version = program({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, std::string("pinecamp ") + PINECAMP_VERSION + "\n");
}

TEST(Program, RunsAScriptFileIntoTheOutFile) {
  const test::ScratchDir dir("program");
  const auto script = dir / "s.txt", out = dir / "out.jsonl";
  // The temporary stream is closed at the end of this statement, so the script is fully on disk
  // before the program reads it. The two dump commands should give two lines.
  std::ofstream(script) << "global level_count 5\ndump\ndump\n";
  const auto run = program({"--headless", "--script", script.string(), "--out", out.string()});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "") << "dumps go to the file";
  std::ifstream in(out);
  int lines = 0;
  // Each dump takes one line of the file. The text searched for has no space after the colon, so
  // it relies on the compact form of the JSON. Finding it in both lines shows that the global
  // outlasts the first dump.
  for (std::string line; std::getline(in, line);) {
    ++lines;
    EXPECT_NE(line.find("\"level_count\":5"), std::string::npos) << line;
  }
  EXPECT_EQ(lines, 2);
}

// A folder reads as an empty script, which would run nothing and exit 0.
TEST(Program, AScriptThatIsNotAReadableRegularFileFailsWithExitCode1) {
  const test::ScratchDir dir("program_script");
  // One path that does not exist and one that exists but is a folder; both must give the same
  // message.
  const std::string paths[] = {"/no/such/script.txt", dir.path().string()};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const auto run = program({"--script", path});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err,
              "pinecamp: cannot read the script " + path + ": not a readable regular file\n");
  }
}

TEST(Program, ScriptErrorsNameTheFile) {
  const test::ScratchDir dir("program_errors");
  const auto script = dir / "bad.txt";
  std::ofstream(script) << "launch\nwiat 2\n";
  const auto run = program({"--script", script.string()});
  EXPECT_EQ(run.code, 1);
  // Errors within a script start with the file and line instead of the program's name.
  EXPECT_EQ(run.err, script.string() + ":2: unknown command wiat\n");
}

}  // namespace
