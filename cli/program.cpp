/*
 * Parses the command line and takes one path: usage, version, a headless scenario or the window. A
 * bad command line ends with status 2 before any of them starts, and help wins over version, which
 * wins over --headless. The status of the chosen path passes through checkedOutput, both on return
 * and through the window's end callback.
 */
#include "cli/program.h"

#include <fstream>

#include "cli/options.h"
#include "cli/scenario_runner.h"
#include "cli/script_file.h"
#include "cli/window_program.h"

namespace cli {
namespace {

int runScripted(const Options& options, std::ostream& out, std::ostream& err) {
  std::string text;
  if (!readScriptFile(options, text, err)) return 1;
  // Declared here because the dump stream may be this file, which must stay open until runScenario
  // returns.
  std::ofstream file;
  std::ostream* dumps = openDumpOut(options, out, file, err);
  return dumps ? runScenario(text, options, *dumps, err) : 1;
}

// Whatever went to standard output must have got there: a full disk or a
// closed pipe is an error, not a silent success.
int checkedOutput(int status, std::ostream& out, std::ostream& err) {
  // A status that is already a failure is kept; only a success can turn into 1 here.
  if (status == 0 && !out.flush()) {
    err << "pinecamp: could not write standard output\n";
    return 1;
  }
  return status;
}

}  // namespace

int runProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const ProgramEnd& ended) {
  const ParsedOptions parsed = parseOptions(args);
  if (!parsed.error.empty()) {
    err << "pinecamp: " << parsed.error << '\n' << usage();
    return 2;
  }
  const Options& options = parsed.options;
  int status = 0;
  if (options.help)
    out << usage();
  else if (options.version)
    out << "pinecamp " << PINECAMP_VERSION << '\n';
  else if (options.headless)
    status = runScripted(options, out, err);
  else
    status = runInWindow(options, out, err, nullptr,
                         [&](int end) { ended(checkedOutput(end, out, err)); });
  return checkedOutput(status, out, err);
}

}  // namespace cli
