// The one door to the host layer: call a host method by name with no
// argument, one integer, one text or four integers, or query a method that
// answers text. An unknown method does nothing and a query then answers
// nothing. Implementations: the desktop host, the recording host of tests.
#pragma once

#include <optional>
#include <string>

namespace bridge {

class Host {
 public:
  virtual ~Host() = default;
  virtual void call(const std::string& method) = 0;
  virtual void call(const std::string& method, int value) = 0;
  virtual void call(const std::string& method, const std::string& text) = 0;
  virtual void call(const std::string& method, int a, int b, int c, int d) = 0;
  virtual std::optional<std::string> query(const std::string& method) = 0;
  virtual std::optional<std::string> query(const std::string& method, int value) = 0;
};

// The host the bridge talks to; a host that knows no method until one is set.
// The slot does not own the host.
void setHost(Host* host);
Host& host();

}  // namespace bridge
