#pragma once

#include "platform/render/render_context.h"
#include "platform/scene/component.h"

namespace rb {

// Base of everything drawn in the world. While active and enabled it is on the
// scene's RenderSystem (when there is one), drawn by sorting order (higher on
// top), then by the order it was enabled in. Subclasses that override OnEnable
// or OnDisable call these versions.
class Renderer : public Component {
 public:
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // Called once per rendered frame while active and enabled.
  virtual void Draw(RenderContext& ctx) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  int _sortingOrder = 0;
};

}  // namespace rb
