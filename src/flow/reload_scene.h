#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "platform/ui/button.h"

namespace rb {

// A button that reloads the active scene. The game state is process-wide and
// keeps its values across the reload.
class ReloadScene : public Component {
 public:
  static void Describe(TypeBuilder<ReloadScene>& t) { t.Field("_btn", &ReloadScene::_btn); }

  // Asks the engine to reload the active scene at the end of the frame.
  static void Reload(Scene& scene);

 protected:
  void Start() override;

 private:
  Ref<Button> _btn;
};

}  // namespace rb
