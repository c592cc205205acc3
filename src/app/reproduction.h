#pragma once

#include <optional>
#include <string>

#include "app/bug_report.h"
#include "app/command_line.h"

namespace rb {

// Loads the bug report --reproduce names and sets the run up as the player's was: its seed,
// local time at the level start, settings (but the ones that reach outside services),
// level, and as many frames as the report holds, headless on a save of its own that
// touches no data directory. None, with why, when the report is damaged or was written
// with other content.
std::optional<BugReport> PrepareReproduction(CommandLine& cl, std::string& error);

}  // namespace rb
