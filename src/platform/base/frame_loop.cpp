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
  loop->done();
  delete loop;
}
}  // namespace

void RunFrameLoop(std::function<bool()> frame, std::function<int()>, std::function<void()> done) {
  // Frame rate 0 follows the page's animation frames, which the browser paces itself.
  emscripten_set_main_loop_arg(BrowserFrame, new BrowserLoop{std::move(frame), std::move(done)}, 0, 0);
}

bool FrameLoopOutlivesCaller() { return true; }
#else
void RunFrameLoop(std::function<bool()> frame, std::function<int()> rate, std::function<void()> done) {
  using Clock = std::chrono::steady_clock;
  for (;;) {
    Clock::time_point start = Clock::now();
    if (!frame()) break;
    int target = rate();
    if (target <= 0) continue;  // no cap: vsync alone paces the frames
    std::chrono::duration<double> budget(1.0 / target);
    auto spent = Clock::now() - start;
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
  }
  done();
}

bool FrameLoopOutlivesCaller() { return false; }
#endif

}  // namespace rb
