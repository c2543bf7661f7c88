/*
 * Plays scenario text through cli::runScenario inside the test process and turns what it prints
 * into values a test can check. runScenarioFile redirects the shots of a stored script and passes
 * the text to runScript, which forces a headless run, catches both streams and parses each output
 * line as one JSON dump. The other helpers keep no state: they search or reword a dump or a
 * script.
 */
#include "tests/runtime/run_script.h"

#include <fstream>
#include <sstream>

#include "cli/scenario_runner.h"

namespace test {

ScriptRun runScript(const std::string& script, cli::Options options, cli::ScenarioProbe* probe) {
  options.headless = true;
  options.script = "test.txt";
  std::ostringstream out, err;
  ScriptRun run;
  run.exitCode = cli::runScenario(script, options, out, err, probe);
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);)
    run.dumps.push_back(nlohmann::ordered_json::parse(line));
  run.errors = err.str();
  return run;
}

ScriptRun runScenarioFile(const std::string& name, const std::filesystem::path& shotDir,
                          cli::Options options, cli::ScenarioProbe* probe) {
  const std::filesystem::path path =
      std::filesystem::path(PINECAMP_TEST_DATA) / ".." / "scenarios" / name;
  std::ifstream in(path);
  if (!in) return {1, {}, "cannot read " + path.string()};
  std::string script;
  for (std::string line; std::getline(in, line);) {
    constexpr std::string_view kShot = "shot ";
    // Only a line that starts with "shot " is redirected: with shotDir /tmp/x, "shot a.png"
    // becomes "shot /tmp/x/a.png".
    if (line.starts_with(kShot))
      line = std::string(kShot) + (shotDir / line.substr(kShot.size())).string();
    script += line + '\n';
  }
  return runScript(script, std::move(options), probe);
}

int effectPlays(const nlohmann::ordered_json& dump, const std::string& file) {
  int n = 0;
  for (const auto& call : dump.at("sounds"))
    if (call.at("op") == "playEffect" && call.at("file") == file) ++n;
  return n;
}

const nlohmann::ordered_json* nodeNamed(const nlohmann::ordered_json& dump, const std::string& name,
                                        int nth) {
  // nth drops only on a matching name, because && tests the name first. The result points into
  // dump, which must outlive it.
  for (const auto& node : dump.at("nodes"))
    if (node.at("name") == name && nth-- == 0) return &node;
  return nullptr;
}

std::string oneLine(const std::string& script) {
  std::string line;
  for (char c : script) {
    if (c != '\n')
      line += c;
    else
      line += " | ";
  }
  while (line.ends_with(" | ")) line.resize(line.size() - 3);
  return line;
}

std::vector<std::string> hostCalls(const nlohmann::ordered_json& dump) {
  std::vector<std::string> calls;
  for (const auto& call : dump.at("host")) {
    std::string text = call.at("method");
    for (const auto& arg : call.at("args")) {
      text += ' ';
      text += arg.is_string() ? arg.get<std::string>() : arg.dump();
    }
    calls.push_back(text);
  }
  return calls;
}

}  // namespace test
