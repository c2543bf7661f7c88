// Mistakes in a script name their line, stop the run with exit code 1, and
// are found before anything runs.
#include <gtest/gtest.h>

#include <string>

#include "tests/runtime/run_script.h"

namespace {

using test::runScript;

// Feeds short scripts as text to runScript and checks what comes back: the exit code, the error
// text and the list of dumps. A table pairs each script with the complete error it must give, and
// one parameterised test checks every row. Scripts with a zero byte or millions of characters go
// through a loop of their own, which holds them as std::string. The remaining tests use dumps as
// evidence of how far a script ran.
struct ErrorCase {
  const char* script;
  const char* error;  // the whole message on the error stream
};

// GoogleTest finds this overload through the type's namespace and uses it to show the parameter.
// Without it a row would appear as the raw bytes of its two pointers.
void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << test::oneLine(c.script);
}

// Needs no state of its own. The parameterised tests are listed as Mistakes/ScenarioErrors, so the
// plain TESTs below can use the same suite name without clashing with this fixture.
class ScenarioErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ScenarioErrors, NameTheLineAndStop) {
  // The script is a C string here, so it ends at its first zero byte; a row cannot carry one
  // inside the script.
  const auto run = runScript(GetParam().script);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors, GetParam().error);
}

// Several rows sit just past a limit: 600.01 seconds against 600, 36001 frames against 36000, 3601
// moves against 3600, and 4294967296, one more than an unsigned 32-bit number holds. Much larger
// values must give the same message as those just over. The wording changes with the kind of
// mistake: move with 0 moves gets the usage line, while move with 3601 gets the limit.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, ScenarioErrors,
    ::testing::Values(
        ErrorCase{"launch\njump 3\n", "test.txt:2: unknown command jump\n"},
        ErrorCase{"# comment\n\n  \nwait\n", "test.txt:4: usage: wait SECONDS\n"},
        ErrorCase{"wait -1\n", "test.txt:1: usage: wait SECONDS\n"},
        ErrorCase{"wait soon\n", "test.txt:1: usage: wait SECONDS\n"},
        ErrorCase{"frames 1.5\n", "test.txt:1: usage: frames N\n"},
        ErrorCase{"down 10\n", "test.txt:1: usage: down X Y\n"},
        ErrorCase{"up 10 y\n", "test.txt:1: usage: up X Y\n"},
        ErrorCase{"move 1 2 3 4\n", "test.txt:1: usage: move X Y [N] (N moves, at least 1)\n"},
        ErrorCase{"drag 1 2 3 4 0\n",
                  "test.txt:1: usage: drag X1 Y1 X2 Y2 N (N moves, at least 1)\n"},
        // Limits well beyond any test's needs.
        ErrorCase{"wait 600.01\n", "test.txt:1: wait: at most 600 seconds\n"},
        ErrorCase{"wait 100000\n", "test.txt:1: wait: at most 600 seconds\n"},
        ErrorCase{"frames 36001\n", "test.txt:1: frames: at most 36000\n"},
        ErrorCase{"frames 1000000000\n", "test.txt:1: frames: at most 36000\n"},
        ErrorCase{"drag 1 2 3 4 3601\n", "test.txt:1: drag: at most 3600 moves\n"},
        ErrorCase{"move 1 2 0\n", "test.txt:1: usage: move X Y [N] (N moves, at least 1)\n"},
        ErrorCase{"move 1 2 3601\n", "test.txt:1: move: at most 3600 moves\n"},
        ErrorCase{"store bad\xff true\n", "test.txt:1: store: the key is not valid UTF-8\n"},
        ErrorCase{"key now\n", "test.txt:1: usage: key [back|other]\n"},
        ErrorCase{"key back other\n", "test.txt:1: usage: key [back|other]\n"},
        ErrorCase{"seed -1\n", "test.txt:1: usage: seed N (0 to 4294967295)\n"},
        ErrorCase{"seed 4294967296\n", "test.txt:1: usage: seed N (0 to 4294967295)\n"},
        ErrorCase{"host close now\n", "test.txt:1: host close takes no arguments\n"},
        ErrorCase{"dump all\n", "test.txt:1: dump takes no arguments\n"},
        ErrorCase{"shot\n", "test.txt:1: usage: shot FILE.png\n"},
        ErrorCase{"store FirstTimeRateUs yes\n", "test.txt:1: usage: store KEY true|false\n"},
        ErrorCase{"global level_count\n", "test.txt:1: usage: global NAME VALUE\n"},
        ErrorCase{"host icon maybe\n", "test.txt:1: usage: host icon on|off\n"},
        ErrorCase{"host banner -4\n",
                  "test.txt:1: usage: host banner N (a height in pixels, 0 to 4096)\n"},
        ErrorCase{"host notify shown\n", "test.txt:1: usage: host notify loaded|failed|earned\n"},
        ErrorCase{"host answer\n", "test.txt:1: usage: host answer METHOD TEXT...\n"},
        ErrorCase{"launch\nhost ad-seconds -1\n",
                  "test.txt:2: usage: host ad-seconds S (0 or more)\n"},
        ErrorCase{"host ad-seconds\n", "test.txt:1: usage: host ad-seconds S (0 or more)\n"},
        ErrorCase{"host ad-seconds 5s\n", "test.txt:1: usage: host ad-seconds S (0 or more)\n"},
        ErrorCase{"host ad-seconds nan\n", "test.txt:1: usage: host ad-seconds S (0 or more)\n"},
        ErrorCase{"host ad-seconds 601\n", "test.txt:1: host ad-seconds: at most 600 seconds\n"},
        ErrorCase{"scene\n", "test.txt:1: usage: scene CLASS\n"},
        ErrorCase{"launch\nscene Unknown_View\n",
                  "test.txt:2: no scene class named Unknown_View\n"},
        // Failures while running name their line too.
        ErrorCase{"launch\nglobal level_count many\n",
                  "test.txt:2: no global level_count takes the value many\n"},
        ErrorCase{"global no_such_global 1\n",
                  "test.txt:1: no global no_such_global takes the value 1\n"},
        ErrorCase{"launch\nbackground\nscene HelloWorld\n",
                  "test.txt:3: scene needs the app in the foreground\n"}));

