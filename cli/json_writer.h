// Compact JSON text written straight into a string, in the very form
// nlohmann-json's dump() gives (its number formatter, its string escapes),
// without building a document first. Dumps are written this way so that a
// whole scene costs microseconds, and stay byte for byte what they were.
// Text that is not valid UTF-8 is written with U+FFFD in place of the bad
// bytes rather than failing.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace cli {

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  void beginObject() { open('{'); }
  void endObject() { close('}'); }
  void beginArray() { open('['); }
  void endArray() { close(']'); }
  // Names the next value of an object.
  void key(std::string_view name);

  void value(bool b);
  void value(double d);
  void value(std::string_view text);
  void value(const char* text) { value(std::string_view(text)); }
  void value(const std::string& text) { value(std::string_view(text)); }
  template <std::integral T>
  void value(T n) {
    separate();
    writeInteger(static_cast<long long>(n));
  }

  template <class T>
  void field(std::string_view name, const T& v) {
    key(name);
    value(v);
  }

 private:
  void open(char bracket);
  void close(char bracket);
  // A comma before anything that follows an earlier value of the same level.
  void separate();
  void writeInteger(long long n);
  void writeString(std::string_view text);

  std::string& out_;
  bool afterValue_ = false;
};

}  // namespace cli
