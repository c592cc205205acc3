/*
 * Checks and reads the JSON documents of player levels, and builds them for saving. ReadLevelFile
 * vets the file's name, kind and size before any JSON is parsed; ParseLevelFile then runs the
 * envelope check and the map check, and replaces the caller's level only when both pass. The
 * envelope check needs no resources, so it can also be run alone on a document about to be saved.
 * The first failure ends the work with one message.
 */
#include "userlevels/level_file.h"

#include <cmath>
#include <system_error>

#include "platform/base/json_io.h"
#include "userlevels/level_id.h"
#include "userlevels/user_map_check.h"

namespace rb {

namespace {

// Fills out only after all checks have passed. The fail helper joins its text straight onto the
// word proof, so each text starts with a colon or a dot, as in "proof.stars: expected 0 to 3".
bool ParseProof(const nlohmann::json& proof, const std::string& label, LevelProof& out, std::string& error) {
  auto fail = [&](const std::string& what) {
    error = label + ": proof" + what;
    return false;
  };
  // This test comes first because value() throws on anything that is not an object.
  if (!proof.is_object()) return fail(": expected {\"stars\": 0 to 3, \"seconds\": ..., \"run\": {replay}}");
  // A missing field reads as null and fails the type test like a wrong value. A number written 3.0
  // is a float to the JSON library and is refused too.
  const auto stars = proof.value("stars", nlohmann::json());
  if (!stars.is_number_integer() || stars.get<long long>() < 0 || stars.get<long long>() > 3)
    return fail(".stars: expected 0 to 3, got " + DumpJson(stars));
  const auto seconds = proof.value("seconds", nlohmann::json());
  if (!seconds.is_number() || !(seconds.get<double>() >= 0) || seconds.get<double>() > LevelFileLimits::kMaxRunSeconds)
    return fail(".seconds: expected 0 to " + std::to_string(static_cast<int>(LevelFileLimits::kMaxRunSeconds)) +
                ", got " + DumpJson(seconds));
  const auto run = proof.value("run", nlohmann::json());
  if (!run.is_object() || !run.contains("changes") || !run["changes"].is_array())
    return fail(".run: expected a recorded run {\"version\": 1, \"changes\": [...]}");
  if (run["changes"].size() > LevelFileLimits::kMaxRunChanges)
    return fail(".run.changes: more than " + std::to_string(LevelFileLimits::kMaxRunChanges) + " control changes");
  // A run's frames are 1/60 s or its recorded frame times; either way they are bounded by its length.
  const double maxFrames = LevelFileLimits::kMaxRunSeconds * 60 * 10;
  // The ceiling works out as 600 s * 60 * 10 = 360000 frames. The absolute value is compared, so a
  // large negative frame is refused as well.
  for (const auto& c : run["changes"])
    if (c.is_array() && !c.empty() && c[0].is_number() && !(std::fabs(c[0].get<double>()) <= maxFrames))
      return fail(".run.changes: a frame past " + std::to_string(static_cast<long>(maxFrames)));
  out.run = run;
  out.stars = stars.get<int>();
  out.seconds = seconds.get<double>();
  return true;
}

}  // namespace

bool CheckLevelEnvelope(const nlohmann::json& document, const std::string& label, std::string& error) {
  if (!document.is_object()) {
    error = label + ": expected a level {\"format\": \"" + LevelFile::kFormat + "\", ...}, got " + JsonTypeName(document);
    return false;
  }
  const auto format = document.value("format", nlohmann::json());
  if (format != LevelFile::kFormat) {
    error = label + ": format: expected \"" + LevelFile::kFormat + "\", got " + DumpJson(format) +
            "; this is not a Rollbound level";
    return false;
  }
  const auto version = document.value("version", nlohmann::json());
  if (!version.is_number_integer() || version.get<long long>() != LevelFile::kVersion) {
    error = label + ": version: this build reads levels of version " + std::to_string(LevelFile::kVersion) + ", got " +
            DumpJson(version);
    return false;
  }
  const auto name = document.value("name", nlohmann::json());
  // The size counts UTF-8 bytes, so a name made of two-byte letters can have at most 32 of them.
  if (!name.is_string() || name.get<std::string>().empty() ||
      name.get<std::string>().size() > LevelFileLimits::kMaxNameLength) {
    error = label + ": name: expected a text of 1 to " + std::to_string(LevelFileLimits::kMaxNameLength) +
            " characters, got " + DumpJson(name);
    return false;
  }
  // LevelFileJson writes only these five fields, so an extra one would be lost on the next save;
  // it is refused instead.
  for (auto it = document.begin(); it != document.end(); ++it)
    if (it.key() != "format" && it.key() != "version" && it.key() != "name" && it.key() != "map" && it.key() != "proof") {
      error = label + ": " + it.key() + ": unknown field; known fields: format, version, name, map, proof";
      return false;
    }
  if (!document.contains("map")) {
    error = label + ": map: missing; a level holds its map template";
    return false;
  }
  // The parsed proof is thrown away, as only the verdict matters here. A level without a proof
  // passes.
  LevelProof proof;
  return !document.contains("proof") || ParseProof(document["proof"], label, proof, error);
}

bool ParseLevelFile(const nlohmann::json& document, const std::string& label, Resources& resources, LevelFile& out,
                    std::string& error) {
  // Must run before the rest: it makes sure that the map exists and the name is a string, which
  // the lookups below take for granted.
  if (!CheckLevelEnvelope(document, label, error)) return false;
  LevelFile level;
  if (!CheckUserMap(document["map"], label, resources, error)) return false;
  if (document.contains("proof")) {
    // The envelope check has already accepted this same proof, so the result is not tested again.
    LevelProof proof;
    ParseProof(document["proof"], label, proof, error);
    level.proof = std::move(proof);
  }
  // The document holds no id, so the one the caller put in out is carried over before out is
  // replaced.
  level.id = out.id;
  level.name = document["name"].get<std::string>();
  level.map = document["map"];
  out = std::move(level);
  return true;
}

bool ReadLevelFile(const std::filesystem::path& file, Resources& resources, LevelFile& out, std::string& error) {
  const std::string label = file.string();
  const std::string id = file.stem().string();
  if (file.extension() != ".json" || !IsSafeLevelId(id)) {
    error = label + ": a level file is named <id>.json, the id of lowercase letters, digits, '-' and '_'";
    return false;
  }
  std::error_code ec;
  // The link test is separate because is_regular_file follows links and would accept one that
  // points to a regular file.
  if (std::filesystem::is_symlink(file, ec) || !std::filesystem::is_regular_file(file, ec)) {
    error = label + ": not a plain file";
    return false;
  }
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > LevelFileLimits::kMaxFileBytes) {
    error = label + ": " + (ec ? "cannot be read: " + ec.message()
                               : "too large (" + std::to_string(size) + " bytes; a level is at most " +
                                     std::to_string(LevelFileLimits::kMaxFileBytes) + ")");
    return false;
  }
  JsonError jsonError;
  auto json = ReadJsonFile(file, &jsonError);
  if (!json) {
    error = jsonError.ToString();
    return false;
  }
  // Set before parsing, since ParseLevelFile takes the id from out; it stays changed even when the
  // parse fails.
  out.id = id;
  return ParseLevelFile(*json, label, resources, out, error);
}

nlohmann::json LevelFileJson(const LevelFile& level) {
  nlohmann::json doc = {{"format", LevelFile::kFormat}, {"version", LevelFile::kVersion}, {"name", level.name},
                        {"map", level.map}};
  // Without a proof the field is left out, because a null one would be refused on reading.
  if (level.proof)
    doc["proof"] = {{"stars", level.proof->stars}, {"seconds", level.proof->seconds}, {"run", level.proof->run}};
  return doc;
}

}  // namespace rb
