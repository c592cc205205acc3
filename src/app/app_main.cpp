/*
 * Turns the command line into help or version text, a content check or a game run, and the outcome
 * into an exit code. Arguments are parsed first, so a bad one ends the program before anything is
 * built. The content check gathers the errors of several validators into one list, and goes on to
 * the player's saved levels when that list is empty. A game run belongs to a Runner, which on a
 * browser page can outlive the call that made it.
 */
#include "app/app_main.h"

#include <filesystem>
#include <memory>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/content_roots.h"
#include "app/gallery_validation.h"
#include "app/level_map_validation.h"
#include "app/page_bridge.h"
#include "app/register_app_components.h"
#include "app/runner.h"
#include "app/saved_level_check.h"
#include "app/text_key_validation.h"
#include "platform/base/data_directory.h"
#include "platform/base/frame_loop.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/resources.h"
#include "platform/scene/string_table.h"

namespace rb {

namespace {
// The player's levels are checked as the shipped ones are: each must read and its proof win.
int ValidateSavedLevels(const std::filesystem::path& dataDir, const std::vector<std::filesystem::path>& contentRoots) {
  // Counts only levels that report an error. A level without a proof run is still listed as OK and
  // leaves the exit code at 0.
  int failed = 0;
  for (const SavedLevelCheck& check : CheckSavedLevels(dataDir, contentRoots, true)) {
    if (!check.error.empty()) {
      std::cerr << check.error << (check.hasProof ? " (unproven)" : "") << "\n";
      ++failed;
    } else if (check.proven) {
      std::cout << "level OK: " << check.file << " (proven, " << check.stars << " star" << (check.stars == 1 ? "" : "s")
                << ")\n";
    } else {
      std::cout << "level OK: " << check.file << " (unproven: it has no proof run)\n";
    }
  }
  if (failed) std::cerr << "rollbound: " << failed << " saved level(s) with errors in " << (dataDir / "levels").string() << "\n";
  return failed ? 1 : 0;
}

int Validate(const CommandLine& cl) {
  // Component types are registered before the templates that name them are validated.
  RegisterAppComponents();
  EngineOptions options;
  options.contentRoots = ContentRoots(cl.contentDir);
  const std::filesystem::path& root = options.contentRoots.front();
  // Checked before the engine is built, so an unusable folder gives one clear message.
  if (std::string problem = ContentFolderProblem(root); !problem.empty()) {
    std::cerr << "rollbound: " << problem << "\n";
    return 1;
  }
  Engine engine(options);  // registers the engine's own component types
  // Each validator appends to this list instead of stopping at the first problem, so one run
  // reports them all.
  auto errors = engine.resources().ValidateAll();
  auto levels = ValidateLevelMaps(engine.resources(), root);
  errors.insert(errors.end(), levels.begin(), levels.end());
  auto galleries = ValidateGalleries(engine.resources(), root);
  errors.insert(errors.end(), galleries.begin(), galleries.end());
  const auto& strings = engine.strings().errors();
  errors.insert(errors.end(), strings.begin(), strings.end());
  auto keys = ValidateTextKeys(engine.strings(), root);
  errors.insert(errors.end(), keys.begin(), keys.end());
  for (const auto& e : errors) std::cerr << e.ToString() << "\n";
  if (!errors.empty()) {
    std::cerr << "rollbound: " << errors.size() << " content error(s) in " << options.contentRoots.front().string()
              << "\n";
    return 1;
  }
  std::cout << "content OK: " << options.contentRoots.front().string() << "\n";
  return ValidateSavedLevels(cl.dataDir.empty() ? DefaultDataDirectory() : std::filesystem::path(cl.dataDir),
                             options.contentRoots);
}
}  // namespace

int AppMain(int argc, char** argv) {
  // Skips the program name: with argc 3, args holds two strings.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto cl = CommandLine::Parse(args, error);
  if (!cl) {
    std::cerr << "rollbound: " << error << "\n";
    // A command line that can't be parsed returns 2, while a failed validation or start returns 1.
    return 2;
  }
  if (cl->help) {
    std::cout << CommandLine::HelpText();
    return 0;
  }
  if (cl->version) {
    std::cout << "rollbound " << RB_VERSION << "\n";
    return 0;
  }
  // Set before the branch below, so it applies to validation and to a game run alike.
  Log::SetForcedOn(cl->log);
  if (cl->validate) return Validate(*cl);
  // Held on the heap so that ownership can be given up at the end; in the other cases the runner
  // is destroyed on return.
  auto runner = std::make_unique<Runner>(*cl);
  if (!runner->Start()) return 1;
  int code = runner->Run();
  // A browser page goes on calling the window run's frames after main() has returned.
  if (!cl->headless && FrameLoopOutlivesCaller()) ExposeToPage(*runner.release());
  return code;
}

}  // namespace rb
