/*
 * Converts keys to names and back through a table built from RB_KEYS, the list that also builds
 * the Key enum, so a key's value is its index.
 */
#include "platform/input/key.h"

#include <array>

namespace rb {

namespace {
constexpr std::array<std::string_view, kKeyCount> kNames = {
#define RB_KEY_NAME(name) #name,
    RB_KEYS(RB_KEY_NAME)
#undef RB_KEY_NAME
};
}  // namespace

std::string_view KeyName(Key key) {
  int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCount ? kNames[i] : kNames[0];
}

Key KeyFromName(std::string_view name) {
  for (int i = 0; i < kKeyCount; ++i)
    if (kNames[i] == name) return static_cast<Key>(i);
  return Key::Unknown;
}

}  // namespace rb
