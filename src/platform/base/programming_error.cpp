#include "platform/base/programming_error.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/base/log.h"

namespace rb {
namespace {
std::atomic<int> g_surviving{0};
}  // namespace

void ReportProgrammingError(std::string_view message) {
  Log::Error(message);
#ifndef NDEBUG
  if (g_surviving.load() == 0) {
    // The log may be switched off; the reason for stopping must still show.
    std::fprintf(stderr, "programming error: %.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
  }
#endif
}

SurviveProgrammingErrors::SurviveProgrammingErrors() { ++g_surviving; }
SurviveProgrammingErrors::~SurviveProgrammingErrors() { --g_surviving; }

}  // namespace rb
