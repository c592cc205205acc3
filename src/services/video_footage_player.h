#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "services/i_video_footage_source.h"

namespace rb {

class Image;
class RectTransform;
class Text;

// Plays a recorded run inside a viewport (a rect with a RectMask): the level's
// scenery as one picture panned like the game camera, and the ball rolling
// through it. A footage record (JSON):
//   {"world": sprite path, "bounds": [minX, minY, maxX, maxY] (the sprite's extent
//    in world units), "fps": frames per second,
//    "frames": [[ballX, ballY, ballDegrees, cameraX, cameraY, cameraHalfHeight], ...]}
// It loops, in real time, and only moves its own children.
class VideoFootagePlayer : public Component {
 public:
  static void Describe(TypeBuilder<VideoFootagePlayer>& t);

  // Starts `footage`; the fallback (_footage, _ballSprite) when it is empty or
  // does not load. False, with the reason logged, when nothing can play: the
  // viewport then stays empty.
  bool Play(const VideoFootage& footage);
  bool playing() const { return !_frames.empty(); }
  // The frame shown now (tests).
  std::size_t frame() const { return _frame; }

 protected:
  void Update() override;

 private:
  bool Load(const std::string& path, std::string& error);
  void Show(std::size_t frame);

  Ref<RectTransform> _viewport;
  Ref<Image> _world;
  Ref<Image> _ball;
  Ref<Text> _caption;
  ResourcePath _footage;  // fallback record
  ResourcePath _ballSprite;
  float _ballSize = 1;  // world units across

  std::array<float, 4> _bounds{};
  std::vector<std::array<float, 6>> _frames;
  float _fps = 30;
  double _clock = 0;
  std::size_t _frame = 0;
};

}  // namespace rb
