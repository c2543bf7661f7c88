/*
 * Turns touch callbacks into two parallel vectors, so events()[i] and touches()[i] describe the
 * same touch. Listeners from several listen calls append to the same vectors, which keeps their
 * entries in the order heard.
 */
#include "tests/support/touch_recorder.h"

namespace test {

std::shared_ptr<eng::TouchListener> TouchRecorder::listen(eng::Node& node, const std::string& name,
                                                          bool claim, bool swallow) {
  auto listener = std::make_shared<eng::TouchListener>();
  listener->swallow = swallow;
  // The callbacks keep a bare this, so the recorder must outlive their use.
  listener->onBegan = [this, name, claim](const eng::Touch& t) {
    note(name + ":began", t);
    return claim;
  };
  listener->onMoved = [this, name](const eng::Touch& t) { note(name + ":moved", t); };
  listener->onEnded = [this, name](const eng::Touch& t) { note(name + ":ended", t); };
  listener->onCancelled = [this, name](const eng::Touch& t) { note(name + ":cancelled", t); };
  node.addTouchListener(listener);
  return listener;
}

void TouchRecorder::clear() {
  events_.clear();
  touches_.clear();
}

void TouchRecorder::note(const std::string& event, const eng::Touch& touch) {
  events_.push_back(event);
  touches_.push_back(touch);
}

}  // namespace test
