// Floating-point numbers to and from text, in the C locale's decimal form,
// as std::from_chars and std::to_chars read and write them. A C++ library
// without their floating-point forms (the browser build's) gets the C
// library's parse and a round-trip precision in their place.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace eng {

// As std::from_chars(first, last, value) in its general format.
template <std::floating_point Number>
std::from_chars_result numberFromChars(const char* first, const char* last, Number& value) {
#if __cpp_lib_to_chars >= 201611L
  return std::from_chars(first, last, value);
#else
  // from_chars takes no leading space or plus sign and no hexadecimal form.
  const bool plain = first != last && *first != ' ' && *first != '\t' && *first != '\n' &&
                     *first != '\r' && *first != '+';
  const std::string text(first, last);
  const bool hex = text.find_first_of("xX") != std::string::npos;
  char* stop = nullptr;
  const double parsed = plain && !hex ? std::strtod(text.c_str(), &stop) : 0;
  if (!stop || stop == text.c_str()) return {first, std::errc::invalid_argument};
  value = static_cast<Number>(parsed);
  return {first + (stop - text.c_str()), std::errc{}};
#endif
}

// As std::to_chars(first, last, value): text that reads back as the same number.
template <std::floating_point Number>
std::to_chars_result numberToChars(char* first, char* last, Number value) {
#if __cpp_lib_to_chars >= 201611L
  return std::to_chars(first, last, value);
#else
  constexpr int digits = sizeof(Number) == sizeof(float) ? 9 : 17;
  const int written = std::snprintf(first, static_cast<std::size_t>(last - first), "%.*g", digits,
                                    static_cast<double>(value));
  if (written < 0 || written >= last - first) return {last, std::errc::value_too_large};
  return {first + written, std::errc{}};
#endif
}

}  // namespace eng
