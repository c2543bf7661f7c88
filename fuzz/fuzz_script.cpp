// libFuzzer target: the scenario script parser. Any text gives either a
// list of commands or one error with the line it is on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cli/scenario_script.h"
#include "game/game_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto classes = game::sceneClassNames();
  const auto script =
      cli::parseScript(std::string(reinterpret_cast<const char*>(data), size), classes);
  if (script.error.empty() != (script.errorLine == 0)) std::abort();
  if (!script.error.empty() && !script.commands.empty() &&
      script.commands.back().line >= script.errorLine)
    std::abort();
  return 0;
}
