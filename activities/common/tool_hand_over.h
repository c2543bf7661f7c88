// How one tool phase hands over to the next. The finished tool glides to its
// rest point, waits and slides off-screen (back-in), with "Pachhu_gayu.mp3"
// (the scene's `ToolBack_Sound`) as the slide begins; its bar shows 99 % at
// once, slides out and reads 0 % two seconds later; the next tool slides in
// (back-out) with "tool_aayu.mp3" (`ToolCome_Sound`) as it sets off, and its
// bar frame slides in. The next tool counts as arrived only once its slide-in
// has ended: a scene tests toolArrived() with its pick-up box test, so a tool
// still sliding, or still off-screen, cannot be taken.
//
//   handOver = ToolHandOver(this, designScale);
//   handOver.barLeaves(bar1, {kBarAway}, "Tool1_Progress0");
//   handOver.toolLeaves({towel}, {kTowelRest, kTowelAway});
//   handOver.toolArrives({sprayA, sprayB}, {kSprayRest, 2});
//   handOver.barArrives(bar2, kBarShown, 2);
//   ... if (handOver.toolArrived() && box.containsPoint(p)) pick up
//
// Every timing is a field with the common value as its default; a part with
// its own path (a particle travelling with the tool) is one more call.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/common/counted_bar.h"
#include "engine/core/node.h"

namespace game {

inline constexpr const char* kToolComeSound = "tool_aayu.mp3";
inline constexpr const char* kToolBackSound = "Pachhu_gayu.mp3";

// The finished tool's way out, in design points and seconds: after `delay`,
// a plain glide to `rest` (none when `glide` is 0), a wait, then a back-in
// slide to `away`. `ToolBack_Sound` plays as the slide begins.
struct ToolExit {
  eng::Vec2 rest{};
  eng::Vec2 away{};
  double glide = 1;
  double wait = 0;
  double slide = 1;
  double delay = 0;
};

// The next tool's way in: after `delay`, a back-out slide to `rest`.
// `ToolCome_Sound` plays as it sets off.
struct ToolEntry {
  eng::Vec2 rest{};
  double delay = 2;
  double slide = 1;
};

// A finished bar's way out: after `delay`, frame and fill slide (back-in) to
// `away`, or the fill to `fillAway` where it has a place of its own. The bar
// shows `finishedAt` at once and 0 % `resetDelay` seconds later.
struct BarExit {
  eng::Vec2 away{};
  double delay = 0;
  double slide = 1;
  std::optional<eng::Vec2> fillAway{};
  float finishedAt = CountedBar::kFinished;
  double resetDelay = CountedBar::kResetDelay;
};

class ToolHandOver {
 public:
  ToolHandOver() = default;
  // `scene` runs the named sound steps; positions are scaled by `designScale`.
  ToolHandOver(eng::Node* scene, eng::Vec2 designScale)
      : scene_(scene), designScale_(designScale) {}

  void toolLeaves(const std::vector<eng::Node*>& parts, const ToolExit& exit);
  // finish() on the bar (99 % now, `resetStep` sets 0 % two seconds later,
  // unless the exit says otherwise), then its frame and fill slide out.
  void barLeaves(CountedBar& bar, const BarExit& exit, const std::string& resetStep);
  // From now until the parts have slid in, toolArrived() is false.
  void toolArrives(const std::vector<eng::Node*>& parts, const ToolEntry& entry);
  // The bar's frame slides (back-out) to `shown` after `delay` seconds.
  void barArrives(const CountedBar& bar, eng::Vec2 shown, double delay, double slide = 1);

  bool toolArrived() const { return *arrived_; }

 private:
  eng::Vec2 scaled(eng::Vec2 p) const { return {p.x * designScale_.x, p.y * designScale_.y}; }
  void soundAt(const char* step, const char* file, double delay);

  eng::Node* scene_ = nullptr;
  eng::Vec2 designScale_{1, 1};
  // Shared with the slide-ins under way, so a copy of the hand-over still
  // hears of their end.
  std::shared_ptr<bool> arrived_ = std::make_shared<bool>(true);
};

}  // namespace game
