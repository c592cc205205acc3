#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "platform/ui/button.h"

namespace rb {

// A button that chooses level `lv` (which also raises the highest level
// reached) and reloads the active scene.
class LoadMap1 : public Component {
 public:
  static void Describe(TypeBuilder<LoadMap1>& t) { t.Field("_btn", &LoadMap1::_btn).Field("lv", &LoadMap1::lv); }

  int lv = 1;

 protected:
  void Start() override;

 private:
  void Load();

  Ref<Button> _btn;
};

}  // namespace rb
