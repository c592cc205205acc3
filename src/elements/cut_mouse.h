#pragma once

#include <vector>

#include "core/vec.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Cuts chains with a stroke of the primary pointer (mouse drag or finger).
// While the pointer is held, each frame casts a ray over the stretch it moved;
// a chain link it hits is cut there. The line on this object draws the stroke,
// which fades out over _fadeSeconds of real time.
class CutMouse : public Component {
 public:
  static void Describe(TypeBuilder<CutMouse>& t) { t.Field("_fadeSeconds", &CutMouse::_fadeSeconds); }

  bool cutOn = false;
  Vec3 oldMouse;
  Vec3 currentMouse;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct TrailPoint {
    Vec2 at;
    double bornAt;  // real time, seconds
  };

  void Cut(Vec2 from, Vec2 to);
  void DrawTrail(double now);

  Handle<LineRenderer> _line;
  float _fadeSeconds = 0.25f;
  std::vector<TrailPoint> _trail;
};

}  // namespace rb
