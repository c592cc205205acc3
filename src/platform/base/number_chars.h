#pragma once

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

namespace rb {

// Number text through <charconv>. The browser build's C++ library has no floating-point
// overloads, so there floats go through the C library instead (charconv_fallback).

namespace charconv_fallback {

// std::from_chars for a float with strtold, keeping from_chars' rules: no leading space,
// '+' or hex prefix, and the end is where the number stops.
template <typename T>
std::from_chars_result ParseFloat(const char* first, const char* last, T& out) {
  std::string text(first, last);
  const char* digits = text.c_str() + (!text.empty() && text[0] == '-' ? 1 : 0);
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+')
    return {first, std::errc::invalid_argument};
  // from_chars reads no hex prefix: "0x10" is the number 0 followed by "x10".
  if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) text.resize(digits - text.c_str() + 1);
  char* end = nullptr;
  errno = 0;
  long double value = std::strtold(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE || (std::isfinite(value) && std::isinf(static_cast<T>(value))))
    return {stop, std::errc::result_out_of_range};
  out = static_cast<T>(value);
  return {stop, std::errc()};
}

// std::to_chars' shortest text for a float: the fewest digits that read back, written
// plain or with an exponent, whichever is shorter (plain on a tie).
inline std::string ShortestFloat(float value) {
  char sci[32];
  int digits = 1;
  for (; digits < 9; ++digits) {
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
    if (std::strtof(sci, nullptr) == value) break;
  }
  std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
  int exponent = std::atoi(std::strchr(sci, 'e') + 1);
  char plain[64];
  int decimals = digits - 1 - exponent;
  std::snprintf(plain, sizeof plain, "%.*f", decimals > 0 ? decimals : 0, static_cast<double>(value));
  return std::strlen(plain) <= std::strlen(sci) ? plain : sci;
}

}  // namespace charconv_fallback

// std::from_chars.
template <typename T>
std::from_chars_result ParseChars(const char* first, const char* last, T& out) {
#ifdef __EMSCRIPTEN__
  if constexpr (std::is_floating_point_v<T>) return charconv_fallback::ParseFloat(first, last, out);
  else return std::from_chars(first, last, out);
#else
  return std::from_chars(first, last, out);
#endif
}

// The shortest text that reads back as the same float: 6.5, 800, 5.25.
inline std::string ShortestText(float value) {
#ifdef __EMSCRIPTEN__
  return charconv_fallback::ShortestFloat(value);
#else
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
#endif
}

}  // namespace rb
