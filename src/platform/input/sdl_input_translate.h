#pragma once

#include <optional>

#include "core/vec.h"
#include "platform/input/input_event.h"

union SDL_Event;

namespace rb {

// Our event for an SDL input event, or none for what the game does not use (key
// repeats, other mouse buttons, mouse events SDL synthesises from touches).
// Mouse positions arrive already in logical pixels (the renderer's logical size);
// finger positions are 0..1 of the screen and are scaled to logicalSize.
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, Vec2 logicalSize = {1280, 720});

}  // namespace rb
