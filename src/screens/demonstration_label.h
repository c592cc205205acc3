#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// The HUD's note that the ball on screen plays the level's solution ("Show me"):
// `_label` is shown while a demonstration plays and hidden otherwise.
class DemonstrationLabel : public Component {
 public:
  static void Describe(TypeBuilder<DemonstrationLabel>& t);

 protected:
  void Awake() override;

 private:
  Ref<GameObject> _label;
};

}  // namespace rb
