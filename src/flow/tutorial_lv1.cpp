/*
 * Connects two trigger boxes to two hint objects: Start hands each pair to Watch, whose callback
 * calls Show when a collider tagged Player enters.
 */
#include "flow/tutorial_lv1.h"

#include "platform/base/log.h"
#include "platform/tween/tween_animation.h"

namespace rb {

void Tutorial_Lv1::Describe(TypeBuilder<Tutorial_Lv1>& t) {
  t.Field("_box_1", &Tutorial_Lv1::_box_1)
      .Field("_box_2", &Tutorial_Lv1::_box_2)
      .Field("_obj1", &Tutorial_Lv1::_obj1)
      .Field("_obj2", &Tutorial_Lv1::_obj2);
}

void Tutorial_Lv1::Start() {
  Watch(_box_1.Get(), _obj1, "_box_1");
  Watch(_box_2.Get(), _obj2, "_box_2");
}

void Tutorial_Lv1::Watch(BoxCollider2D* box, const Ref<GameObject>& hint, const char* field) {
  if (!box) {
    Log::Error("Tutorial_Lv1 on \"" + gameObject().name + "\": " + field + " is not set; its hint never shows");
    return;
  }
  // The Ref stays valid while this component lives; read the hint on each entry.
  const Ref<GameObject>* target = &hint;
  // The callback keeps the address of the Ref, so hint must be a member; a local or temporary Ref
  // would dangle after Watch returns.
  bag() += box->onTriggerEnter().Connect([target](Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) Show(target->Get());
  });
}

void Tutorial_Lv1::Show(GameObject* hint) {
  if (!hint) return;
  hint->SetActive(true);
  // The hint's own animation wins over one in its children; a hint with neither is just activated.
  auto* anim = hint->GetComponent<TweenAnimation>();
  if (!anim) anim = hint->GetComponentInChildren<TweenAnimation>(true);
  if (anim) anim->DoRestart();
}

}  // namespace rb
