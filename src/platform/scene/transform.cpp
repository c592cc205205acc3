/*
 * Keeps a tree of poses that turn in the xy plane: local values are stored, world values are
 * worked out on demand. The local setters end in Moved, which empties the cache of the object and
 * all below it; position, eulerAngles and TransformDirection refill it from the parent chain, each
 * under its own bit in _cached. World setters turn their argument into local values through the
 * parent and call the local ones. SetParent changes the links between reading the old world pose
 * and writing it back.
 */
#include "platform/scene/transform.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/base/programming_error.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace rb {

namespace {
float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
Vec2 Rotate(Vec2 v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c}; }
Vec2 Rotate(Vec2 v, float degrees) {
  float r = Radians(degrees);
  return Rotate(v, std::cos(r), std::sin(r));
}
float SafeInverse(float v) { return std::abs(v) < 1e-12f ? 0.0f : 1.0f / v; }
}  // namespace

void Transform::Moved() {
  // Must run after the new local value is in place: the watcher is called from here and may read
  // the world pose, which the emptied cache makes fresh.
  ++_moveCount;
  _cached = 0;
  if (_watcher) _watcher->TransformMoved();
  for (Transform* child : _children) child->Moved();
}

void Transform::SetParentLink(Transform* parent) {
  // Sets only this side of the link; SetParent keeps the _children lists of the old and new parent
  // in step.
  _parent = parent;
  _owner.scene().StructureChanged();
  Moved();
}

void Transform::SetLocalPosition(Vec3 p) {
  _localPosition = p;
  Moved();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
  _localEuler = degrees;
  float r = Radians(degrees.z);
  _localCos = std::cos(r);
  _localSin = std::sin(r);
  Moved();
}

void Transform::SetLocalScale(Vec3 s) {
  _localScale = s;
  Moved();
}

Vec2 Transform::TransformPoint(Vec2 local) const {
  // Scale, then turn, then move; the parent then does the same to the result. With scale 2, 90
  // degrees and position (5, 0), the point (1, 0) becomes (2, 0), (0, 2), (5, 2).
  Vec2 p = Rotate({local.x * _localScale.x, local.y * _localScale.y}, _localCos, _localSin) + _localPosition.xy();
  return _parent ? _parent->TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  // Undoes TransformPoint in reverse, starting from the topmost parent. An axis with scale 0
  // cannot be undone and gives 0.
  Vec2 p = (_parent ? _parent->InverseTransformPoint(world) : world) - _localPosition.xy();
  p = Rotate(p, -_localEuler.z);
  return {p.x * SafeInverse(_localScale.x), p.y * SafeInverse(_localScale.y)};
}

Vec2 Transform::TransformDirection(Vec2 local) const {
  if (!(_cached & kWorldTurn)) {
    float r = Radians(rotationZ());
    _worldCos = std::cos(r);
    _worldSin = std::sin(r);
    _cached |= kWorldTurn;
  }
  return Rotate(local, _worldCos, _worldSin);
}

Vec3 Transform::position() const {
  if (!(_cached & kWorldPosition)) {
    // z only adds up along the chain, untouched by scale and turn: -1 under a parent at 2 gives 1.
    float z = _localPosition.z + (_parent ? _parent->position().z : 0.0f);
    _worldPosition = Vec3(_parent ? _parent->TransformPoint(_localPosition.xy()) : _localPosition.xy(), z);
    _cached |= kWorldPosition;
  }
  return _worldPosition;
}

void Transform::SetPosition(Vec3 world) {
  if (!_parent) {
    SetLocalPosition(world);
    return;
  }
  SetLocalPosition(Vec3(_parent->InverseTransformPoint(world.xy()), world.z - _parent->position().z));
}

Vec3 Transform::eulerAngles() const {
  if (!(_cached & kWorldRotation)) {
    // The sum is not wrapped: 180 under 270 gives 450.
    _worldRotationZ = _parent ? _localEuler.z + _parent->eulerAngles().z : _localEuler.z;
    _cached |= kWorldRotation;
  }
  return {_localEuler.x, _localEuler.y, _worldRotationZ};
}

void Transform::SetEulerAngles(Vec3 degrees) {
  if (_parent) degrees.z -= _parent->eulerAngles().z;
  SetLocalEulerAngles(degrees);
}

Vec2 Transform::lossyScale() const {
  // Multiplied per axis without regard to turns, so under a turned parent with uneven scale it is
  // only an approximation.
  Vec2 s{_localScale.x, _localScale.y};
  if (_parent) {
    Vec2 p = _parent->lossyScale();
    s = {s.x * p.x, s.y * p.y};
  }
  return s;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    std::string held = childCount() == 0 ? "it has none" : "it has 0.." + std::to_string(childCount() - 1);
    ReportProgrammingError("Transform \"" + _owner.name + "\": no child at index " + std::to_string(index) + " (" +
                           held + "); check childCount() first, or use Find by name");
    return nullptr;
  }
  return _children[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    auto slash = path.find('/');
    std::string_view piece = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty pieces are skipped, so "A//B" equals "A/B"; an empty path gives this transform itself.
    if (piece.empty() || piece == ".") continue;
    if (piece == "..") {
      at = at->_parent;
      continue;
    }
    // "Name[k]" is the k-th child of that name (from 0): list cells share their names.
    int wanted = 0;
    // "Row[2]" becomes the name "Row" with wanted 2; "Row[x]" and "Row[]" are looked up as
    // written.
    if (piece.back() == ']') {
      auto open = piece.rfind('[');
      if (open != std::string_view::npos && open + 2 < piece.size()) {
        wanted = 0;
        bool digits = true;
        for (char c : piece.substr(open + 1, piece.size() - open - 2)) {
          if (c < '0' || c > '9') digits = false;
          else wanted = wanted * 10 + (c - '0');
        }
        if (digits) piece = piece.substr(0, open);
        else wanted = 0;
      }
    }
    const Transform* next = nullptr;
    // wanted drops only for undestroyed children of that name, since && stops before it for the
    // others.
    for (Transform* child : at->_children)
      if (child->gameObject().name == piece && !child->gameObject().IsDestroyed() && wanted-- == 0) {
        next = child;
        break;
      }
    at = next;
  }
  return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return 0;
  for (std::size_t i = 0; i < _parent->_children.size(); ++i)
    if (_parent->_children[i] == this) return static_cast<int>(i);
  return 0;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  if (parent && parent->IsChildOf(*this)) {
    // The tree stays as it was: a loop would make every walk up the chain endless.
    ReportProgrammingError("Transform \"" + _owner.name + "\": cannot be parented under \"" +
                           parent->_owner.name + "\", which is itself or below it; move that one out first");
    return;
  }
  bool wasActive = _owner.activeInHierarchy();
  // Read before the links change, as these depend on the old parent.
  Vec3 worldPos = position();
  Vec3 worldRot = eulerAngles();
  Vec2 worldScale = lossyScale();
  if (_parent) std::erase(_parent->_children, this);
  SetParentLink(parent);
  if (_parent) _parent->_children.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetEulerAngles(worldRot);
    // Divides out the new parent's scale: world 6 under a parent of 2 needs a local 3.
    Vec2 ps = _parent ? _parent->lossyScale() : Vec2{1, 1};
    SetLocalScale({worldScale.x * SafeInverse(ps.x), worldScale.y * SafeInverse(ps.y), _localScale.z});
  }
  _owner.RefreshActiveInHierarchy();
  _owner.PropagateActive(wasActive);
}

}  // namespace rb
