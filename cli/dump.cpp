/*
 * Turns the running game's state into JSON text through one JsonWriter that appends to a local
 * string. makeDump writes the outer object and hands the node, sound and host sections to helpers,
 * while dumpNodes reuses the node part alone. The writer puts in commas but checks no nesting, so
 * each begin must meet its end and each key must be followed by exactly one value.
 */
#include "cli/dump.h"

#include <cmath>

#include "cli/json_writer.h"
#include "engine/core/label.h"
#include "engine/core/progress_bar.h"
#include "engine/runtime/director.h"
#include "game/game_entry.h"

namespace cli {
namespace {

double rounded(double v) {
  // Scales, rounds to a whole number and scales back: 1.23456 becomes 1234.56, then 1235, then
  // 1.235.
  const double r = std::round(v * 1000) / 1000;
  // A tiny negative such as -0.0004 rounds to -0, which compares equal to 0 and is replaced by
  // plain 0.
  return r == 0 ? 0 : r;  // no -0 in dumps
}

// Writes `node` and everything under it; `nextId` is the id `node` gets.
void writeNode(eng::Node& node, int parent, int& nextId, JsonWriter& out) {
  // Taken before the children are visited, so a parent's id is lower than those of its descendants
  // and the shared counter runs on across siblings.
  const int id = nextId++;
  const eng::Rect box = node.getBoundingBox();
  out.beginObject();
  out.field("id", id);
  out.field("parent", parent);
  out.field("kind", node.kind());
  out.field("name", node.assetName());
  out.field("x", rounded(node.getPositionX()));
  out.field("y", rounded(node.getPositionY()));
  out.key("box");
  out.beginArray();
  for (const float v : {box.minX(), box.minY(), box.maxX(), box.maxY()}) out.value(rounded(v));
  out.endArray();
  out.field("visible", node.isVisible());
  out.field("opacity", node.getOpacity());
  out.field("sx", rounded(node.getScaleX()));
  out.field("sy", rounded(node.getScaleY()));
  out.field("rot", rounded(node.getRotation()));
  out.field("z", node.getLocalZOrder());
  out.field("gz", rounded(node.getGlobalZOrder()));
  out.field("actions", node.getNumberOfRunningActions());
  // `text` and `percent` exist only on nodes of these types, so a reader must treat both keys as
  // optional.
  if (const auto* label = dynamic_cast<const eng::Label*>(&node))
    out.field("text", label->getString());
  if (const auto* bar = dynamic_cast<const eng::ProgressBar*>(&node))
    out.field("percent", rounded(bar->getPercentage()));
  out.endObject();
  // The node's own object is already closed here: children follow it as siblings in one flat
  // array, tied to it only by `parent`.
  for (const auto& child : node.getChildren()) writeNode(*child, id, nextId, out);
}

void writeNodes(eng::Node& root, JsonWriter& out) {
  int nextId = 0;
  out.beginArray();
  writeNode(root, -1, nextId, out);
  out.endArray();
}

void writeSounds(eng::RecordingAudio& audio, JsonWriter& out) {
  out.beginArray();
  for (const eng::AudioCall& c : audio.takeLog()) {
    out.beginObject();
    out.field("t", rounded(c.t));
    out.field("op", c.op);
    out.field("file", c.file);
    out.field("loop", c.loop);
    out.field("handle", c.handle);
    out.endObject();
  }
  out.endArray();
}

void writeHost(const std::vector<desktop::HostCall>& log, JsonWriter& out) {
  out.beginArray();
  for (const desktop::HostCall& c : log) {
    out.beginObject();
    out.field("t", rounded(c.t));
    out.field("method", c.method);
    out.key("args");
    out.beginArray();
    // Each argument is a variant; the visit picks the JsonWriter overload for the type it holds,
    // so numbers and switches are not quoted.
    for (const auto& arg : c.args) std::visit([&](const auto& v) { out.value(v); }, arg);
    out.endArray();
    out.endObject();
  }
  out.endArray();
}

}  // namespace

std::string dumpNodes(eng::Node& root) {
  std::string text;
  JsonWriter out(text);
  writeNodes(root, out);
  return text;
}

std::string makeDump(eng::RecordingAudio& audio, const std::vector<desktop::HostCall>& hostLog) {
  auto& director = eng::Director::instance();
  // Null when no scene runs; the name is then empty and the node list is an empty array, so both
  // keys stay in the dump.
  eng::Scene* scene = director.getRunningScene();
  std::string text;
  JsonWriter out(text);
  out.beginObject();
  out.field("t", rounded(director.time()));
  out.field("scene", scene ? game::sceneClassName(*scene) : "");
  out.field("transition", director.isInTransition());
  out.field("paused", director.isPaused());
  out.field("frameLoop", director.isAnimating());
  out.key("globals");
  out.beginObject();
  // The globals are whole numbers (flags 0 / 1) and read best as such.
  for (const auto& [name, value] : game::dumpGlobals()) out.field(name, std::llround(value));
  out.endObject();
  out.key("store");
  out.beginObject();
  for (const auto& [key, value] : director.store().all()) out.field(key, value);
  out.endObject();
  out.key("music");
  out.beginObject();
  out.field("file", audio.musicFile());
  out.field("playing", audio.isMusicPlaying());
  out.field("volume", rounded(audio.musicVolume()));
  out.endObject();
  out.key("nodes");
  if (scene) {
    writeNodes(*scene, out);
  } else {
    out.beginArray();
    out.endArray();
  }
  out.key("sounds");
  writeSounds(audio, out);
  out.key("host");
  writeHost(hostLog, out);
  out.endObject();
  return text;
}

}  // namespace cli
