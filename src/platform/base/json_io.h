#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/base/json_error.h"

namespace rb {

// Reads and parses a file. On failure returns nothing and fills error (when given) with the
// file and a message; parse errors carry the line and column.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, JsonError* error);

// Writes the value indented by two spaces. Writes a temporary file beside the target, flushes
// it to disk and renames it over the target, so a crash leaves either the old or the new file.
bool WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& value, std::string* error);

// The value as one line of JSON text. Never fails: bytes that are not UTF-8 (a damaged
// stored text, a file name) come out as U+FFFD, so a report is always written.
std::string DumpJson(const nlohmann::json& value);

// Parses text; on failure returns nothing and fills error with a message naming line and column.
// Text nested deeper than 512 levels is refused: walking such a value would overflow the stack.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error);

// The kind of a value as an error message says it: "a number", "a string", "an object", ...
std::string JsonTypeName(const nlohmann::json& value);

}  // namespace rb
