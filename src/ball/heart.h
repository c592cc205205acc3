#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/ease.h"

namespace rb {

class Collider2D;

// The heart pickup: the ball touching its trigger gets one health point back
// (when it lacks some) and laughs; the heart flies up and shrinks away. A heart
// that asks for a rewarded video shows its notice instead while no video is ready.
class Heart : public Component {
 public:
  static void Describe(TypeBuilder<Heart>& t);

  // Gives the heart to the ball that touched it.
  void Add();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnTouch(Collider2D& other);
  void ShowNoVideoNotice();

  Ref<Collider2D> _col;
  bool _hasAds = false;
  Ref<GameObject> _iconAds;
  // Template of the notice shown while no video is ready.
  ResourcePath _notifyTxtAds;
  float _duration = 1;  // seconds
  Ease _ease = Ease::OutBounce;
  Ref<GameObject> _icon;
  Ref<GameObject> _bubble;
  Handle<Collider2D> _colPlayer;
};

}  // namespace rb
