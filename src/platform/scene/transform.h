#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/vec.h"

namespace rb {

class GameObject;

// Told when a transform's world pose may have changed: a mirror elsewhere (the
// physics world's record) then looks at that transform alone, not at all of them.
class TransformWatcher {
 public:
  virtual void TransformMoved() = 0;

 protected:
  ~TransformWatcher() = default;
};

// Position, rotation (Euler angles in degrees; 2D uses z) and scale of an object,
// relative to its parent. World values are computed along the parent chain and
// kept until this object or an ancestor changes.
class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return _owner; }

  Vec3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vec3 p);
  Vec3 localEulerAngles() const { return _localEuler; }
  void SetLocalEulerAngles(Vec3 degrees);
  Vec3 localScale() const { return _localScale; }
  void SetLocalScale(Vec3 s);

  // Grows each time the world pose of this object may have changed (it or an
  // ancestor moved, turned, scaled or was re-parented): who mirrors it compares.
  std::uint64_t moveCount() const { return _moveCount; }
  // At most one; it must be taken off (null) before it goes away.
  void SetWatcher(TransformWatcher* watcher) { _watcher = watcher; }
  TransformWatcher* watcher() const { return _watcher; }

  // World space.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 eulerAngles() const;  // degrees; z is the sum along the chain
  void SetEulerAngles(Vec3 degrees);
  float rotationZ() const { return eulerAngles().z; }
  Vec2 lossyScale() const;

  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 TransformDirection(Vec2 local) const;  // rotation only
  Vec2 right() const { return TransformDirection({1, 0}); }
  Vec2 up() const { return TransformDirection({0, 1}); }

  // Hierarchy. Re-parenting goes through the scene (it moves ownership).
  Transform* parent() const { return _parent; }
  int childCount() const { return static_cast<int>(_children.size()); }
  // Null (a reported programming error) when index is outside 0..childCount()-1.
  Transform* GetChild(int index) const;
  // A child by name, or a path of names separated by '/'; ".." steps up and
  // "Name[k]" takes the k-th child of that name. Null when missing.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  const std::vector<Transform*>& children() const { return _children; }
  bool IsChildOf(const Transform& ancestor) const;
  // Keeps world position when worldPositionStays; otherwise keeps the local values.
  // A parent that is this object or below it is refused (reported); nothing changes.
  void SetParent(Transform* parent, bool worldPositionStays = true);

 private:
  friend class Scene;
  friend class GameObject;
  // Drops the cached world values of this object and everything below it.
  void Moved();
  void SetParentLink(Transform* parent);

  GameObject& _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vec3 _localPosition{0, 0, 0};
  Vec3 _localEuler{0, 0, 0};
  Vec3 _localScale{1, 1, 1};
  float _localCos = 1, _localSin = 0;  // of _localEuler.z
  std::uint64_t _moveCount = 0;
  TransformWatcher* _watcher = nullptr;
  enum : std::uint8_t { kWorldPosition = 1, kWorldRotation = 2, kWorldTurn = 4 };
  mutable std::uint8_t _cached = 0;
  mutable Vec3 _worldPosition;
  mutable float _worldRotationZ = 0;
  mutable float _worldCos = 1, _worldSin = 0;  // of _worldRotationZ
};

}  // namespace rb
