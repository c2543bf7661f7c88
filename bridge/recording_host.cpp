/*
 * Funnels every call and query through record(), which appends to one log in order of arrival, so
 * tests can check both sequence and arguments. Queries are then answered from the map by method
 * name.
 */
#include "bridge/recording_host.h"

#include "engine/runtime/director.h"

namespace bridge {

void RecordingHost::record(const std::string& method, std::vector<int> args, std::string text,
                           bool query) {
  calls_.push_back(
      {eng::Director::instance().time(), method, std::move(args), std::move(text), query});
}

void RecordingHost::call(const std::string& method) {
  record(method, {}, {}, false);
}

void RecordingHost::call(const std::string& method, int value) {
  record(method, {value}, {}, false);
}

void RecordingHost::call(const std::string& method, const std::string& text) {
  record(method, {}, text, false);
}

void RecordingHost::call(const std::string& method, int a, int b, int c, int d) {
  record(method, {a, b, c, d}, {}, false);
}

std::optional<std::string> RecordingHost::query(const std::string& method) {
  // Logged before the lookup, so a query that gets no answer still shows in the log.
  record(method, {}, {}, true);
  return answer(method);
}

std::optional<std::string> RecordingHost::query(const std::string& method, int value) {
  // The integer is kept in the log but plays no part in choosing the answer.
  record(method, {value}, {}, true);
  return answer(method);
}

std::optional<std::string> RecordingHost::answer(const std::string& method) const {
  auto it = answers_.find(method);
  if (it == answers_.end()) return std::nullopt;
  // An empty text that was set is still an answer, unlike a method missing from the map.
  return it->second;
}

std::vector<std::string> RecordingHost::methods() const {
  std::vector<std::string> names;
  for (const auto& c : calls_)
    if (!c.query) names.push_back(c.method);
  return names;
}

}  // namespace bridge
