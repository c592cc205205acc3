#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rb {

// The options of the rollbound program.
struct CommandLine {
  bool headless = false;
  std::optional<long> frames;          // stop after this many frames
  std::optional<int> level;            // start this level directly
  std::string map;                     // or play this map template outside the worlds
  bool edit = false;                   // or open the level editor
  std::string editFile;                // on this level or map template file (empty: a new level)
  std::string replayFile;              // feed recorded control states
  std::string recordFile;              // record control states
  std::string scriptFile;              // drive by steps
  std::string screenshotFile;          // PNG of the last frame
  std::string traceFile;               // headless: where the ball and camera went, frame by frame
  std::string reproduceFile;           // play a bug report back headless (its report.json or folder)
  std::string dataDir;                 // the store and settings live here
  std::string contentDir;              // play from another content folder
  std::string scene;                   // resource path of the scene to open
  std::string now;                     // headless: the local date-time the run starts at
  unsigned seed = 1;
  bool log = false;                    // keep the debug log on
  bool validate = false;
  bool help = false;
  bool version = false;
  bool overview = false;               // with --screenshot and --level or --map: the whole level
  std::optional<bool> fullscreen;      // --fullscreen / --window: this start, over the stored state
  bool noSound = false;
  bool showFps = false;
  std::vector<std::pair<std::string, std::string>> settings;  // --set key=value

  // Parses argv; on a bad option returns none and writes the reason to error.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string HelpText();
};

}  // namespace rb
