// A touch listener for tests that notes what it hears as "name:began",
// "name:moved", "name:ended" or "name:cancelled", with the touch itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/input/touch.h"

namespace test {

class TouchRecorder {
 public:
  // Binds a listener to `node`; it claims every touch when `claim` is set.
  std::shared_ptr<eng::TouchListener> listen(eng::Node& node, const std::string& name,
                                             bool claim = true, bool swallow = false);
  const std::vector<std::string>& events() const { return events_; }
  const std::vector<eng::Touch>& touches() const { return touches_; }
  void clear();

 private:
  void note(const std::string& event, const eng::Touch& touch);
  std::vector<std::string> events_;
  std::vector<eng::Touch> touches_;
};

}  // namespace test
