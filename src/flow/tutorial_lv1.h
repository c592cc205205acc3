#pragma once

#include "platform/physics/box_collider_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// The two hints of the first level. The ball entering _box_1 shows _obj1 and
// restarts its tween animation; _box_2 does the same for _obj2. Every entry
// repeats it; the hints stay up once shown.
class Tutorial_Lv1 : public Component {
 public:
  static void Describe(TypeBuilder<Tutorial_Lv1>& t);

 protected:
  void Start() override;

 private:
  void Watch(BoxCollider2D* box, const Ref<GameObject>& hint, const char* field);
  static void Show(GameObject* hint);

  Ref<BoxCollider2D> _box_1;
  Ref<BoxCollider2D> _box_2;
  Ref<GameObject> _obj1;
  Ref<GameObject> _obj2;
};

}  // namespace rb
