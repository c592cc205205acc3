#pragma once

namespace rb {

// Look settings every UI widget of a scene follows; the game sets them from the
// player's choices. Reached as a scene service; without one widgets draw as authored.
struct UiStyle {
  // Multiplier of every text's font size.
  float textScale = 1.0f;
};

}  // namespace rb
