/*
 * Runs a script through the headless Runner from the repository root and gathers its log, exit
 * code and report. The sink is attached before Runner exists, so start-up messages are kept too;
 * if Start fails, code stays -1 and report null.
 */
#include "support/script_run.h"

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/runner.h"
#include "platform/base/log.h"

namespace rb {

std::filesystem::path RepoRoot() { return std::filesystem::path(RB_FIXTURES_DIR).parent_path().parent_path(); }

ScriptRun RunScript(const char* file, const std::filesystem::path& dataDir) {
  WorkingDirectory root(RepoRoot());
  ScriptRun run;
  Subscription sink = Log::AddCaptureSink([&run](LogLevel, std::string_view text) { run.log.emplace_back(text); });
  CommandLine cl;
  cl.headless = true;
  cl.scriptFile = file;
  cl.dataDir = dataDir.string();
  Runner runner(cl);
  if (!runner.Start()) return run;
  testing::internal::CaptureStdout();
  run.code = runner.Run();
  testing::internal::GetCapturedStdout();
  run.report = runner.Report();
  return run;
}

}  // namespace rb
