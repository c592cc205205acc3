#pragma once

#include <functional>

namespace rb {

// What a frame loop calls; frame is required, the others may be empty.
struct FrameLoopCalls {
  // One frame; false ends the loop.
  std::function<bool()> frame;
  // The target frame rate (frames per second), read each frame; 0 or less leaves the
  // native loop uncapped (vsync alone paces it).
  std::function<int()> rate;
  // Read after each frame: seconds from now before the next frame is needed when
  // nothing moves (0: keep the frame rate).
  std::function<double()> idle;
  // Blocks until an input event arrives or `seconds` pass.
  std::function<void(double seconds)> wait;
  // Once, after the last frame.
  std::function<void()> done;
};

// Calls frame() once per display frame until it returns false, then done() once.
// On the desktop this blocks, sleeping out the rest of each frame, and past it for
// as long as idle() allows, waking early on input. In a browser a frame must hand
// control back to the page, so this returns at once and the page's animation frames
// make the calls (rate and idle are the page's business); whatever the callbacks use
// must then outlive main().
void RunFrameLoop(FrameLoopCalls calls);

// True where RunFrameLoop returns before the last frame (the browser).
bool FrameLoopOutlivesCaller();

}  // namespace rb
