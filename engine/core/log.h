// Engine log: warnings about bad input (missing assets, broken files) and the
// odd debug line. Everything goes through one sink so tests can read it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng::log {

enum class Level { Debug, Warning };

using Sink = std::function<void(Level, std::string_view tag, std::string_view message)>;

// Replaces the sink (stderr by default); an empty sink restores stderr.
void setSink(Sink sink);

void debug(std::string_view tag, std::string_view message);
void warn(std::string_view message);
// Warns only the first time `key` is seen, so a missing file used every
// frame gives one warning, not thousands.
void warnOnce(const std::string& key, std::string_view message);
// Forgets the keys of warnOnce (a fresh engine in tests).
void resetOnce();

}  // namespace eng::log
