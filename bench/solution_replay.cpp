// Every shipped level's recorded solution played headless: the worst single frame
// (level start and first uses included) and the heap allocations per frame once
// the level runs, until the ball reaches the goal (a counting allocator; the play
// path should allocate nothing). What the goal sets off (the glide, the win screen,
// its analytics) is counted apart, as goal_allocs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/content_roots.h"
#include "app/game_services.h"
#include "app/level_launcher.h"
#include "app/register_app_components.h"
#include "app/replay.h"
#include "core/message_broker.h"
#include "flow/level_messages.h"
#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene.h"

namespace {
std::atomic<long> gAllocations{0};
bool gInPlay = false;  // inside a counted frame
}  // namespace

// A place to break in a debugger to see who allocates during play.
extern "C" [[gnu::noinline]] void RbAllocationInPlay() { asm volatile(""); }

// The replacements below pair malloc with free; inlined, GCC cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (gInPlay) RbAllocationInPlay();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace rb;

// Frames of level start before allocation is counted: the map and ball are built then.
constexpr long kWarmupFrames = 120;

void BM_SolutionReplay(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const auto file = std::filesystem::path(RB_SOLUTIONS_DIR) / ("map_" + std::to_string(level) + ".json");
  Replay replay;
  std::string error;
  if (!replay.Load(file.string(), error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  double worstMs = 0, totalMs = 0;
  // worstAfterStart leaves out frame 0, where the level is built: stalls of first uses in play.
  double worstAfterStartMs = 0;
  long frames = 0, allocations = 0, allocatingFrames = 0, worstFrame = 0, goalAllocations = 0, played = 0;
  for (auto _ : state) {
    ResetGameState();
    RegisterAppComponents();
    EngineOptions options;
    options.display = EngineOptions::Display::None;
    options.contentRoots = ContentRoots("");
    auto engine = std::make_unique<Engine>(options);
    engine->Init(error);
    BindGameServices(*engine);
    engine->LoadScene("Scenes/Main");
    Subscription start = StartLevelDirectly(engine->scene(), level);
    // The goal takes the controls away: play ends there.
    bool reached = false;
    Subscription goal = MessageBroker::Default().Receive<StopControlUiGameMessage>(
        [&reached](const StopControlUiGameMessage& m) { reached = reached || m.NoInteract; });
    const long last = replay.LastFrame();
    for (long frame = 0; frame <= last; ++frame) {
      InputSystem& input = engine->input();
      input.BeginFrame();
      for (const auto& change : replay.ChangesAt(frame)) input.SetControlOverride(change.control, change.held);
      long before = gAllocations.load(std::memory_order_relaxed);
      auto t0 = std::chrono::steady_clock::now();
      const bool counted = frame >= kWarmupFrames && !reached;
      gInPlay = counted;
      engine->Frame(Time::kHeadlessFrame);
      gInPlay = false;
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      long allocated = gAllocations.load(std::memory_order_relaxed) - before;
      if (frame > 0) worstAfterStartMs = std::max(worstAfterStartMs, ms);
      if (ms > worstMs) {
        worstMs = ms;
        worstFrame = frame;
      }
      totalMs += ms;
      ++frames;
      // The frame the goal is reached in counts apart with what follows.
      if (counted && !reached) {
        allocations += allocated;
        allocatingFrames += allocated > 0;
        ++played;
      } else if (frame >= kWarmupFrames) {
        goalAllocations += allocated;
      }
    }
    goal.Dispose();
    start.Dispose();
    engine.reset();
    ResetGameState();
  }
  const double counted = static_cast<double>(std::max<long>(1, played));
  state.counters["worst_ms"] = worstMs;
  state.counters["worst_frame"] = static_cast<double>(worstFrame);
  state.counters["worst_after_start_ms"] = worstAfterStartMs;
  state.counters["mean_us"] = totalMs * 1000.0 / std::max<long>(1, frames);
  state.counters["allocs_per_frame"] = allocations / counted;
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / state.iterations();
  state.counters["goal_allocs"] = static_cast<double>(goalAllocations) / state.iterations();
}
// One run per recorded solution (content/Solutions/map_<N>.json), in level order.
[[maybe_unused]] const bool kRegistered = [] {
  std::vector<int> levels;
  for (const auto& entry : std::filesystem::directory_iterator(RB_SOLUTIONS_DIR)) {
    const std::string name = entry.path().stem().string();
    if (name.rfind("map_", 0) != 0) continue;
    if (int level = std::atoi(name.c_str() + 4); level > 0) levels.push_back(level);
  }
  std::sort(levels.begin(), levels.end());
  for (int level : levels)
    benchmark::RegisterBenchmark("BM_SolutionReplay", BM_SolutionReplay)
        ->Arg(level)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
