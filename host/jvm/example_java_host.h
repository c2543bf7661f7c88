// The included Java host (host/jni/java) driven from the desktop program, so
// a window or a scenario can run against a real VM: the bridge's calls go
// through the JniHost; after each one the calls the Java side recorded are
// read back and stamped with the game time; the ad settings and raw answers
// become its answers; notifications are sent from a thread of the host's own.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/desktop_host.h"
#include "host/jni/jni_host.h"

namespace jvm {

inline constexpr const char* kExampleActivityClass = "org/pinecamp/host/HostActivity";
inline constexpr const char* kExampleAdServiceClass = "org/pinecamp/host/AdService";
inline constexpr const char* kExampleRecordClass = "org/pinecamp/host/HostRecord";

class ExampleJavaHost : public bridge::Host {
 public:
  // Starts the process's VM on `classPath` (once) and the game's host over it;
  // null with `error` set when the VM cannot start.
  static std::unique_ptr<ExampleJavaHost> start(const std::string& classPath, std::string& error);

  // What the service has ready and how tall the top banner is while shown.
  void configure(const desktop::HostSettings& settings);
  // From now on a query of `method` answers `text`, whatever the settings say.
  void setAnswer(const std::string& method, const std::string& text);
  // Sends "loaded", "failed" or "earned" from a Java thread and waits for it.
  void notify(const std::string& kind);
  // The calls the Java host recorded since the last take.
  std::vector<desktop::HostCall> takeLog();

  void call(const std::string& method) override;
  void call(const std::string& method, int value) override;
  void call(const std::string& method, const std::string& text) override;
  void call(const std::string& method, int a, int b, int c, int d) override;
  std::optional<std::string> query(const std::string& method) override;
  std::optional<std::string> query(const std::string& method, int value) override;

 private:
  ExampleJavaHost(JavaVM* vm, std::unique_ptr<jni::JniHost> host);
  // Reads what the Java side recorded and stamps it with the game time.
  void collect();
  // Has the Java host answer `text` to `method`.
  void answer(const std::string& method, const std::string& text);

  JavaVM* vm_;
  std::unique_ptr<jni::JniHost> host_;
  std::vector<desktop::HostCall> log_;
  // Methods given a raw answer, which the settings no longer change.
  std::set<std::string> rawAnswers_;
};

// One recorded line ("method\ti:N\ts:TEXT...") as a host call at time t.
desktop::HostCall parseRecordedCall(const std::string& line, double t);

}  // namespace jvm
