#pragma once

namespace rb {

class CameraManager;

// An element of a level map that the map hands the scene camera to when the map
// starts and whenever the level flow sets the camera (the stars).
class ICameraUser {
 public:
  virtual ~ICameraUser() = default;
  virtual void SetCam(CameraManager* cam) = 0;
};

}  // namespace rb
