// The files a scenario run reads and writes: the script --script names, and
// where its dumps go (--out, else standard output).
#pragma once

#include <fstream>
#include <ostream>
#include <string>

#include "cli/options.h"

namespace cli {

// The whole script; false after one line on `err` when it is not a readable
// regular file (a folder would read as empty, a FIFO might block).
bool readScriptFile(const Options& options, std::string& text, std::ostream& err);

// The dumps' stream: `file` opened on --out, else `standard`; null after one
// line on `err` when --out cannot be written.
std::ostream* openDumpOut(const Options& options, std::ostream& standard, std::ofstream& file,
                          std::ostream& err);
// The dumps' stream as messages name it: the --out file, or standard output.
std::string dumpOutName(const Options& options);

}  // namespace cli
