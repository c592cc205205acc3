#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace rb {

class Scene;

// Samples where the ball and the main camera are, frame by frame, so a run can
// be played back as footage without running the level again.
class BallTrace {
 public:
  // One frame: the ball's position and turn, and the camera's centre and size
  // (nothing when there is no ball yet).
  void Sample(Scene& scene);
  // {"fps": 60, "frames": [[ballX, ballY, ballDegrees, cameraX, cameraY, cameraSize], ...]}
  bool Save(const std::string& file, std::string& error) const;
  std::size_t size() const { return _frames.size(); }

 private:
  nlohmann::json _frames = nlohmann::json::array();
};

}  // namespace rb
