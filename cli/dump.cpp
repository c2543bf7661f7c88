#include "cli/dump.h"

#include <cmath>

#include "engine/core/label.h"
#include "engine/core/progress_bar.h"
#include "engine/runtime/director.h"
#include "game/game_entry.h"

namespace cli {
namespace {

using json = nlohmann::ordered_json;

double rounded(double v) {
  const double r = std::round(v * 1000) / 1000;
  return r == 0 ? 0 : r;  // no -0 in dumps
}

void addNode(eng::Node& node, int parent, json& out) {
  const int id = static_cast<int>(out.size());
  const eng::Rect box = node.getBoundingBox();
  json j = {
      {"id", id},
      {"parent", parent},
      {"kind", node.kind()},
      {"name", node.assetName()},
      {"x", rounded(node.getPositionX())},
      {"y", rounded(node.getPositionY())},
      {"box", {rounded(box.minX()), rounded(box.minY()), rounded(box.maxX()), rounded(box.maxY())}},
      {"visible", node.isVisible()},
      {"opacity", node.getOpacity()},
      {"sx", rounded(node.getScaleX())},
      {"sy", rounded(node.getScaleY())},
      {"rot", rounded(node.getRotation())},
      {"z", node.getLocalZOrder()},
      {"gz", rounded(node.getGlobalZOrder())},
      {"actions", node.getNumberOfRunningActions()},
  };
  if (const auto* label = dynamic_cast<const eng::Label*>(&node)) j["text"] = label->getString();
  if (const auto* bar = dynamic_cast<const eng::ProgressBar*>(&node))
    j["percent"] = rounded(bar->getPercentage());
  out.push_back(std::move(j));
  for (const auto& child : node.getChildren()) addNode(*child, id, out);
}

json dumpSounds(eng::RecordingAudio& audio) {
  json sounds = json::array();
  for (const eng::AudioCall& c : audio.takeLog())
    sounds.push_back({{"t", rounded(c.t)},
                      {"op", c.op},
                      {"file", c.file},
                      {"loop", c.loop},
                      {"handle", c.handle}});
  return sounds;
}

json dumpHost(const std::vector<desktop::HostCall>& log) {
  json calls = json::array();
  for (const desktop::HostCall& c : log) {
    json args = json::array();
    for (const auto& arg : c.args) std::visit([&](const auto& v) { args.push_back(v); }, arg);
    calls.push_back({{"t", rounded(c.t)}, {"method", c.method}, {"args", std::move(args)}});
  }
  return calls;
}

}  // namespace

json dumpNodes(eng::Node& root) {
  json nodes = json::array();
  addNode(root, -1, nodes);
  return nodes;
}

json makeDump(eng::RecordingAudio& audio, const std::vector<desktop::HostCall>& hostLog) {
  auto& director = eng::Director::instance();
  eng::Scene* scene = director.getRunningScene();
  json globals = json::object();
  // The globals are whole numbers (flags 0 / 1) and read best as such.
  for (const auto& [name, value] : game::dumpGlobals())
    globals[name] = static_cast<long long>(std::llround(value));
  json store = json::object();
  for (const auto& [key, value] : director.store().all()) store[key] = value;
  return {
      {"t", rounded(director.time())},
      {"scene", scene ? game::sceneClassName(*scene) : ""},
      {"transition", director.isInTransition()},
      {"paused", director.isPaused()},
      {"frameLoop", director.isAnimating()},
      {"globals", std::move(globals)},
      {"store", std::move(store)},
      {"music",
       {{"file", audio.musicFile()},
        {"playing", audio.isMusicPlaying()},
        {"volume", rounded(audio.musicVolume())}}},
      {"nodes", scene ? dumpNodes(*scene) : json::array()},
      {"sounds", dumpSounds(audio)},
      {"host", dumpHost(hostLog)},
  };
}

}  // namespace cli
