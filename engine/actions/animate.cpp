// Frame animation: swaps a sprite's picture through a list of images, one
// per `delayPerFrame`, ending on the last. On anything but a sprite it does
// nothing.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/sprite.h"

namespace eng::act {
namespace {

class Animate : public IntervalAction {
 public:
  Animate(std::vector<std::string> frames, double delayPerFrame)
      : IntervalAction(delayPerFrame * static_cast<double>(frames.size())),
        frames_(std::move(frames)),
        delay_(delayPerFrame) {}

  void startWithTarget(Node* target) override {
    IntervalAction::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    shown_ = frames_.size();
  }

  void update(float t) override {
    if (!sprite_ || frames_.empty()) return;
    const std::size_t last = frames_.size() - 1;
    std::size_t index = last;
    if (t < 1 && delay_ > 0) {
      const double frame = std::floor((t * duration() + kTimeSlack) / delay_);
      index = static_cast<std::size_t>(std::clamp(frame, 0.0, static_cast<double>(last)));
    }
    if (index == shown_) return;
    shown_ = index;
    sprite_->setTexture(frames_[index]);
  }

  void stop() override {
    sprite_ = nullptr;
    IntervalAction::stop();
  }

 private:
  std::vector<std::string> frames_;
  double delay_;
  Sprite* sprite_ = nullptr;
  // Index of the picture on show; frames_.size() before the first.
  std::size_t shown_ = 0;
};

}  // namespace

Interval animate(std::vector<std::string> frames, double delayPerFrame) {
  return std::make_shared<Animate>(std::move(frames), std::max(0.0, delayPerFrame));
}

}  // namespace eng::act
