#pragma once

#include "core/vec.h"

namespace rb {

class Transform;

// A 2D affine map: p -> origin + ex * p.x + ey * p.y. Used to place local
// shapes in the world and the world on screen without walking the parent
// chain once per vertex.
struct Affine2 {
  Vec2 origin{0, 0};
  Vec2 ex{1, 0};
  Vec2 ey{0, 1};

  constexpr Vec2 Apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
  constexpr Vec2 ApplyVector(Vec2 v) const { return ex * v.x + ey * v.y; }
  // This after inner: (a * b).Apply(p) == a.Apply(b.Apply(p)).
  constexpr Affine2 operator*(const Affine2& inner) const {
    return {Apply(inner.origin), ApplyVector(inner.ex), ApplyVector(inner.ey)};
  }
  constexpr float Determinant() const { return ex.x * ey.y - ex.y * ey.x; }
  Affine2 Inverse() const {
    float d = Determinant();
    if (d == 0) return {};
    Vec2 iex{ey.y / d, -ex.y / d}, iey{-ey.x / d, ex.x / d};
    Affine2 inv{{0, 0}, iex, iey};
    inv.origin = -inv.ApplyVector(origin);
    return inv;
  }

  static constexpr Affine2 Translate(Vec2 t) { return {t, {1, 0}, {0, 1}}; }
  static constexpr Affine2 Scale(Vec2 s) { return {{0, 0}, {s.x, 0}, {0, s.y}}; }
  // The local-to-world map of a transform (its position, rotation and scale along the chain).
  static Affine2 Of(const Transform& transform);
};

}  // namespace rb
