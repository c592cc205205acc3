#pragma once

#include <optional>
#include <string>

namespace rb {

// What a desktop rewarded video shows: a recorded run and the ball to draw in it.
struct VideoFootage {
  std::string footage;     // resource path of a footage record (see VideoFootagePlayer)
  std::string ballSprite;  // resource path of the ball's picture
  std::string caption;     // a line under the title; empty for none
};

// The game above the services picks the footage (a skin the player does not own,
// a level); it must only read the game's state, never change it.
// Registered as a scene service.
class IVideoFootageSource {
 public:
  virtual ~IVideoFootageSource() = default;
  // None: the player's own fallback footage plays.
  virtual std::optional<VideoFootage> NextFootage() = 0;
};

}  // namespace rb
