/*
 * Saves a window's size and fullscreen flag to a MemoryStore and loads them back, covering an
 * empty store, good values and sizes out of range.
 */
#include "platform/engine/window_state.h"

#include <gtest/gtest.h>

#include "platform/store/memory_store.h"

namespace rb {
namespace {

TEST(WindowState, RoundTripsThroughTheStore) {
  MemoryStore store;
  EXPECT_EQ(WindowState::Load(store).width, 1280) << "first start opens at the logical size";
  WindowState{1600, 900, true}.Save(store);
  WindowState loaded = WindowState::Load(store);
  EXPECT_EQ(loaded.width, 1600);
  EXPECT_EQ(loaded.height, 900);
  EXPECT_TRUE(loaded.fullscreen);
}

TEST(WindowState, SizeOutOfRangeFallsBackToTheDefault) {
  // The side that is in range already equals its default in these pairs, so 1280x720 is expected
  // whether one side or both are replaced.
  for (auto [w, h] : {std::pair{0, 720}, {1280, -5}, {100000, 720}, {319, 720}}) {
    MemoryStore store;
    store.SetInt("window.width", w);
    store.SetInt("window.height", h);
    store.SetInt("window.fullscreen", 1);
    WindowState loaded = WindowState::Load(store);
    EXPECT_EQ(loaded.width, 1280) << w << "x" << h;
    EXPECT_EQ(loaded.height, 720) << w << "x" << h;
    EXPECT_TRUE(loaded.fullscreen) << "a bad size does not lose the fullscreen choice";
  }
}

}  // namespace
}  // namespace rb
