#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rb {

class Engine;
class RunRecorder;
struct RunEndState;

// Writes a bug report of the level run being played into <data dir>/bug-reports/<local
// time>/ (with -2, -3... when that name is taken), with a screenshot when the run draws.
// Returns the folder, or none with the reason in `error` (no level played yet, no data
// directory, a folder that cannot be written). `end` is where the run stands (or stood when
// its level ended).
std::optional<std::filesystem::path> WriteBugReport(Engine& engine, const RunRecorder& recorder, const RunEndState& end,
                                                    std::string& error);

}  // namespace rb
