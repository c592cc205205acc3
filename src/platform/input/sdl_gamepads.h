#pragma once

// Internal to the input module: only .cpp files include this (it includes SDL).
#include <SDL.h>

#include <map>

namespace rb {

// Opens game controllers as SDL reports them and closes them when they go, so
// their button and axis events reach us. Keyed by SDL's joystick instance id.
class SdlGamepads {
 public:
  SdlGamepads() = default;
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  void OnDeviceAdded(int deviceIndex);
  void OnDeviceRemoved(int instanceId);
  int Count() const { return static_cast<int>(_open.size()); }

 private:
  std::map<int, SDL_GameController*> _open;
};

}  // namespace rb
