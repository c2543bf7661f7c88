// The host a run of the program talks to, as the options choose it: the
// desktop's simulated host, or a Java host in a VM started in the process.
// Besides the bridge's calls it takes what scripts set (ad settings, raw
// answers, notifications) and gives dumps the calls it saw.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/host.h"
#include "cli/notification.h"
#include "cli/options.h"
#include "engine/runtime/overlay.h"
#include "host/desktop_host.h"

namespace cli {

class ProgramHost {
 public:
  virtual ~ProgramHost() = default;
  virtual bridge::Host& bridgeHost() = 0;
  // The ad settings now in force.
  virtual void configure(const desktop::HostSettings& settings) = 0;
  virtual void setAnswer(const std::string& method, const std::string& text) = 0;
  // Delivers a rewarded-video notification as the host would. The desktop host
  // delivers it at once; the Java host sends it from its own thread, so it acts
  // at the start of the next frame.
  virtual void notify(Notification notification) = 0;
  // The calls and queries seen since the last take.
  virtual std::vector<desktop::HostCall> takeLog() = 0;
  // What the host draws over the game and the time it runs on; null when it
  // draws nothing.
  virtual eng::Overlay* overlay() = 0;
  // The desktop's simulated host with its cards; null for another host.
  virtual desktop::DesktopHost* desktop() { return nullptr; }
};

// The host `options` ask for, configured with their settings; in a window the
// desktop host announces a rewarded video by itself once it has loaded, while
// a scenario delivers that notification itself. Null with `error` set when it
// cannot start (no Java VM, or none in this build).
std::unique_ptr<ProgramHost> makeProgramHost(const Options& options, bool inWindow,
                                             std::string& error);

}  // namespace cli
