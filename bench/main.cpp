// The benchmark program: every benchmark of bench/, the scene benchmark
// registered from the scenarios found at start. With --table=FILE the scene
// figures (medians) also replace the table between the markers in FILE.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/scene_bench.h"

namespace {

constexpr const char* kBegin = "<!-- scene table: begin -->";
constexpr const char* kEnd = "<!-- scene table: end -->";

// The console report, keeping the medians of the scene benchmarks aside.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  // The base class prints the runs first, so the console report stays complete whatever is
  // filtered out below.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Only the median aggregate counts; single repetitions, other aggregates and failed runs are
      // left out of the table.
      if (run.aggregate_name != "median" || run.error_occurred) continue;
      const std::string& name = run.run_name.function_name;
      const std::size_t slash = name.find('/');
      if (slash == std::string::npos) continue;
      const std::string family = name.substr(0, slash);
      // The text before the first slash picks the column and the rest names the scene.
      // Floor150RenderCopy/offscreen also has a slash, but its family matches nothing, so the null
      // measure drops it.
      const char* measure = family == "SceneUpdate"    ? "update"
                            : family == "SceneBuild"   ? "build"
                            : family == "SceneRelease" ? "release"
                                                       : nullptr;
      // The time is per iteration, in the unit the benchmark was registered with.
      if (measure) figures.push_back({measure, name.substr(slash + 1), run.GetAdjustedRealTime()});
    }
  }
  std::vector<bench::SceneFigure> figures;
};

bool writeTable(const std::string& file, const std::string& table) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string page = text.str();
  const std::size_t begin = page.find(kBegin), end = page.find(kEnd);
  // Checked before the file is opened for writing, so an unreadable file, a missing marker or
  // markers in the wrong order leave it untouched.
  if (!in || begin == std::string::npos || end == std::string::npos || end < begin) {
    std::cerr << "pinecamp_bench: " << file << " has no scene table markers\n";
    return false;
  }
  const std::size_t from = begin + std::strlen(kBegin);
  // Both markers survive, so the next run finds them again. With the 27-character begin marker at
  // 100 and the end marker at 300, the 173 characters from 127 are replaced.
  page.replace(from, end - from, "\n" + table);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << page;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::string tableFile;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    // Taken out before the library sees the arguments, since ReportUnrecognizedArguments would
    // reject it and end the program. If the option is repeated, the last one wins.
    if (std::strncmp(argv[i], "--table=", 8) == 0) {
      tableFile = argv[i] + 8;
    } else {
      args.push_back(argv[i]);
    }
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  bench::registerSceneBenchmarks();
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (tableFile.empty()) return 0;
  // A table that could not be written makes the exit status 1, even though the benchmarks ran.
  return writeTable(tableFile, bench::sceneTable(reporter.figures)) ? 0 : 1;
}
