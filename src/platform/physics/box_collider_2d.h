#pragma once

#include "platform/physics/collider_2d.h"

namespace rb {

// A rectangle centred on the offset; edgeRadius rounds it and grows it by that much.
class BoxCollider2D : public Collider2D {
 public:
  static void Describe(TypeBuilder<BoxCollider2D>& t);

  Vec2 size() const { return _size; }  // full width and height before scale
  void SetSize(Vec2 size);
  float edgeRadius() const { return _edgeRadius; }
  void SetEdgeRadius(float radius);

 protected:
  void BuildShapes(FixtureBuilder& builder) const override;

 private:
  Vec2 _size{1, 1};
  float _edgeRadius = 0;
};

}  // namespace rb
