/*
 * Owns the handles of open controllers, from their arrival until their removal or the owner's
 * destruction.
 */
#include "platform/input/sdl_gamepads.h"

namespace rb {

SdlGamepads::~SdlGamepads() {
  for (auto& [id, pad] : _open) SDL_GameControllerClose(pad);
}

void SdlGamepads::OnDeviceAdded(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    SDL_Log("input: could not open game controller %d: %s", deviceIndex, SDL_GetError());
    return;
  }
  // SDL reports an arrival by device index but a removal by instance id, so the handle is stored
  // under the latter.
  int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // A pad already open (reported again at start-up) keeps its first handle.
  if (!_open.emplace(id, pad).second) SDL_GameControllerClose(pad);
}

void SdlGamepads::OnDeviceRemoved(int instanceId) {
  auto it = _open.find(instanceId);
  if (it == _open.end()) return;
  SDL_GameControllerClose(it->second);
  _open.erase(it);
}

}  // namespace rb
