// A progress bar that fills by counted events: every move event over the
// target adds one fixed step, so a bar fills after the same number of events
// however fast or slow they come. The fill is a bar timer over an image that
// grows from the bottom up; its frame, if the scene has one, travels with it.
// Full means exactly 100 %, which the timer's clamp makes reachable. When its
// phase is over, finish() holds it at 99 % (so the full test does not fire
// again) and the scene's named step puts it back to 0 % later, once it is
// off-screen.
//
//   bar = CountedBar(addSprite(kFrame, kFrameAway), CountedBar::addFill(*this, kFill, kFillAt,
//                    designScale), 0.409893265306122f);
//   if (overTarget) bar.count();
//   if (bar.isFull()) { bar.finish(*this, "Tool1_Progress0"); ... }
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/progress_bar.h"

namespace game {

class CountedBar {
 public:
  static constexpr float kFull = 100;
  static constexpr float kFinished = 99;
  static constexpr double kResetDelay = 2;

  CountedBar() = default;
  CountedBar(eng::Node* frame, eng::ProgressBar* fill, float step)
      : frame_(frame), fill_(fill), step_(step) {}

  // A bottom-up bar timer over `image` at design point `p`, scaled by the
  // design scale, added to `layer` at z-order `z`, at 0 %.
  static eng::ProgressBar* addFill(eng::Node& layer, const std::string& image, eng::Vec2 p,
                                   eng::Vec2 designScale, int z = 0);

  eng::Node* frame() const { return frame_; }
  eng::ProgressBar* fill() const { return fill_; }
  float percentage() const { return fill_ ? fill_->getPercentage() : 0; }

  // One counted event: adds the step; returns the new percentage.
  float count();
  bool isFull() const { return percentage() == kFull; }
  // `finishedAt` (99 %) at once; the step `resetStep` scheduled on `scene`
  // sets 0 % after `resetDelay` seconds. With an empty `resetStep` the bar
  // stays where it is. A scene whose bar does not test for full again may
  // finish it at 100 %.
  void finish(eng::Node& scene, const std::string& resetStep, double resetDelay = kResetDelay,
              float finishedAt = kFinished);

 private:
  eng::Node* frame_ = nullptr;
  eng::ProgressBar* fill_ = nullptr;
  float step_ = 0;
};

}  // namespace game
