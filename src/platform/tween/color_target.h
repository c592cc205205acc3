#pragma once

#include "core/color.h"

namespace rb {

// Anything a colour or fade tween can drive (sprites, UI images, texts). A component
// implementing it gets DoColor/DoFade and authored Fade/Color animations.
class IColorTarget {
 public:
  virtual ~IColorTarget() = default;
  virtual Color GetTweenColor() const = 0;
  virtual void SetTweenColor(Color color) = 0;
};

}  // namespace rb
