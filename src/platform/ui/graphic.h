#pragma once

#include <algorithm>

#include "core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/color_target.h"
#include "platform/render/affine2.h"
#include "platform/ui/rect.h"

namespace rb {

class RenderDevice;

// Something a canvas draws in its object's rect: an image or a text. Its colour is
// what colour and fade tweens drive; buttons tint it on top without touching it.
class Graphic : public Component, public IColorTarget {
 public:
  static void Describe(TypeBuilder<Graphic>& t);

  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  // Multiplies the colour when drawn (a button's pressed and disabled states).
  Color tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }
  // Multiplies the alpha when drawn, under colour tweens and tints (a player's chosen
  // opacity for on-screen controls).
  float opacity() const { return _opacity; }
  void SetOpacity(float opacity) { _opacity = opacity; }
  // A raycast target takes the pointer over its rect, for itself or the button above it.
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }

  Color GetTweenColor() const override { return _color; }
  void SetTweenColor(Color color) override { _color = color; }

  // Draws into `rect` (layout space); toScreen maps that space to screen pixels.
  virtual void Draw(RenderDevice& device, const Rect& rect, const Affine2& toScreen) = 0;

 protected:
  Color drawColor() const {
    Color c = _color * _tint;
    c.a = std::min(1.0f, c.a * _opacity);
    return c;
  }

  Color _color = Color::White();
  bool _raycastTarget = true;

 private:
  Color _tint = Color::White();
  float _opacity = 1;
};

}  // namespace rb
