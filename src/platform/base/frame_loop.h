#pragma once

#include <functional>

namespace rb {

// Calls frame() once per display frame until it returns false, then done() once.
// rate() is the target frame rate (frames per second), read each frame.
// On the desktop this blocks, sleeping out the rest of each frame. In a browser a frame
// must hand control back to the page, so this returns at once and the page's animation
// frames make the calls; whatever the callbacks use must then outlive main(). A rate of 0 or
// less leaves the native loop uncapped.
void RunFrameLoop(std::function<bool()> frame, std::function<int()> rate, std::function<void()> done);

// True where RunFrameLoop returns before the last frame (the browser).
bool FrameLoopOutlivesCaller();

}  // namespace rb
