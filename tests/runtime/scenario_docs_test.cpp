// docs/scenarios.md has an entry for every command the scenario parser
// accepts, and no entry for a command it does not: its `###` headings name
// the commands in backticks ("### `wait S`", "### `host icon on|off`").
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "cli/scenario_script.h"

namespace {

constexpr char kDoc[] = PINECAMP_TEST_DATA "/../../docs/scenarios.md";

// The command a heading's backticked form names: its first word, and for
// the host's the word after "host" too.
std::string commandOf(const std::string& form) {
  std::istringstream words(form);
  std::string name, second;
  words >> name;
  if (name == "host" && words >> second) name += " " + second;
  return name;
}

std::set<std::string> documentedCommands() {
  std::set<std::string> names;
  std::ifstream in(kDoc);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("### ")) continue;
    for (auto open = line.find('`'); open != std::string::npos;) {
      const auto close = line.find('`', open + 1);
      if (close == std::string::npos) break;
      names.insert(commandOf(line.substr(open + 1, close - open - 1)));
      open = line.find('`', close + 1);
    }
  }
  return names;
}

TEST(ScenarioDocs, EveryCommandOfTheParserHasItsEntryAndNoEntryIsStale) {
  ASSERT_TRUE(std::ifstream(kDoc).good()) << kDoc;
  const std::set<std::string> documented = documentedCommands();
  const std::vector<std::string> parsed = cli::scriptCommandNames();
  ASSERT_FALSE(parsed.empty());
  for (const std::string& name : parsed)
    EXPECT_TRUE(documented.count(name)) << "docs/scenarios.md has no entry for `" << name << "`";
  for (const std::string& name : documented)
    EXPECT_NE(std::find(parsed.begin(), parsed.end(), name), parsed.end())
        << "docs/scenarios.md describes `" << name << "`, which the parser does not accept";
}

// The examples of the entries (the indented lines under "## Commands") parse,
// and every command has one.
TEST(ScenarioDocs, EveryCommandHasAnExampleThatParses) {
  std::ifstream in(kDoc);
  std::string examples;
  std::set<std::string> shown;
  bool inCommands = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) inCommands = line == "## Commands";
    if (!inCommands || !line.starts_with("    ")) continue;
    examples += line.substr(4) + "\n";
    shown.insert(commandOf(line));
  }
  const cli::Script script = cli::parseScript(examples, {"Level_Screen"});
  EXPECT_EQ(script.error, "") << "line " << script.errorLine << " of the examples:\n" << examples;
  for (const std::string& name : cli::scriptCommandNames())
    EXPECT_TRUE(shown.count(name)) << "docs/scenarios.md shows no example of `" << name << "`";
}

}  // namespace
