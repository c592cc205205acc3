// Soaks the game headless: random input and clicks over every level, session after
// session (every other one after winning the level), until the minutes are spent. Fails on a soft lock (see SoakPlayer); a
// sanitizer report ends the process on its own. Each session's seed is printed, and
// --level L --session-seed S plays that one session again, frame for frame.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/replay.h"
#include "app/runner.h"
#include "platform/engine/engine.h"
#include "platform/scene/time.h"
#include "soak/soak_player.h"

namespace {

// Long enough to win or lose a level a few times, short enough to meet every level often.
constexpr long kSessionFrames = 3 * 60 * 60;

int LevelCount() {
  int n = 0;
  while (std::filesystem::exists(std::string(RB_CONTENT_DIR) + "/MyMaps/map_" + std::to_string(n + 1) + ".json")) ++n;
  return n;
}

using Clock = std::chrono::steady_clock;

// What the sessions did, so a clean soak shows it went somewhere.
struct Tally {
  long frames = 0;
  long buttonPresses = 0;
  long pointPresses = 0;
  std::map<std::string, long> messages;

  void Print() const {
    std::cout << "soak: " << frames << " frames (" << frames / 3600 << " simulated min), " << buttonPresses
              << " button presses, " << pointPresses << " random presses; messages:";
    for (const auto& [name, count] : messages) std::cout << " " << name << " " << count;
    std::cout << "\n";
  }
};

// Plays until kSessionFrames or the deadline; false on a soft lock or when the game cannot start.
bool PlaySession(int level, unsigned seed, Clock::time_point deadline, Tally& tally) {
  rb::CommandLine cl;
  cl.headless = true;
  cl.level = level;
  cl.seed = seed;
  // Every other session wins the level first with its recorded solution, so the random
  // player also meets the win screens and the levels after.
  long solvedUntil = -1;
  std::string solution = std::string(RB_SOLUTIONS_DIR) + "/map_" + std::to_string(level) + ".json";
  if (seed % 2 == 0 && std::filesystem::exists(solution)) {
    rb::Replay replay;
    std::string error;
    if (!replay.Load(solution, error)) {
      std::cerr << "soak: " << error << "\n";
      return false;
    }
    cl.replayFile = solution;
    solvedUntil = replay.LastFrame();
  }
  rb::Runner runner(cl);
  if (!runner.Start()) return false;
  rb::SoakPlayer player(seed);
  std::string stuck;
  for (long f = 0; f < kSessionFrames && (f == 0 || f % 60 != 0 || Clock::now() < deadline); ++f, ++tally.frames) {
    if (f > solvedUntil) player.BeforeFrame(runner.engine());
    runner.HeadlessFrame();
    if (!player.AfterFrame(runner.engine(), rb::Time::kHeadlessFrame, stuck)) {
      std::cerr << "soak: level " << level << ", session seed " << seed << ", frame " << f << ": " << stuck << "\n";
      return false;
    }
  }
  tally.buttonPresses += player.buttonPresses();
  tally.pointPresses += player.pointPresses();
  const auto report = runner.Report();
  for (const auto& name : report["messages"]) ++tally.messages[name.get<std::string>()];
  return true;
}

long Arg(int argc, char** argv, const std::string& name, long fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (argv[i] == name) return std::strtol(argv[i + 1], nullptr, 10);
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned seed = static_cast<unsigned>(Arg(argc, argv, "--seed", 1));
  const double minutes = static_cast<double>(Arg(argc, argv, "--minutes", 2));
  const int onlyLevel = static_cast<int>(Arg(argc, argv, "--level", 0));
  const long sessionSeed = Arg(argc, argv, "--session-seed", -1);
  Tally tally;
  if (onlyLevel > 0 && sessionSeed >= 0) {
    bool ok = PlaySession(onlyLevel, static_cast<unsigned>(sessionSeed), Clock::time_point::max(), tally);
    tally.Print();
    std::cout << "soak: " << (ok ? "clean" : "FAILED") << "\n";
    return ok ? 0 : 1;
  }
  const int levels = LevelCount();
  if (levels == 0) {
    std::cerr << "soak: no levels under " << RB_CONTENT_DIR << "\n";
    return 1;
  }
  std::cout << "soak: seed " << seed << ", " << minutes << " min over " << levels << " levels" << std::endl;
  const auto start = Clock::now();
  const auto total = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(minutes * 60));
  const auto end = start + total;
  int sessions = 0;
  // Levels take turns, and the first round shares the time out, so a short soak still
  // meets every level.
  for (unsigned round = 0; round == 0 || Clock::now() < end; ++round)
    for (int level = 1; level <= levels && (round == 0 || Clock::now() < end); ++level) {
      if (onlyLevel > 0 && level != onlyLevel) continue;
      unsigned session = seed * 7919u + round * 131u + static_cast<unsigned>(level);
      auto deadline = round == 0 && onlyLevel == 0 ? start + total * level / levels : end;
      ++sessions;
      if (!PlaySession(level, session, deadline, tally)) {
        std::cerr << "soak: again with: --level " << level << " --session-seed " << session << "\n";
        return 1;
      }
    }
  tally.Print();
  std::cout << "soak: clean, " << sessions << " sessions\n";
  return 0;
}
