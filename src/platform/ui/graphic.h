#pragma once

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
  // A raycast target takes the pointer over its rect, for itself or the button above it.
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }

  Color GetTweenColor() const override { return _color; }
  void SetTweenColor(Color color) override { _color = color; }

  // Draws into `rect` (layout space); toScreen maps that space to screen pixels.
  virtual void Draw(RenderDevice& device, const Rect& rect, const Affine2& toScreen) = 0;

 protected:
  Color drawColor() const { return _color * _tint; }

  Color _color = Color::White();
  bool _raycastTarget = true;

 private:
  Color _tint = Color::White();
};

}  // namespace rb
