#pragma once

#include <string>

namespace rb {

class Scene;

// For a designer's view of a whole level: centres the main camera on the running
// level map's anchors, zooms out until they fit the view (the camera's background
// scales along), and hides the screen-space UI. False, with the reason in error,
// when no level map or camera is there.
bool FitCameraToLevel(Scene& scene, std::string& error);

}  // namespace rb
