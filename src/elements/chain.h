#pragma once

#include <vector>

#include "core/vec.h"
#include "elements/rigid_body_2d_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class HingeJoint2D;
class Rigidbody2D;

// A chain of links hung between two anchors (or from one, _length long), built
// from the link template at Start as children of this object and joined end to
// end with hinges. Each anchor joins the chain to its own body, or to the world
// when it has none. A link pulled past breakDistance from where it is joined,
// or cut, is removed, and the two halves fall apart. A revive puts a cut chain back
// whole between its anchors (as the bodies it holds go back to their starts), so the
// level can be played again the way it began.
class Chain : public Component {
 public:
  static void Describe(TypeBuilder<Chain>& t);

  // Cuts the chain at this link (or the link this object belongs to); anything
  // else is not part of the chain and is left alone.
  void CutMe(GameObject& object);

  int linkCount() const { return static_cast<int>(_links.size()); }
  // The i-th link from the first anchor; null when it is gone.
  GameObject* link(int index) const;
  const RigidBody2DSettings& settings() const { return _settings; }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void Build();
  // Drops what is left of the links and builds the chain afresh.
  void Rebuild();
  GameObject* AddLink(Vec2 centre, float degrees, float halfSpan, Rigidbody2D* previous);
  bool Overstretched(const HingeJoint2D& hinge) const;
  void Sever(GameObject& link);
  void Remove(GameObject& link);

  Ref<GameObject> _anchorA;
  Ref<GameObject> _anchorB;  // none: the chain hangs free from _anchorA
  ResourcePath _link{"Elements/RopeLink"};
  float _linkLength = 0.4f;  // world units between two hinges
  float _length = 3;         // world units, hanging from one anchor only
  RigidBody2DSettings _settings;

  std::vector<Handle<GameObject>> _links;
  int _built = 0;              // links the chain was made with
  bool _rebuildAfterRevive = false;
};

}  // namespace rb
