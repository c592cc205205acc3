#pragma once

#include <charconv>
#include <string>
#include <type_traits>

#ifdef __EMSCRIPTEN__
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#endif

namespace rb {

// Number text through <charconv>. The browser build's C++ library has no floating-point overloads, so
// there these fall back on the C library.

// std::from_chars; the fallback keeps its rules: no leading space, '+' or hex.
template <typename T>
std::from_chars_result ParseChars(const char* first, const char* last, T& out) {
#ifdef __EMSCRIPTEN__
  if constexpr (std::is_floating_point_v<T>) {
    std::string text(first, last);
    const char* digits = text.c_str() + (text.size() > 0 && text[0] == '-' ? 1 : 0);
    bool hex = digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    if (text.empty() || hex || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+')
      return {first, std::errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    long double value = std::strtold(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE || (std::isfinite(value) && std::isinf(static_cast<T>(value))))
      return {stop, std::errc::result_out_of_range};
    out = static_cast<T>(value);
    return {stop, std::errc()};
  } else {
    return std::from_chars(first, last, out);
  }
#else
  return std::from_chars(first, last, out);
#endif
}

// The shortest text that reads back as the same float: 6.5, 800, 5.25.
inline std::string ShortestText(float value) {
  char buffer[32];
#ifdef __EMSCRIPTEN__
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  return buffer;
#else
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
#endif
}

}  // namespace rb