// A bad word is shown short and readable: cut when long, control bytes,
// invisible marks and broken UTF-8 escaped, so the error stays one line.
TEST(ScenarioErrors, ABadWordIsShownCutAndEscaped) {
  using namespace std::string_literals;
  // Both members are std::string so that the length is stored and a zero byte can stand inside the
  // script.
  struct Case {
    std::string script, error;
  };
  // 50 million characters in a single word, of which the error may show just the first 40 and
  // three dots.
  const std::string huge(50 * 1000 * 1000, 'x');
  const Case cases[] = {
      {huge + "\n", "test.txt:1: unknown command " + std::string(40, 'x') + "...\n"},
      {"scene " + huge + "\n",
       "test.txt:1: no scene class named " + std::string(40, 'x') + "...\n"},
      {"la\0unch\n"s, "test.txt:1: unknown command la\\x00unch\n"},
      {"wait 1\n\xEF\xBB\xBFlaunch\n", "test.txt:2: unknown command \\xEF\\xBB\\xBFlaunch\n"},
      {"\x1B[2Jlaunch\x7F\n", "test.txt:1: unknown command \\x1B[2Jlaunch\\x7F\n"},
      {"\xC2\x85next\n", "test.txt:1: unknown command \\xC2\\x85next\n"},
      {"bad\xFF\xC3\n", "test.txt:1: unknown command bad\\xFF\\xC3\n"},
      {"caf\xC3\xA9 \xE2\x9C\x93\n", "test.txt:1: unknown command caf\xC3\xA9\n"},
  };
  for (const Case& c : cases) {
    // Cut to 60 characters so that a failure in the huge rows does not print the entire script as
    // its trace.
    SCOPED_TRACE(test::oneLine(c.script.substr(0, 60)));
    const auto run = runScript(c.script);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, c.error);
  }
}

// Editors on some systems start a UTF-8 file with a byte-order mark.
TEST(ScenarioErrors, ALeadingByteOrderMarkIsRead) {
  // If the mark were kept, the first word would not be global and the run would end with an
  // unknown command.
  const auto run = runScript("\xEF\xBB\xBFglobal level_count 4\ndump\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // An ASSERT, because the next line indexes the first dump.
  ASSERT_EQ(run.dumps.size(), 1u);
  EXPECT_EQ(run.dumps[0]["globals"]["level_count"], 4);
}

TEST(ScenarioErrors, TheWholeScriptIsReadBeforeAnythingRuns) {
  const auto run = runScript("launch\ndump\nwait 1\nfly away\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors, "test.txt:4: unknown command fly\n");
  EXPECT_TRUE(run.dumps.empty()) << "the dump on line 2 never ran";
}

TEST(ScenarioErrors, DumpsBeforeARuntimeFailureAreKept) {
  const auto run = runScript("launch\ndump\nglobal level_count x\ndump\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.dumps.size(), 1u);
}

TEST(ScenarioComments, CommentsAndBlankLinesAreSkipped) {
  // Covers a comment line, an empty line, a line of blanks and a tab, and a comment behind a
  // command. The global must still read 2, so the trailing comment is not taken as part of its
  // value. The # inside a#b must not make its line an error.
  const auto run = runScript(
      "# a whole-line comment\n"
      "\n"
      "   \t\n"
      "global level_count 2   # a comment after a command\n"
      "host answer Show_Level_call a#b\n"
      "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 1u);
  EXPECT_EQ(run.dumps[0]["globals"]["level_count"], 2);
}

TEST(ScenarioComments, AnEmptyScriptRunsAndWritesNothing) {
  // No lines at all is a valid script: success, not a usage error.
  const auto run = runScript("");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.dumps.empty());
  EXPECT_TRUE(run.errors.empty());
}

}  // namespace
