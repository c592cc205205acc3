#pragma once

#include "core/color.h"
#include "core/vec.h"
#include "flow/i_object_revive.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/tween_handle.h"

namespace rb {

class SpriteRenderer;

// A hanging icicle. The ball entering `_colRange` releases it once: the icicle plays
// the TweenAnimation on `_ice` (a shake), then falls under gravity (ActiveIce); when
// it stops falling it turns still, loses its collider and its first child (where the
// template puts its harm), fades out over 1 second and the whole element switches off.
// It stays gone on revive unless the template adds ObjectInGamePlay, which hangs it back up.
class IceDrop : public Component, public IObjectRevive {
 public:
  static constexpr double kFadeSeconds = 1.0;

  static void Describe(TypeBuilder<IceDrop>& t) {
    t.Field("_ice", &IceDrop::_ice).Field("_colRange", &IceDrop::_colRange);
  }

  // Releases the icicle; only the first call does anything.
  void Drop();
  // Lets the icicle fall (called when its release animation ends).
  void ActiveIce();
  void Revive() override;

  enum class State { Hanging, Released, Falling, Landed };
  State state() const { return _state; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Land();
  Collider2D* IceCollider() const;

  Ref<GameObject> _ice;
  Ref<Collider2D> _colRange;
  Handle<Rigidbody2D> _rb;
  State _state = State::Hanging;
  bool _sawFall = false;  // a downward velocity was sampled since the icicle was let go
  TweenHandle _fade;
  Handle<SpriteRenderer> _fadeTarget;  // what the running fade clears, from _fadeFrom
  Color _fadeFrom;
  // The hanging pose of the icicle and its colour, to hang it back up on revive.
  Vec3 _icePosition;
  Vec3 _iceEuler;
  Vec3 _iceScale{1, 1, 1};
  Color _iceColor = Color::White();
};

}  // namespace rb
