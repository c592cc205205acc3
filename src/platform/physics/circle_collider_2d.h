#pragma once

#include "platform/physics/collider_2d.h"

namespace rb {

// A circle around the offset; the radius scales by the larger axis of the object's scale.
class CircleCollider2D : public Collider2D {
 public:
  static void Describe(TypeBuilder<CircleCollider2D>& t);

  float radius() const { return _radius; }  // world units before scale
  void SetRadius(float radius);

 protected:
  void BuildShapes(FixtureBuilder& builder) const override;

 private:
  float _radius = 0.5f;
};

}  // namespace rb
