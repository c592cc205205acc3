/*
 * Writes a bug report as a folder and reads one back. Write gathers the files in a hidden sibling
 * folder and renames it at the end, while Load checks the JSON field by field and then reads the
 * input file beside it. Both work from the same keys and file names, so a field added to one needs
 * its counterpart in the other. Errors come back as text in `error`, and the first problem met
 * ends the call.
 */
#include "app/bug_report.h"

#include <system_error>

#include "platform/base/json_io.h"

namespace rb {

// NDEBUG picks the kind when this source is compiled, and __VERSION__ is the compiler's own
// version text, so the result is fixed for a given build.
std::string BuildId() {
#ifdef NDEBUG
  const char* kind = "release";
#else
  const char* kind = "debug";
#endif
  return std::string("rollbound ") + RB_VERSION + " (" + kind + ", " + __VERSION__ + ")";
}

bool BugReport::Write(const std::filesystem::path& folder,
                      const std::function<bool(const std::filesystem::path&, std::string&)>& screenshot,
                      std::string& error) {
  std::error_code ec;
  // Checked before anything is written, so a name clash leaves the existing folder as it was.
  if (std::filesystem::exists(folder, ec)) {
    error = folder.string() + ": a report of that name is already there";
    return false;
  }
  // For reports/run1 this is reports/.run1.partial. Staying in the same parent lets the final
  // rename move a folder within one directory instead of copying between file systems.
  std::filesystem::path partial = folder.parent_path() / ("." + folder.filename().string() + ".partial");
  // Clears what an interrupted write left behind. create_directories returns false for a folder
  // that already exists, so a leftover would otherwise make the next check fail.
  std::filesystem::remove_all(partial, ec);
  if (!std::filesystem::create_directories(partial, ec)) {
    error = partial.string() + ": cannot make the folder: " + ec.message();
    return false;
  }
  // Sets the reason and drops the partial folder. The removal has its own error code, so a failed
  // cleanup does not replace the reason reported.
  auto fail = [&](const std::string& why) {
    error = why;
    std::error_code ignored;
    std::filesystem::remove_all(partial, ignored);
    return false;
  };
  if (!input.Save((partial / kInputFile).string(), error)) return fail(error);
  std::string pictureError;
  // The function is tested first because calling an empty std::function throws. The picture's
  // error text goes no further: a report without a picture still counts as written.
  hasScreenshot = screenshot && screenshot(partial / kScreenshotFile, pictureError);
  // A failed attempt may have left part of a file, which would contradict the null written under
  // "screenshot".
  if (!hasScreenshot) std::filesystem::remove(partial / kScreenshotFile, ec);
  // Starts as an object so that no settings give {} and not null, which Load would reject.
  nlohmann::json settingsJson = nlohmann::json::object();
  for (const auto& [key, value] : settings) settingsJson[key] = value;
  // Built after the picture attempt, because hasScreenshot decides between the file name and null.
  nlohmann::json report = {{"version", kVersion},
                           {"build", build},
                           {"content", content},
                           {"seed", seed},
                           {"level", level},
                           {"map", map},
                           {"startedAt", startedAt},
                           {"settings", settingsJson},
                           {"save", StoreSnapshotToJson(save)},
                           {"end", end.ToJson()},
                           {"input", kInputFile},
                           {"screenshot", hasScreenshot ? nlohmann::json(kScreenshotFile) : nlohmann::json()}};
  if (!WriteJsonFile(partial / kReportFile, report, &error)) return fail(error);
  std::filesystem::rename(partial, folder, ec);
  if (ec) return fail(folder.string() + ": cannot move the report into place: " + ec.message());
  return true;
}

// Reads the JSON, then each field in turn, and returns a report only when all checks pass; `r` is
// dropped on an early return.
std::optional<BugReport> BugReport::Load(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::is_directory(path, ec) ? path / kReportFile : path;
  JsonError jsonError;
  auto json = ReadJsonFile(file, &jsonError);
  if (!json) {
    error = jsonError.ToString();
    return std::nullopt;
  }
  const std::string where = file.string() + ": ";
  auto fail = [&](const std::string& why) {
    error = where + why;
    return std::nullopt;
  };
  // Must come first: value() throws on JSON that is not an object.
  if (!json->is_object()) return fail("expected a bug report object");
  // A missing key yields null here and below, so it fails the type check and the message says it
  // got null.
  const auto& version = json->value("version", nlohmann::json());
  // Only the exact version passes, so older numbers are refused as well as newer ones. The type is
  // tested before get, which would throw on a text.
  if (!version.is_number_integer() || version.get<long long>() != kVersion)
    return fail("version: this build reads bug reports of version " + std::to_string(kVersion) + ", got " +
                DumpJson(version));
  BugReport r;
  // Pairs each key with the member it fills, so another required text field needs just one more
  // pair.
  for (auto [key, field] : {std::pair{"build", &r.build}, std::pair{"content", &r.content}, std::pair{"map", &r.map},
                            std::pair{"startedAt", &r.startedAt}}) {
    const auto& v = json->value(key, nlohmann::json());
    if (!v.is_string()) return fail(std::string(key) + ": expected a text, got " + DumpJson(v));
    *field = v.get<std::string>();
  }
  const auto& seed = json->value("seed", nlohmann::json());
  // The JSON parser keeps whole numbers without a minus sign as unsigned, so -1 and 1.0 both fail
  // the first test. The range is checked at 64 bits before narrowing: 4294967296 is refused
  // instead of wrapping to 0.
  if (!seed.is_number_unsigned() || seed.get<unsigned long long>() > UINT32_MAX)
    return fail("seed: expected a whole number from 0 to 4294967295, got " + DumpJson(seed));
  r.seed = seed.get<std::uint32_t>();
  const auto& level = json->value("level", nlohmann::json());
  if (!level.is_number_integer() || level.get<long long>() < 0 || level.get<long long>() > 100000)
    return fail("level: expected a level number (0 outside the worlds), got " + DumpJson(level));
  r.level = level.get<int>();
  const auto& settings = json->value("settings", nlohmann::json());
  if (!settings.is_object()) return fail("settings: expected an object");
  // Values keep whatever JSON type they have; only the enclosing object is checked.
  for (auto it = settings.begin(); it != settings.end(); ++it) r.settings[it.key()] = it.value();
  std::string why;
  auto save = StoreSnapshotFromJson(json->value("save", nlohmann::json()), why);
  if (!save) return fail("save: " + why);
  r.save = std::move(*save);
  auto end = RunEndState::FromJson(json->value("end", nlohmann::json()), why);
  if (!end) return fail(why);
  r.end = *end;
  // The input file is always the one beside it: a report names no other path.
  if (json->value("input", nlohmann::json()) != kInputFile)
    return fail(std::string("input: expected \"") + kInputFile + "\"");
  // The replay's own error text goes out as it is, without the report's path put in front.
  if (!r.input.Load((file.parent_path() / kInputFile).string(), error)) return std::nullopt;
  // Only the type of the entry counts; the picture file itself is not looked for.
  r.hasScreenshot = json->value("screenshot", nlohmann::json()).is_string();
  return r;
}

}  // namespace rb
