// The host over a Java VM, as a phone build reaches it: every bridge call is a
// static method of the host activity class or of the ad-service class, looked
// up by class, name and signature at the moment of the call (only the VM is
// kept), called, and every local reference it made deleted on every path.
// A missing class or method, or an exception the host method throws, is
// cleared and warned about once per method; the call then does nothing and a
// query answers nothing. A thread not attached to the VM is attached for the
// call.
#pragma once

#include <jni.h>

#include <optional>
#include <string>

#include "bridge/host.h"

namespace jni {

// Where the host's methods live, as JNI class names ("org/example/Host").
struct HostClasses {
  std::string activity;
  std::string adService;
};

class JniHost : public bridge::Host {
 public:
  JniHost(JavaVM* vm, HostClasses classes);

  void call(const std::string& method) override;
  void call(const std::string& method, int value) override;
  void call(const std::string& method, const std::string& text) override;
  void call(const std::string& method, int a, int b, int c, int d) override;
  std::optional<std::string> query(const std::string& method) override;
  std::optional<std::string> query(const std::string& method, int value) override;

 private:
  // Finds the method, runs `invoke(env, cls, id)` and clears what it threw;
  // warns once and does nothing when the method cannot be reached.
  template <class Invoke>
  void withMethod(const std::string& method, const char* signature, Invoke invoke);

  JavaVM* vm_;
  HostClasses classes_;
};

}  // namespace jni
