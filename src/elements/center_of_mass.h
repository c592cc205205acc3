#pragma once

#include "core/vec.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/handle.h"

namespace rb {

// Holds the body's centre of mass at a point of its own (local space, world
// units), set again every physics step so nothing the shapes do moves it.
class SetCenterMassEdit : public Component {
 public:
  static void Describe(TypeBuilder<SetCenterMassEdit>& t) {
    t.Field("_offSetLocalCenter", &SetCenterMassEdit::_offSetLocalCenter);
  }

 protected:
  void Awake() override { _rb = HandleTo(GetComponent<Rigidbody2D>()); }
  void FixedUpdate() override {
    if (Rigidbody2D* rb = _rb.Get()) rb->SetCenterOfMass(_offSetLocalCenter);
  }

 private:
  Handle<Rigidbody2D> _rb;
  Vec2 _offSetLocalCenter;
};

// The centre of mass a template gives its body (local space, world units). It is
// set once as the object is built, as an editor would have stored it; it is not
// held afterwards.
class CenterRigidbody2d : public Component {
 public:
  static void Describe(TypeBuilder<CenterRigidbody2d>& t) {
    t.Field("_localCenter", &CenterRigidbody2d::_localCenter);
  }

 protected:
  void Awake() override {
    if (Rigidbody2D* rb = GetComponent<Rigidbody2D>()) rb->SetCenterOfMass(_localCenter);
  }

 private:
  Vec2 _localCenter;
};

}  // namespace rb
