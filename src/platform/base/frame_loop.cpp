/*
 * Drives the frame callback in one of two ways: in the browser Emscripten's main loop calls a
 * heap-held copy of the callbacks, deleted after the last frame; elsewhere a plain loop sleeps to
 * the frame rate and then waits for input.
 */
#include "platform/base/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace rb {

#ifdef __EMSCRIPTEN__
namespace {
struct BrowserLoop {
  std::function<bool()> frame;
  std::function<void()> done;
};

void BrowserFrame(void* arg) {
  auto* loop = static_cast<BrowserLoop*>(arg);
  if (loop->frame()) return;
  emscripten_cancel_main_loop();
  if (loop->done) loop->done();
  delete loop;
}
}  // namespace

void RunFrameLoop(FrameLoopCalls calls) {
  // Frame rate 0 follows the page's animation frames, which the browser paces itself.
  emscripten_set_main_loop_arg(BrowserFrame, new BrowserLoop{std::move(calls.frame), std::move(calls.done)}, 0, 0);
}

bool FrameLoopOutlivesCaller() { return true; }
#else
void RunFrameLoop(FrameLoopCalls calls) {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  for (;;) {
    Clock::time_point start = Clock::now();
    if (!calls.frame()) break;
    Clock::time_point end = Clock::now();
    int target = calls.rate ? calls.rate() : 0;
    Clock::time_point paced = end;
    if (target > 0) {
      // Counted from the frame's start, so its own work is included: at 50 fps a frame that took 5
      // ms sleeps about 15 ms, and one that took over 20 ms not at all.
      paced = start + std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / target));
      if (paced > end) std::this_thread::sleep_until(paced);
    }
    // Past the frame's pace the loop waits on input, so a still screen costs nothing.
    double idle = calls.idle ? calls.idle() : 0;
    // Written as !(idle > 0) so that a NaN also means no idle wait.
    if (!(idle > 0) || !calls.wait) continue;
    Clock::time_point wake = end + std::chrono::duration_cast<Clock::duration>(Seconds(idle));
    Clock::time_point now = std::max(paced, Clock::now());
    // idle runs from the frame's end, so time already slept comes off: of 100 ms idle after a 15
    // ms sleep, about 85 ms remain.
    if (wake > now) calls.wait(Seconds(wake - now).count());
  }
  if (calls.done) calls.done();
}

bool FrameLoopOutlivesCaller() { return false; }
#endif

}  // namespace rb
