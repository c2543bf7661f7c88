#include "cli/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace cli {
namespace {

// Bytes that go into a JSON string as they are: printable ASCII other than
// the quote and the backslash. Anything else takes nlohmann-json's escaping.
bool isPlain(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}

}  // namespace

void JsonWriter::open(char bracket) {
  separate();
  out_ += bracket;
  afterValue_ = false;
}

void JsonWriter::close(char bracket) {
  out_ += bracket;
  afterValue_ = true;
}

void JsonWriter::separate() {
  if (afterValue_) out_ += ',';
  afterValue_ = true;
}

void JsonWriter::key(std::string_view name) {
  separate();
  writeString(name);
  out_ += ':';
  afterValue_ = false;
}

void JsonWriter::value(bool b) {
  separate();
  out_ += b ? "true" : "false";
}

void JsonWriter::value(double d) {
  separate();
  if (!std::isfinite(d)) {
    out_ += "null";
    return;
  }
  // nlohmann-json's own shortest round-trip form, so dumps keep their bytes.
  std::array<char, 64> buffer{};
  const char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), d);
  out_.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

void JsonWriter::value(std::string_view text) {
  separate();
  writeString(text);
}

void JsonWriter::writeInteger(long long n) {
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
  out_.append(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
}

void JsonWriter::writeString(std::string_view text) {
  if (isPlain(text)) {
    out_ += '"';
    out_ += text;
    out_ += '"';
    return;
  }
  out_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace cli
