#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/log.h"

namespace rb::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Printing every rejected input would be most of the work.
inline void QuietLog() { Log::SetEnabled(false); }

}  // namespace rb::fuzz
