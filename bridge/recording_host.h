// A host for tests: logs every call and query with the game time, and
// answers queries from a map that tests set.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bridge/host.h"

namespace bridge {

struct HostCall {
  double t = 0;
  std::string method;
  std::vector<int> args;  // the integer arguments, in order
  std::string text;       // the text argument, if any
  bool query = false;
  bool operator==(const HostCall&) const = default;
};

class RecordingHost : public Host {
 public:
  void call(const std::string& method) override;
  void call(const std::string& method, int value) override;
  void call(const std::string& method, const std::string& text) override;
  void call(const std::string& method, int a, int b, int c, int d) override;
  std::optional<std::string> query(const std::string& method) override;
  std::optional<std::string> query(const std::string& method, int value) override;

  // From now on a query of `method` answers `text`.
  void setAnswer(const std::string& method, const std::string& text) { answers_[method] = text; }

  const std::vector<HostCall>& calls() const { return calls_; }
  // The method names of the calls (not the queries), in order.
  std::vector<std::string> methods() const;

 private:
  void record(const std::string& method, std::vector<int> args, std::string text, bool query);
  std::optional<std::string> answer(const std::string& method) const;
  std::vector<HostCall> calls_;
  std::map<std::string, std::string> answers_;
};

}  // namespace bridge
