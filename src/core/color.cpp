/*
 * Parses hex colour text into float channels, checking length before digits.
 */
#include "core/color.h"

#include <cstring>

namespace rb {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool Color::FromHex(const char* text, Color& out) {
  if (!text || text[0] != '#') return false;
  std::size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  // Alpha stays 1 when only six digits are given.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < n / 2; ++i) {
    int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    // For example "80" gives 8 * 16 + 0 = 128, about 0.502.
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  // Written only once every digit has parsed, so a failure leaves out unchanged.
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace rb
