/*
 * Routes SDL events into InputSystem: window events set the focus, controller arrivals and
 * removals open and close handles, and whatever TranslateSdlEvent recognises goes to Feed.
 */
#include <SDL.h>

#include "platform/input/input_system.h"
#include "platform/input/sdl_gamepads.h"
#include "platform/input/sdl_input_translate.h"

namespace rb {

void InputSystem::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED: SetWindowFocused(false); break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: SetWindowFocused(true); break;
      default: break;
    }
  }
  if (event.type == SDL_CONTROLLERDEVICEADDED) _sdlPads->OnDeviceAdded(event.cdevice.which);
  else if (event.type == SDL_CONTROLLERDEVICEREMOVED) _sdlPads->OnDeviceRemoved(event.cdevice.which);
  // A controller removal is also translated, so Feed drops that pad's held state.
  if (auto translated = TranslateSdlEvent(event)) Feed(*translated);
}

}  // namespace rb
