#pragma once

#include <string_view>

namespace rb {

// A programming error the caller survives with a safe fallback (assert, then a fallback in
// release). Logged as an error in every build; debug builds also stop here, like assert,
// unless a SurviveProgrammingErrors is alive. The message says what was wrong and what to
// do instead.
void ReportProgrammingError(std::string_view message);

// For tests of those fallbacks: while one is alive, debug builds log and go on too.
class SurviveProgrammingErrors {
 public:
  SurviveProgrammingErrors();
  ~SurviveProgrammingErrors();
  SurviveProgrammingErrors(const SurviveProgrammingErrors&) = delete;
  SurviveProgrammingErrors& operator=(const SurviveProgrammingErrors&) = delete;
};

}  // namespace rb
