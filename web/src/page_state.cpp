// What the page and its tests read of the running game: the game time, the
// running scene's class, the store and the scene's nodes, as one JSON object.
#include <emscripten/emscripten.h>

#include <string>

#include "cli/dump.h"
#include "cli/json_writer.h"
#include "engine/runtime/director.h"
#include "game/game_entry.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* pinecamp_state() {
  static std::string text;
  text.clear();
  auto& director = eng::Director::instance();
  eng::Scene* scene = director.getRunningScene();
  cli::JsonWriter out(text);
  out.beginObject();
  out.field("t", director.time());
  out.field("scene", scene ? game::sceneClassName(*scene) : "");
  out.key("store");
  out.beginObject();
  for (const auto& [key, value] : director.store().all()) out.field(key, value);
  out.endObject();
  out.endObject();
  if (scene) text.insert(text.size() - 1, ",\"nodes\":" + cli::dumpNodes(*scene));
  return text.c_str();
}

// The game time alone, cheap enough to read every animation frame.
extern "C" EMSCRIPTEN_KEEPALIVE double pinecamp_time() {
  return eng::Director::instance().time();
}
