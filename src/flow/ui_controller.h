#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Switches the rain and snow panels of an effect scene; the H key toggles the settings bar.
class UIController : public Component {
 public:
  static void Describe(TypeBuilder<UIController>& t);

  // 0: rain shown, snow hidden; 1: the opposite; other values only store `type`.
  void ChangeType(int t);

  int type = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  Ref<GameObject> settingsBar;
  Ref<GameObject> rainObject;
  Ref<GameObject> snowObject;
  Ref<GameObject> rainSliders;
  Ref<GameObject> snowSliders;
};

}  // namespace rb
