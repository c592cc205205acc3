/*
 * Lists the player's saved levels and settles whether each one's proof still wins, replaying only
 * where no stored verdict applies. A reader engine supplies the resources for parsing and for the
 * game stamp; verdicts are looked up and stored by level and stamp, then saved once at the end.
 */
#include "app/saved_level_check.h"

#include "app/level_proof_check.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/resources.h"
#include "userlevels/level_folder.h"
#include "userlevels/proof_verdicts.h"

namespace rb {

std::vector<SavedLevelCheck> CheckSavedLevels(const std::filesystem::path& dataDir,
                                              const std::vector<std::filesystem::path>& contentRoots, bool recheck) {
  std::vector<SavedLevelCheck> out;
  LevelFolder folder(dataDir);
  std::error_code ec;
  if (!folder.HasFolder() || !std::filesystem::is_directory(folder.dir(), ec)) return out;
  EngineOptions options;
  options.contentRoots = contentRoots;
  // Only its resources, to read the levels with: it registers the engine's component types.
  Engine reader(options);
  ProofVerdicts verdicts(dataDir);
  const std::string stamp = ProofVerdicts::GameStamp(reader.resources());
  bool changed = false;
  for (const LevelListing& listing : folder.List(reader.resources())) {
    SavedLevelCheck check{listing.file.string(), listing.error, listing.level.has_value()};
    if (listing.level && listing.level->proof) {
      check.hasProof = true;
      // With recheck the stored verdict is skipped, not deleted; the replay's result then replaces
      // it through Set.
      auto verdict = recheck ? std::nullopt : verdicts.Find(*listing.level, stamp);
      if (!verdict) {
        ProofVerdict result = CheckLevelProof(*listing.level, contentRoots);
        verdict = ProofVerdicts::Verdict{result.wins, result.stars};
        if (!result.wins) {
          // Named by the whole path here, not the file name alone.
          std::string why = result.problem;
          // The rfind at position 0 tests for a prefix: for id "abc", "abc.json: no win" is cut to
          // "no win" before the full path goes in front.
          if (const std::string name = listing.level->id + ".json: "; why.rfind(name, 0) == 0) why.erase(0, name.size());
          check.error = listing.file.string() + ": " + why;
        }
        // Losses are stored as well, but without their reason, so a later check that finds one
        // reports the general message below.
        verdicts.Set(*listing.level, stamp, *verdict);
        changed = true;
      } else if (!verdict->wins) {
        check.error = listing.file.string() + ": its proof run no longer wins the level";
      }
      check.proven = verdict->wins;
      check.stars = verdict->stars;
    }
    out.push_back(std::move(check));
  }
  std::string error;
  if (changed && !verdicts.Save(error)) Log::Warning(error);
  return out;
}

}  // namespace rb
