/*
 * Turns the program's arguments into a CommandLine, or into one error text. Parse walks the list
 * once, with options that take a value consuming the next argument, and checks for contradicting
 * options after the walk. Numbers and setting keys are checked here, while paths, scene names and
 * setting values are passed on as given. The help text is separate from the parsing chain, so a
 * new option has to be added to both.
 */
#include "app/command_line.h"

#include <charconv>
#include <utility>

#include "app/setting_keys.h"

namespace rb {

namespace {
// Accepts the text only if the number uses all of it: "12x" stops at the x and fails, as do an
// empty text, a leading space or plus sign, and a value too large for T. For an unsigned T a minus
// sign fails too.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

// Reading starts at index 0, so the caller leaves out the program's name; it would be refused as
// an unknown option.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves `i` past it, so the loop does not read it as an option. It
    // does not look at the text: "--map --headless" makes the map "--headless". `a` still refers
    // to the option after `i` moves, which keeps error messages right.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    // Flags only set a field and parsing goes on, so a bad option after --help still gives an
    // error.
    if (a == "--headless") cl.headless = true;
    else if (a == "--log") cl.log = true;
    else if (a == "--validate") cl.validate = true;
    else if (a == "--help" || a == "-h") cl.help = true;
    else if (a == "--version") cl.version = true;
    else if (a == "--overview") cl.overview = true;
    else if (a == "--nosound") cl.noSound = true;
    else if (a == "--show-fps") cl.showFps = true;
    else if (a == "--fullscreen" || a == "--window") {
      bool wanted = a == "--fullscreen";
      // Repeating the same option is fine; only the opposite one is refused. The optional stays
      // empty when neither is given, which differs from asking for a window.
      if (cl.fullscreen && *cl.fullscreen != wanted) {
        error = "--fullscreen and --window contradict each other; give one";
        return std::nullopt;
      }
      cl.fullscreen = wanted;
    }
    else if (a == "--reproduce") {
      if (!value(cl.reproduceFile)) return std::nullopt;
      // Implied whatever the order of the options, since nothing here sets headless back to false.
      cl.headless = true;
    } else if (a == "--frames") {
      long n = 0;
      if (!value(v)) return std::nullopt;
      // 0 is accepted and differs from leaving the option out, when `frames` stays empty.
      if (!ParseNumber(v, n) || n < 0) {
        error = "--frames needs a whole number of frames, got \"" + v + "\"";
        return std::nullopt;
      }
      cl.frames = n;
    } else if (a == "--level") {
      int n = 0;
      if (!value(v)) return std::nullopt;
      // Only the lower bound is checked here; whether level N exists is not known at this point.
      if (!ParseNumber(v, n) || n < 1) {
        error = "--level needs a level number from 1, got \"" + v + "\"";
        return std::nullopt;
      }
      cl.level = n;
    } else if (a == "--map") {
      if (!value(cl.map)) return std::nullopt;
    } else if (a == "--edit") {
      // The next argument counts as the file unless it begins with two dashes: "--edit --log"
      // opens a new level, but "--edit -h" takes "-h" as the file name.
      cl.edit = true;
      // The file is optional: without one the editor opens on a new level.
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) cl.editFile = args[++i];
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // Parsed straight into the unsigned field, so "-1" is refused rather than wrapped. A failure
      // discards the whole CommandLine, so no half-set seed gets out.
      if (!ParseNumber(v, cl.seed)) {
        error = "--seed needs a whole number, got \"" + v + "\"";
        return std::nullopt;
      }
    } else if (a == "--replay") {
      if (!value(cl.replayFile)) return std::nullopt;
    } else if (a == "--record") {
      if (!value(cl.recordFile)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(cl.scriptFile)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(cl.screenshotFile)) return std::nullopt;
    } else if (a == "--trace") {
      if (!value(cl.traceFile)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
    } else if (a == "--content") {
      if (!value(cl.contentDir)) return std::nullopt;
    } else if (a == "--now") {
      if (!value(cl.now)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(cl.scene)) return std::nullopt;
    } else if (a == "--set") {
      if (!value(v)) return std::nullopt;
      // Splits at the first equals sign, so a value may contain more of them: "key=a=b" gives
      // "a=b". An empty key is refused, an empty value is allowed.
      auto eq = v.find('=');
      if (eq == std::string::npos || eq == 0) {
        error = "--set needs key=value, got \"" + v + "\"";
        return std::nullopt;
      }
      std::string key = v.substr(0, eq);
      // Catches a misspelled key at launch and lists the known ones. The value is not checked.
      if (!IsKnownSettingKey(key)) {
        std::string known;
        for (const auto& k : KnownSettingKeys()) known += (known.empty() ? "" : ", ") + k;
        error = "--set: unknown setting \"" + key + "\"; known settings: " + known;
        return std::nullopt;
      }
      // Entries keep their command-line order, and a key given twice appears twice.
      cl.settings.emplace_back(std::move(key), v.substr(eq + 1));
    } else {
      // Also reached by a bare word, since only --edit and options with a value take one.
      error = "unknown option \"" + a + "\" (see --help)";
      return std::nullopt;
    }
  }
  // These checks wait until the whole list is read, because the options may come in any order.
  // `level` is tested for being given, not for its number.
  if (!cl.reproduceFile.empty() && (cl.level || !cl.map.empty() || !cl.replayFile.empty() || !cl.scriptFile.empty())) {
    error = "--reproduce plays its own level and input; give it without --level, --map, --replay or --script";
    return std::nullopt;
  }
  if (cl.level && !cl.map.empty()) {
    error = "--level and --map both choose what to play; give one";
    return std::nullopt;
  }
  // With the check above, at most one of --level, --map and --edit gets through.
  if (cl.edit && (cl.level || !cl.map.empty())) {
    error = "--edit opens the editor; --level and --map play: give one";
    return std::nullopt;
  }
  return cl;
}

