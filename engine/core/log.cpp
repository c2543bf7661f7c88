/*
 * Sends each message to the installed sink, or to stderr when there is none. One mutex guards both
 * the sink and the set of keys already warned about.
 */
#include "engine/core/log.h"

#include <iostream>
#include <mutex>
#include <set>

namespace eng::log {
namespace {

std::mutex& mutex() {
  static std::mutex m;
  return m;
}

Sink& sink() {
  static Sink s;
  return s;
}

std::set<std::string>& seen() {
  static std::set<std::string> keys;
  return keys;
}

void emit(Level level, std::string_view tag, std::string_view message) {
  // The sink is copied and then called with the lock released, so it may itself log or replace the
  // sink without deadlocking on this non-recursive mutex.
  Sink current;
  {
    std::lock_guard lock(mutex());
    current = sink();
  }
  if (current) {
    current(level, tag, message);
    return;
  }
  std::cerr << (level == Level::Warning ? "warning: " : "debug [") << tag
            << (level == Level::Warning ? "" : "] ") << message << '\n';
}

}  // namespace

void setSink(Sink s) {
  std::lock_guard lock(mutex());
  sink() = std::move(s);
}

void debug(std::string_view tag, std::string_view message) {
  emit(Level::Debug, tag, message);
}

void warn(std::string_view message) {
  emit(Level::Warning, "", message);
}

void warnOnce(const std::string& key, std::string_view message) {
  {
    // This lock must end before warn(), which takes the same mutex in emit().
    std::lock_guard lock(mutex());
    if (!seen().insert(key).second) return;
  }
  warn(message);
}

void resetOnce() {
  std::lock_guard lock(mutex());
  seen().clear();
}

}  // namespace eng::log
