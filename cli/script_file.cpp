/*
 * Reads the script in one go and picks the stream for the dumps, turning a failure into one line
 * on `err`.
 */
#include "cli/script_file.h"

#include <filesystem>
#include <sstream>
#include <system_error>

namespace cli {

bool readScriptFile(const Options& options, std::string& text, std::ostream& err) {
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(options.script, ec))
    in.open(options.script, std::ios::binary);
  // Covers both a path that was never opened and an open that failed.
  if (!in.is_open()) {
    err << "pinecamp: cannot read the script " << options.script
        << ": not a readable regular file\n";
    return false;
  }
  std::stringstream whole;
  whole << in.rdbuf();
  text = whole.str();
  return true;
}

std::ostream* openDumpOut(const Options& options, std::ostream& standard, std::ofstream& file,
                          std::ostream& err) {
  // The result points at one of the caller's streams, so these must outlive its use; here `file`
  // stays closed.
  if (options.out.empty()) return &standard;
  file.open(options.out, std::ios::binary | std::ios::trunc);
  if (file) return &file;
  err << "pinecamp: cannot write " << options.out << '\n';
  return nullptr;
}

std::string dumpOutName(const Options& options) {
  return options.out.empty() ? "standard output" : options.out;
}

}  // namespace cli