// A raw string, so the line breaks and column spacing in the source are exactly what is printed.
std::string CommandLine::HelpText() {
  return R"(rollbound: a 2D physics platformer

  rollbound [options]         play in a window

  --level N          start level N
  --map PATH         play a map template outside the worlds (Galleries/Elements)
  --edit [FILE]      open the level editor, on a level or map template file or a new level
  --fullscreen       start fullscreen (F11 or alt+Enter switches; the choice is kept)
  --window           start in a window
  --nosound          play without sound or music
  --show-fps         show the frame rate in the top right corner
  --headless         run without window or audio; prints one JSON line at the end
  --frames N         stop after N frames
  --replay FILE      feed recorded control states
  --record FILE      record the control states of this run
  --script FILE      drive the game by steps (wait, frames, hold, release, click, waitFor, replay, drag, screenshot)
  --screenshot FILE  write a PNG of the last frame
  --trace FILE       headless: write where the ball and the camera were on every frame (JSON)
  --reproduce PATH   play a bug report (its folder or report.json) back headless from its save
                     and print where it ends
  --overview         with --screenshot and --level or --map: render the whole level
  --data-dir DIR     where the save and settings live (default: $XDG_DATA_HOME/rollbound)
  --content DIR      play from another content folder
  --scene PATH       open another scene (a resource path)
  --seed N           seed of the random generator (default 1)
  --now "Y-M-D h:m:s"  headless: the local time the run starts at (default 2025-01-01 09:00:00)
  --set KEY=VALUE    override a setting (ads.*, analytics.*, attribution.*, scene, remoteConfig.url:
                     the ball tuning's http(s):// or file: source, remoteConfig.timeoutSeconds,
                     remoteConfig.minimumFetchIntervalSeconds, display.vsync: true or false,
                     display.maxFps: frames per second at most, 0 for no cap, language: en, fr
                     or es for this run without storing it)
  --log              keep the debug log on
  --validate         check every file of the content folder, and the levels saved in the data
                     directory with their proof runs replayed, and exit
  --help, --version
)";
}

}  // namespace rb
