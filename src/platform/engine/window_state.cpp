/*
 * Keeps the window's size and fullscreen flag under three store keys, checking the size on the way
 * in and on the way out.
 */
#include "platform/engine/window_state.h"

#include "platform/base/log.h"
#include "platform/store/key_value_store.h"

namespace rb {

namespace {
constexpr const char* kWidthKey = "window.width";
constexpr const char* kHeightKey = "window.height";
constexpr const char* kFullscreenKey = "window.fullscreen";

// Both bounds are allowed: 320 passes, 319 does not.
bool SideOk(int side) { return side >= WindowState::kMinSide && side <= WindowState::kMaxSide; }
}  // namespace

WindowState WindowState::Load(IKeyValueStore& store) {
  WindowState state;
  // The size is taken or refused as a pair: a stored 1920x100 opens at 1280x720, not 1920x720.
  int width = store.GetInt(kWidthKey, state.width);
  int height = store.GetInt(kHeightKey, state.height);
  if (SideOk(width) && SideOk(height)) {
    state.width = width;
    state.height = height;
  } else {
    Log::Warning("stored window size " + std::to_string(width) + "x" + std::to_string(height) +
                 " is out of range; opening at " + std::to_string(state.width) + "x" + std::to_string(state.height));
  }
  state.fullscreen = store.GetInt(kFullscreenKey, 0) != 0;
  return state;
}

void WindowState::Save(IKeyValueStore& store) const {
  if (store.IsReadOnly()) return;
  // A size out of range leaves the stored one alone, while the fullscreen flag is still written.
  if (SideOk(width) && SideOk(height)) {
    store.SetInt(kWidthKey, width);
    store.SetInt(kHeightKey, height);
  }
  store.SetInt(kFullscreenKey, fullscreen ? 1 : 0);
}

}  // namespace rb
