#pragma once

namespace rb {

class IKeyValueStore;

// The window as the player left it: size in screen pixels and fullscreen, kept in the
// store so the next start opens the same way.
struct WindowState {
  static constexpr int kMinSide = 320;
  static constexpr int kMaxSide = 16384;

  int width = 1280;
  int height = 720;
  bool fullscreen = false;

  // Stored values out of range (a hand-edited or corrupt store) fall back to the defaults.
  static WindowState Load(IKeyValueStore& store);
  void Save(IKeyValueStore& store) const;
};

}  // namespace rb
