/*
 * Holds the process-wide slot through which bridge code reaches its host, filled from the start so
 * that host() can return a reference without a check.
 */
#include "bridge/host.h"

namespace bridge {
namespace {

// Knows no method: calls do nothing and queries answer nothing.
class SilentHost : public Host {
 public:
  void call(const std::string&) override {}
  void call(const std::string&, int) override {}
  void call(const std::string&, const std::string&) override {}
  void call(const std::string&, int, int, int, int) override {}
  std::optional<std::string> query(const std::string&) override { return std::nullopt; }
  std::optional<std::string> query(const std::string&, int) override { return std::nullopt; }
};

SilentHost silentHost;
Host* current = &silentHost;

}  // namespace

void setHost(Host* h) {
  // Null puts the silent host back, so `current` never becomes null.
  current = h ? h : &silentHost;
}

Host& host() {
  return *current;
}

}  // namespace bridge
