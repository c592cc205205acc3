// A ten-second rewind near the end of every shipped level's solution: the real time of the
// frame that plays the level again up to the chosen frame (the rewind replays from the
// level's start, so late in a long level is its worst case), the memory the rewind keeps,
// the per-frame cost of the state hash it keeps, and whether the replayed state met the
// one played.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/command_line.h"
#include "app/replay.h"
#include "app/rewind.h"
#include "app/run_recorder.h"
#include "app/runner.h"
#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "progress/assist_settings.h"

namespace {

using namespace rb;

// Stops short of the solution's end, so the level is still being played.
constexpr long kBeforeTheEnd = 90;

void BM_TenSecondRewind(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const auto file = std::filesystem::path(RB_SOLUTIONS_DIR) / ("map_" + std::to_string(level) + ".json");
  Replay solution;
  std::string error;
  if (!solution.Load(file.string(), error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  double replayMs = 0, levelSeconds = 0, trailKb = 0, runKb = 0, hashUs = 0;
  long mismatches = 0;
  for (auto _ : state) {
    CommandLine cl;
    cl.headless = true;
    cl.level = level;
    cl.replayFile = file.string();
    Runner runner(cl);
    if (!runner.Start()) {
      state.SkipWithError("the level does not start");
      return;
    }
    AssistSettings::Rewind().SetValue(true);
    const long until = std::max(kBeforeTheEnd, solution.LastFrame() - kBeforeTheEnd);
    for (long frame = 0; frame < until; ++frame) runner.HeadlessFrame();
    // Every played frame keeps the state hash its replay is checked against.
    constexpr int kHashes = 100;
    auto h0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kHashes; ++i) benchmark::DoNotOptimize(CombinedStateHash(runner.engine()));
    hashUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - h0).count() / kHashes;
    const RunRecorder& recorder = runner.runRecorder();
    levelSeconds = static_cast<double>(recorder.frames()) / 60.0;
    InputSystem& input = runner.engine().input();
    input.SetControlOverride(Rewind::kControl, true);
    const long held = static_cast<long>(Rewind::kSeconds * 60) / Rewind::kStepsPerFrame + 2;
    for (long i = 0; i < held; ++i) runner.HeadlessFrame();
    const Rewind& rewind = *runner.rewind();
    trailKb = static_cast<double>(rewind.trail().MemoryBytes()) / 1024.0;
    const Replay& run = recorder.input();
    runKb = static_cast<double>(run.changes().size() * sizeof(run.changes().front())) / 1024.0;
    input.SetControlOverride(Rewind::kControl, false);
    auto t0 = std::chrono::steady_clock::now();
    runner.HeadlessFrame();
    replayMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    mismatches += rewind.replays() == 1 && rewind.lastMismatch().empty() ? 0 : 1;
  }
  state.counters["level_s"] = levelSeconds;
  state.counters["replay_ms"] = replayMs;
  state.counters["trail_kb"] = trailKb;
  state.counters["run_kb"] = runKb;
  state.counters["inexact"] = static_cast<double>(mismatches);
  state.counters["hash_us"] = hashUs;
}
BENCHMARK(BM_TenSecondRewind)->DenseRange(1, 45)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
